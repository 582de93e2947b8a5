#include "lan/transport/reserve_fils.hpp"

#include <exception>
#include <thread>

#include "erreurs/journal_diagnostic.hpp"

namespace velmor::lan {

void ReserveFils::confier(systeme::PriseConnexion prise) {
    {
        std::lock_guard garde(verrou_);
        // Every queued connection has a waiting thread of its own.
        if (enAttente_ > static_cast<int>(file_.size())) {
            file_.push_back(std::move(prise));
            arrivee_.notify_one();
            return;
        }
    }
    try {
        std::thread([soi = shared_from_this(), prise = std::move(prise)]() mutable {
            soi->travailler(std::move(prise));
        }).detach();
    } catch (...) {
        // No thread available: the connection closes with the lambda that held it.
    }
}

int ReserveFils::enAttente() {
    std::lock_guard garde(verrou_);
    return enAttente_;
}

void ReserveFils::travailler(systeme::PriseConnexion prise) {
    for (;;) {
        try {
            traiter_(prise);
        } catch (const std::exception& e) {
            // Whatever went wrong stays within this connection, which closes without an answer; the
            // peer never sees the exception's text.
            noterDiagnostic("connexion LAN", e.what());
        } catch (...) {
            noterDiagnostic("connexion LAN", "exception sans message");
        }
        prise = systeme::PriseConnexion(-1);
        std::unique_lock garde(verrou_);
        ++enAttente_;
        const bool suivante = arrivee_.wait_for(garde, attenteMax_, [&] { return !file_.empty(); });
        --enAttente_;
        if (!suivante) return;
        prise = std::move(file_.front());
        file_.pop_front();
    }
}

}  // namespace velmor::lan
