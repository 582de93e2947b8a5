#include <glib-unix.h>

#include <csignal>
#include <string>
#include <vector>

#include "erreurs/journal_diagnostic.hpp"
#include "plateforme/composants_gtk.hpp"
#include "plateforme/fermeture_differee.hpp"

namespace velmor::plateforme {

namespace {

// Runs in the page as the body of an async function: the returned promise is awaited by WebKit, and the
// call completes when the page's last backup has settled. Nothing is returned, so that no value of the
// page needs converting. A page without the function (not yet loaded, a collaborator's copy) ends at once.
constexpr const char* kScriptAvantFermeture =
    "const avant = globalThis.velmorAvantFermeture;\n"
    "if (typeof avant === 'function') await avant();\n";

struct EtatFermeture {
    GtkWidget* fenetre = nullptr;
    WebKitWebView* vue = nullptr;
    guint attenteMaxSecondes = 0;
    FermetureDifferee regle;
    guint minuterie = 0;
    std::vector<guint> signaux;
};

void fermerMaintenant(EtatFermeture* etat) {
    if (etat->minuterie != 0) {
        g_source_remove(etat->minuterie);
        etat->minuterie = 0;
    }
    gtk_widget_destroy(etat->fenetre);  // "destroy" ends the event loop
}

void surFinDerniereSauvegarde(GObject* source, GAsyncResult* resultat, gpointer donnees) {
    auto* etat = static_cast<EtatFermeture*>(donnees);
    GError* erreur = nullptr;
    JSCValue* valeur =
        webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), resultat, &erreur);
    if (valeur != nullptr) g_object_unref(valeur);
    if (erreur != nullptr) {
        // The page shows its own failures to the user; here only the diagnostic line, and nothing once the
        // window is gone (the call then ends because the page went with it).
        if (!etat->regle.fermee()) {
            noterDiagnostic("fermeture", std::string("dernière sauvegarde inachevée : ") + erreur->message);
        }
        g_error_free(erreur);
    }
    if (etat->regle.terminer()) fermerMaintenant(etat);
}

gboolean surAttenteDepassee(gpointer donnees) {
    auto* etat = static_cast<EtatFermeture*>(donnees);
    etat->minuterie = 0;
    if (etat->regle.terminer()) {
        noterDiagnostic("fermeture", "la page n'a pas terminé sa dernière sauvegarde à temps");
        fermerMaintenant(etat);
    }
    return G_SOURCE_REMOVE;
}

void traiterDemande(EtatFermeture* etat) {
    switch (etat->regle.demander()) {
        case ActionFermeture::lancerDerniereSauvegarde:
            etat->minuterie = g_timeout_add_seconds(etat->attenteMaxSecondes, surAttenteDepassee, etat);
            webkit_web_view_call_async_javascript_function(etat->vue, kScriptAvantFermeture, -1, nullptr, nullptr,
                                                           nullptr, nullptr, surFinDerniereSauvegarde, etat);
            break;
        case ActionFermeture::ignorer:
            break;
        case ActionFermeture::fermer:
            fermerMaintenant(etat);
            break;
    }
}

gboolean surDemandeFenetre(GtkWidget*, GdkEvent*, gpointer donnees) {
    traiterDemande(static_cast<EtatFermeture*>(donnees));
    return TRUE;  // the window stays until the page is done
}

gboolean surSignalSysteme(gpointer donnees) {
    traiterDemande(static_cast<EtatFermeture*>(donnees));
    return G_SOURCE_CONTINUE;  // a repeated signal counts as a repeated request
}

void surDestruction(GtkWidget*, gpointer donnees) {
    auto* etat = static_cast<EtatFermeture*>(donnees);
    etat->regle.signalerFermeture();
    if (etat->minuterie != 0) {
        g_source_remove(etat->minuterie);
        etat->minuterie = 0;
    }
    for (guint source : etat->signaux) g_source_remove(source);
    etat->signaux.clear();
}

}  // namespace

void installerFermetureAvecSauvegarde(GtkWidget* fenetre, WebKitWebView* vue, guint attenteMaxSecondes) {
    // Kept for the process's life, not freed with the window: the page's answer may still arrive after the
    // window went, and then finds the rule closed.
    auto* etat = new EtatFermeture{fenetre, vue, attenteMaxSecondes};
    g_signal_connect(fenetre, "delete-event", G_CALLBACK(surDemandeFenetre), etat);
    g_signal_connect(fenetre, "destroy", G_CALLBACK(surDestruction), etat);
    // The session's end (log-out, shutdown, the terminal closed or Ctrl+C) is a close request too, handled
    // in the event loop rather than ending the process in the middle of whatever it was doing.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        etat->signaux.push_back(g_unix_signal_add(signal, surSignalSysteme, etat));
}

}  // namespace velmor::plateforme
