/*
 * Wraps one start-up step so that any failure becomes a single French line. The step runs through
 * executerSurPileDediee, and each kind of exception is mapped to its own text. For system errors
 * and other std::exception cases, the library's raw text goes to the diagnostic log rather than
 * into the returned line.
 */
#include "main/etape_demarrage.hpp"

#include <exception>
#include <filesystem>
#include <system_error>

#include "erreurs/description_erreur_systeme.hpp"
#include "erreurs/erreur_affichable.hpp"
#include "erreurs/journal_diagnostic.hpp"
#include "main/pile_demarrage.hpp"

namespace velmor {

std::optional<std::string> executerEtapeDemarrage(const std::function<void()>& etape) {
    const std::string debut(kErreurDemarrage);
    try {
        // A thread that could not be created gives the fixed stack text, without the
        // kErreurDemarrage prefix.
        if (!executerSurPileDediee(kTaillePileDemarrage, etape)) return std::string(kErreurPileDemarrage);
        return std::nullopt;
    } catch (const ErreurAffichable& e) {
        return debut + e.what();
    } catch (const std::system_error& e) {
        // Also std::filesystem::filesystem_error: a folder that cannot be found or made.
        noterDiagnostic("démarrage", e.what());
        return debut + "configuration impossible (" + descriptionErreurSysteme(e.code()) + ")";
    } catch (const std::bad_alloc&) {
        return debut + "configuration impossible (mémoire insuffisante)";
    } catch (const std::exception& e) {
        noterDiagnostic("démarrage", e.what());
        return debut + "configuration impossible (erreur interne)";
    } catch (...) {
        noterDiagnostic("démarrage", "exception sans message");
        return debut + "configuration impossible (erreur interne)";
    }
}

}  // namespace velmor
