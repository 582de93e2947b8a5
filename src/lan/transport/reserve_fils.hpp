#pragma once
// Threads for connections. Each connection is handled from start to end by one thread of its own; a
// thread that finished its connection waits a moment for the next one instead of ending at once, since
// creating a thread costs more than answering a small request. There is no limit on the number of
// threads: a connection that finds no waiting thread gets a new one.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "lan/systeme/prises.hpp"

namespace velmor::lan {

class ReserveFils : public std::enable_shared_from_this<ReserveFils> {
public:
    using Traitement = std::function<void(systeme::PriseConnexion&)>;

    // `traiter` answers one connection; its exceptions stay within that connection.
    explicit ReserveFils(Traitement traiter, std::chrono::milliseconds attenteMax = std::chrono::milliseconds(2000))
        : traiter_(std::move(traiter)), attenteMax_(attenteMax) {}

    // Hands the connection to a waiting thread, or to a new one. When no thread can be created, the
    // connection is closed unanswered and the server keeps going.
    void confier(systeme::PriseConnexion prise);

    // Threads currently waiting for a connection (for tests).
    int enAttente();

private:
    void travailler(systeme::PriseConnexion prise);

    Traitement traiter_;
    std::chrono::milliseconds attenteMax_;
    std::mutex verrou_;
    std::condition_variable arrivee_;
    std::deque<systeme::PriseConnexion> file_;
    int enAttente_ = 0;
};

}  // namespace velmor::lan
