#pragma once
// The running server's connections, all held by one thread that waits on every socket at once: reading a
// request, sending its answer and the closing cost a descriptor and a small buffer each, never a thread.
// The interface's files are answered by this thread directly (they are kept in memory); the API handlers
// run on a few threads of their own (FileTravaux), since they take the state lock. Caps, deadlines and
// the body budget come from LimitesConnexions; which connection gives way at a cap, from
// RegistreConnexions.

#include <memory>

#include "lan/systeme/prises.hpp"

namespace velmor::lan {

struct ContexteServeur;
class Boucle;

class BoucleConnexions {
public:
    // Takes the listener (non-blocking) and starts the API threads. Throws std::system_error when the
    // threads or the waiting facility cannot be had.
    BoucleConnexions(std::shared_ptr<ContexteServeur> contexte, systeme::PriseEcoute ecoute);
    // Closes the listener and every connection still open, after the API threads have finished.
    ~BoucleConnexions();
    BoucleConnexions(const BoucleConnexions&) = delete;
    BoucleConnexions& operator=(const BoucleConnexions&) = delete;

    // Serves the connections until the runtime's `actif` turns false (seen within 30 ms).
    void executer();

private:
    std::unique_ptr<Boucle> boucle_;
};

}  // namespace velmor::lan
