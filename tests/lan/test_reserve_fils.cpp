// Connection threads: one per connection, without limit, reused for the next connection.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "lan/transport/reserve_fils.hpp"

namespace velmor::lan {
namespace {

using namespace std::chrono_literals;

// Lets the test wait for a number of events from the worker threads.
class Compteur {
public:
    // Counts one event and wakes every waiter. The count changes under the lock, so a waiter
    // cannot miss it between its check and its wait.
    void ajouter() {
        std::lock_guard g(m_);
        ++n_;
        cv_.notify_all();
    }
    // Returns at once if n events have already happened. The predicate also guards against
    // spurious wake-ups.
    void attendre(int n) {
        std::unique_lock g(m_);
        cv_.wait(g, [&] { return n_ >= n; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    int n_ = 0;
};

// Spins until exactly n threads are idle in the pool, that is, they have finished their connection
// and are waiting for another.
void attendreEnAttente(ReserveFils& reserve, int n) {
    while (reserve.enAttente() != n) std::this_thread::yield();
}

TEST(ReserveFils, LeFilQuiAFiniPrendLaConnexionSuivante) {
    std::mutex m;
    std::set<std::thread::id> fils;
    Compteur traitees;
    auto reserve = std::make_shared<ReserveFils>(
        [&](systeme::PriseConnexion&) {
            {
                std::lock_guard g(m);
                fils.insert(std::this_thread::get_id());
            }
            traitees.ajouter();
        },
        60s);
    // Each connection is handed over only after the previous one was handled and its thread was
    // back waiting, so the pool has a free thread every time.
    for (int i = 1; i <= 3; ++i) {
        // The handler never uses the connection it receives.
        reserve->confier(systeme::PriseConnexion(-1));
        traitees.attendre(i);
        attendreEnAttente(*reserve, 1);
    }
    // Only one thread id was seen, so the same thread took all three connections.
    EXPECT_EQ(fils.size(), 1u);
}

TEST(ReserveFils, AutantDeFilsQueDeConnexionsSimultanees) {
    std::mutex m;
    std::condition_variable liberer;
    bool libere = false;
    Compteur commencees;
    Compteur finies;
    auto reserve = std::make_shared<ReserveFils>(
        [&](systeme::PriseConnexion&) {
            commencees.ajouter();
            std::unique_lock g(m);
            // Every handler blocks here until released, so all twenty connections are in progress
            // at the same time.
            liberer.wait(g, [&] { return libere; });
            finies.ajouter();
        },
        60s);
    for (int i = 0; i < 20; ++i) reserve->confier(systeme::PriseConnexion(-1));
    commencees.attendre(20);  // all twenty run at once: none waits for another to finish
    {
        std::lock_guard g(m);
        libere = true;
    }
    liberer.notify_all();
    finies.attendre(20);
    // After the release, all twenty threads go back to waiting instead of ending.
    attendreEnAttente(*reserve, 20);
}

TEST(ReserveFils, UneErreurResteDansSaConnexion) {
    Compteur traitees;
    std::atomic<int> appels = 0;
    auto reserve = std::make_shared<ReserveFils>(
        [&](systeme::PriseConnexion&) {
            traitees.ajouter();
            // Only the first call throws, and the second one runs normally.
            if (++appels == 1) throw std::runtime_error("requête fautive");
        },
        60s);
    reserve->confier(systeme::PriseConnexion(-1));
    traitees.attendre(1);
    // The thread whose handler threw is back waiting, so the exception did not end it.
    attendreEnAttente(*reserve, 1);
    reserve->confier(systeme::PriseConnexion(-1));
    traitees.attendre(2);
    // There is still exactly one idle thread after the second connection, so that same thread took
    // it.
    attendreEnAttente(*reserve, 1);
}

}  // namespace
}  // namespace velmor::lan
