// WebKitGTK prints only the main frame of a view through its API (webkit_print_operation_run_dialog and
// webkit_print_operation_print both take the main frame), while the interface prints a frame of its own
// that holds the printable page. So the host reads that frame's page and prints a copy of it in a view of
// its own, whose main frame it is, with an A4 page setup in the direction of the page's @page rule. A print
// of the main window itself (no printing frame) prints the main frame as it is.

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <cstdio>
#include <string>

#include "impression/orientation_page.hpp"
#include "plateforme/impression_gtk.hpp"

namespace velmor::plateforme {

extern const char kScriptPageAImprimer[];
extern const char kScriptImpressionSansDialogue[];

namespace {

struct EtatImpression {
    WebKitWebView* vue = nullptr;
    GtkWindow* fenetre = nullptr;
    std::string adresseFichier;  // file:// URI of the test PDF, empty for the dialog
};

// The virtual printer that writes files, found by its back end: its name is translated.
std::string nomImprimanteFichier() {
    std::string nom;
    gtk_enumerate_printers(
        [](GtkPrinter* imprimante, gpointer donnees) -> gboolean {
            if (g_strcmp0(G_OBJECT_TYPE_NAME(gtk_printer_get_backend(imprimante)), "GtkPrintBackendFile") != 0)
                return FALSE;
            *static_cast<std::string*>(donnees) = gtk_printer_get_name(imprimante);
            return TRUE;
        },
        &nom, nullptr, TRUE);
    return nom;
}

void surEchec(WebKitPrintOperation*, GError* erreur, gpointer) {
    std::fprintf(stderr, "Impression impossible : %s\n", erreur != nullptr ? erreur->message : "erreur inconnue");
}

// What to do once a print operation is over, job printed or dialog cancelled.
struct Suite {
    void (*fin)(gpointer) = nullptr;
    gpointer donnees = nullptr;
};

void surOperationFinie(WebKitPrintOperation* operation, gpointer donnees) {
    auto* suite = static_cast<Suite*>(donnees);
    if (suite->fin != nullptr) suite->fin(suite->donnees);
    delete suite;
    g_object_unref(operation);
}

// Runs a print operation of `vue`'s main frame, then `suite`.
void lancer(const EtatImpression& etat, WebKitWebView* vue, impression::OrientationPage orientation, Suite suite) {
    WebKitPrintOperation* operation = webkit_print_operation_new(vue);
    GtkPageSetup* mise = gtk_page_setup_new();
    GtkPaperSize* a4 = gtk_paper_size_new(GTK_PAPER_NAME_A4);
    gtk_page_setup_set_paper_size(mise, a4);
    gtk_paper_size_free(a4);
    const GtkPageOrientation sens = orientation == impression::OrientationPage::paysage ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                                                        : GTK_PAGE_ORIENTATION_PORTRAIT;
    gtk_page_setup_set_orientation(mise, sens);
    webkit_print_operation_set_page_setup(operation, mise);
    g_object_unref(mise);

    GtkPrintSettings* reglages = gtk_print_settings_new();
    gtk_print_settings_set_orientation(reglages, sens);
    gtk_print_settings_set_paper_size(reglages,
                                      gtk_page_setup_get_paper_size(webkit_print_operation_get_page_setup(operation)));
    if (!etat.adresseFichier.empty()) {
        gtk_print_settings_set_printer(reglages, nomImprimanteFichier().c_str());
        gtk_print_settings_set(reglages, GTK_PRINT_SETTINGS_OUTPUT_URI, etat.adresseFichier.c_str());
        gtk_print_settings_set(reglages, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    }
    webkit_print_operation_set_print_settings(operation, reglages);
    g_object_unref(reglages);

    g_signal_connect(operation, "failed", G_CALLBACK(surEchec), nullptr);
    // The operation and its continuation live until "finished", which every started job emits (a failed
    // one too).
    auto* attente = new Suite(suite);
    const gulong connexion = g_signal_connect(operation, "finished", G_CALLBACK(surOperationFinie), attente);

    if (!etat.adresseFichier.empty()) {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        webkit_print_operation_print(operation);
        G_GNUC_END_IGNORE_DEPRECATIONS
    } else if (webkit_print_operation_run_dialog(operation, etat.fenetre) == WEBKIT_PRINT_OPERATION_RESPONSE_CANCEL) {
        // Cancelled in the dialog: no job, no "finished".
        g_signal_handler_disconnect(operation, connexion);
        surOperationFinie(operation, attente);
    }
}

struct Copie {
    const EtatImpression* etat = nullptr;
    WebKitWebView* vue = nullptr;
    impression::OrientationPage orientation = impression::OrientationPage::portrait;
};

void surCopieImprimee(gpointer donnees) {
    auto* copie = static_cast<Copie*>(donnees);
    // The copy's view was never put in a container: this reference is its only owner.
    g_object_unref(g_object_ref_sink(copie->vue));
    delete copie;
}

void surCopieChargee(WebKitWebView* vue, WebKitLoadEvent evenement, gpointer donnees) {
    if (evenement != WEBKIT_LOAD_FINISHED) return;
    auto* copie = static_cast<Copie*>(donnees);
    g_signal_handlers_disconnect_by_func(vue, reinterpret_cast<gpointer>(surCopieChargee), donnees);
    lancer(*copie->etat, vue, copie->orientation, Suite{surCopieImprimee, copie});
}

void imprimerCopie(const EtatImpression& etat, const std::string& html) {
    // The copy runs no script: the printable page needs none.
    WebKitSettings* reglages = webkit_settings_new_with_settings("enable-javascript", FALSE, nullptr);
    auto* copie =
        new Copie{&etat,
                  WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context",
                                               webkit_web_view_get_context(etat.vue), "settings", reglages, nullptr)),
                  impression::orientationDemandee(html)};
    g_object_unref(reglages);
    g_signal_connect(copie->vue, "load-changed", G_CALLBACK(surCopieChargee), copie);
    webkit_web_view_load_html(copie->vue, html.c_str(), "about:blank");
}

void surPageLue(GObject* source, GAsyncResult* resultat, gpointer donnees) {
    const auto& etat = *static_cast<EtatImpression*>(donnees);
    GError* erreur = nullptr;
    JSCValue* valeur = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), resultat, &erreur);
    std::string html;
    if (valeur != nullptr && jsc_value_is_string(valeur)) {
        char* texte = jsc_value_to_string(valeur);
        html = texte;
        g_free(texte);
    }
    if (valeur != nullptr) g_object_unref(valeur);
    if (html.empty()) {
        lancer(etat, etat.vue, impression::OrientationPage::portrait, Suite{});
    } else {
        imprimerCopie(etat, html);
    }
}

void lirePageAImprimer(WebKitWebView* vue, gpointer donnees) {
    webkit_web_view_evaluate_javascript(vue, kScriptPageAImprimer, -1, nullptr, nullptr, nullptr, surPageLue, donnees);
}

void surMessageImpression(WebKitUserContentManager*, JSCValue*, gpointer donnees) {
    lirePageAImprimer(static_cast<EtatImpression*>(donnees)->vue, donnees);
}

gboolean surDemandeImpression(WebKitWebView* vue, WebKitPrintOperation*, gpointer donnees) {
    // The page waits for this handler before its print() returns: read the frame afterwards.
    lirePageAImprimer(vue, donnees);
    return TRUE;
}

}  // namespace

void installerImpression(WebKitWebView* vue, GtkWindow* fenetre, WebKitUserContentManager* contenu,
                         const std::filesystem::path& fichierPdf) {
    static EtatImpression etat;
    etat.vue = vue;
    etat.fenetre = fenetre;
    if (!fichierPdf.empty()) {
        GError* erreur = nullptr;
        const std::string absolu = std::filesystem::absolute(fichierPdf).string();
        if (char* adresse = g_filename_to_uri(absolu.c_str(), nullptr, &erreur)) {
            etat.adresseFichier = adresse;
            g_free(adresse);
        }
        g_clear_error(&erreur);
        g_signal_connect(contenu, "script-message-received::velmorImpression", G_CALLBACK(surMessageImpression), &etat);
        webkit_user_content_manager_register_script_message_handler(contenu, "velmorImpression");
        WebKitUserScript* script =
            webkit_user_script_new(kScriptImpressionSansDialogue, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(contenu, script);
        webkit_user_script_unref(script);
    }
    g_signal_connect(vue, "print", G_CALLBACK(surDemandeImpression), &etat);
}

}  // namespace velmor::plateforme
