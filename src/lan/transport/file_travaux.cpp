/*
 * Runs queued handlers on a fixed set of threads. confier pushes a job under verrou_ and wakes one
 * worker. travailler pops jobs in arrival order and runs each one outside the lock. arret_ makes
 * every worker return without emptying the queue.
 */
#include "lan/transport/file_travaux.hpp"

#include <algorithm>

namespace velmor::lan {

FileTravaux::FileTravaux(unsigned nombreFils) {
    try {
        // If starting a thread throws, the threads already started are stopped and joined before
        // rethrowing, because destroying a joinable std::thread ends the program.
        for (unsigned i = 0; i < std::max(1u, nombreFils); ++i) fils_.emplace_back([this] { travailler(); });
    } catch (...) {
        {
            std::lock_guard garde(verrou_);
            arret_ = true;
        }
        arrivee_.notify_all();
        for (auto& f : fils_) f.join();
        throw;
    }
}

FileTravaux::~FileTravaux() {
    {
        std::lock_guard garde(verrou_);
        arret_ = true;
        file_.clear();
    }
    arrivee_.notify_all();
    for (auto& f : fils_) f.join();
}

void FileTravaux::confier(std::function<void()> travail) {
    {
        std::lock_guard garde(verrou_);
        if (arret_) return;
        file_.push_back(std::move(travail));
    }
    arrivee_.notify_one();
}

void FileTravaux::travailler() {
    for (;;) {
        std::function<void()> travail;
        {
            std::unique_lock garde(verrou_);
            arrivee_.wait(garde, [&] { return arret_ || !file_.empty(); });
            if (arret_) return;
            travail = std::move(file_.front());
            file_.pop_front();
        }
        travail();
    }
}

}  // namespace velmor::lan
