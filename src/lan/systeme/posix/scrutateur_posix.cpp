/*
 * Waits on many sockets from one thread using a Linux epoll instance, plus an eventfd registered
 * under kCleReveil so other threads can wake the wait. creer makes both descriptors and registers
 * the eventfd. surveiller, changer and oublier pass to epoll_ctl, storing the caller's key in each
 * event's data. attendre turns epoll events into Evenement records and drains the eventfd when it
 * fires. The object owns and closes both descriptors.
 */
#include "lan/systeme/scrutateur.hpp"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>

namespace velmor::lan::systeme {

namespace {

std::uint32_t masque(unsigned interet) {
    std::uint32_t m = 0;
    // EPOLLRDHUP makes a peer's half-close show up as readable. With Aucun the mask is 0, yet
    // epoll still reports EPOLLERR and EPOLLHUP.
    if (interet & Scrutateur::Lecture) m |= EPOLLIN | EPOLLRDHUP;
    if (interet & Scrutateur::Ecriture) m |= EPOLLOUT;
    return m;
}

class ScrutateurEpoll final : public Scrutateur {
public:
    ScrutateurEpoll(int epoll, int reveil) : epoll_(epoll), reveil_(reveil) {}
    ~ScrutateurEpoll() override {
        ::close(reveil_);
        ::close(epoll_);
    }

    bool surveiller(int fd, std::uint64_t cle, unsigned interet) override {
        return controler(EPOLL_CTL_ADD, fd, cle, interet);
    }
    bool changer(int fd, std::uint64_t cle, unsigned interet) override {
        return controler(EPOLL_CTL_MOD, fd, cle, interet);
    }
    void oublier(int fd) override { ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr); }

    void attendre(std::vector<Evenement>& evenements, std::size_t maximum, std::chrono::milliseconds delai) override {
        evenements.clear();
        // The buffer is a member, reused from one wait to the next. When epoll_wait fails (n is
        // -1, for instance on EINTR), the loop does not run and the list stays empty.
        recus_.resize(maximum);
        const int n = ::epoll_wait(epoll_, recus_.data(), static_cast<int>(maximum), static_cast<int>(delai.count()));
        for (int i = 0; i < n; ++i) {
            const epoll_event& e = recus_[static_cast<std::size_t>(i)];
            // Reading the eventfd resets its counter to zero; otherwise level-triggered epoll
            // would report it again on every wait. The read never blocks because the eventfd is
            // non-blocking. The event is still passed on so the caller sees kCleReveil.
            if (e.data.u64 == kCleReveil) {
                std::uint64_t compte = 0;
                [[maybe_unused]] const auto lu = ::read(reveil_, &compte, sizeof compte);
            }
            evenements.push_back({e.data.u64, (e.events & (EPOLLIN | EPOLLRDHUP)) != 0, (e.events & EPOLLOUT) != 0,
                                  (e.events & (EPOLLERR | EPOLLHUP)) != 0});
        }
    }

    void reveiller() override {
        const std::uint64_t un = 1;
        [[maybe_unused]] const auto ecrit = ::write(reveil_, &un, sizeof un);
    }

private:
    bool controler(int operation, int fd, std::uint64_t cle, unsigned interet) {
        epoll_event e{};
        e.events = masque(interet);
        e.data.u64 = cle;
        return ::epoll_ctl(epoll_, operation, fd, &e) == 0;
    }

    int epoll_;
    int reveil_;
    std::vector<epoll_event> recus_;
};

}  // namespace

std::unique_ptr<Scrutateur> Scrutateur::creer(std::error_code& erreur) {
    const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
    if (epoll < 0) {
        erreur = {errno, std::generic_category()};
        return nullptr;
    }
    const int reveil = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (reveil < 0) {
        erreur = {errno, std::generic_category()};
        ::close(epoll);
        return nullptr;
    }
    // The object is built before registration so that on failure its destructor closes both
    // descriptors.
    auto scrutateur = std::make_unique<ScrutateurEpoll>(epoll, reveil);
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.u64 = kCleReveil;
    if (::epoll_ctl(epoll, EPOLL_CTL_ADD, reveil, &e) != 0) {
        erreur = {errno, std::generic_category()};
        return nullptr;
    }
    return scrutateur;
}

}  // namespace velmor::lan::systeme
