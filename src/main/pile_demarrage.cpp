/*
 * Runs a function on a pthread created with a chosen stack size and joins it. Any exception is
 * carried back to the calling thread through the Tache that both threads share.
 */
#include "main/pile_demarrage.hpp"

#include <exception>

#include <pthread.h>

namespace velmor {

namespace {

struct Tache {
    const std::function<void()>* travail;
    std::exception_ptr erreur;
};

void* executer(void* p) {
    auto* tache = static_cast<Tache*>(p);
    try {
        (*tache->travail)();
    } catch (...) {
        // An exception must not leave a thread's start routine, so it is stored here and rethrown
        // after the join.
        tache->erreur = std::current_exception();
    }
    return nullptr;
}

}  // namespace

bool executerSurPileDediee(std::size_t taillePile, const std::function<void()>& travail) {
    pthread_attr_t attributs;
    if (pthread_attr_init(&attributs) != 0) return false;
    Tache tache{&travail, nullptr};
    pthread_t fil;
    const bool cree = pthread_attr_setstacksize(&attributs, taillePile) == 0 &&
                      pthread_create(&fil, &attributs, &executer, &tache) == 0;
    pthread_attr_destroy(&attributs);
    if (!cree) return false;
    pthread_join(fil, nullptr);
    if (tache.erreur) std::rethrow_exception(tache.erreur);
    return true;
}

}  // namespace velmor
