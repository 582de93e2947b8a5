#include <gtk/gtk.h>

#include <string>
#include <string_view>

#include "assets/requete_schema.hpp"
#include "plateforme/composants_gtk.hpp"
#include "plateforme/impression_gtk.hpp"

namespace velmor::plateforme {

namespace {

struct EtatFenetre {
    GtkWidget* fenetre = nullptr;
    WebKitWebView* vue = nullptr;
    std::string nomProduit;
    std::string version;
};

// The window shows the interface and nothing else: a navigation of the main frame away from the
// application's own scheme (a link in a record, a stray redirect) is dropped instead of replacing the
// interface with a foreign page.
gboolean surDecision(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string_view adresse = uri != nullptr ? uri : "";
    for (std::string_view permis : {std::string_view("velmor:"), std::string_view("about:"), std::string_view("blob:"),
                                    std::string_view("data:")}) {
        if (adresse.starts_with(permis)) return FALSE;
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

// WebKitWebDriver drives the application's own window: the automation session gets this web view
// instead of a new one.
WebKitWebView* surCreationVueAutomatisee(WebKitAutomationSession*, gpointer donnees) {
    return static_cast<EtatFenetre*>(donnees)->vue;
}

void surAutomationDemarree(WebKitWebContext*, WebKitAutomationSession* session, gpointer donnees) {
    auto* etat = static_cast<EtatFenetre*>(donnees);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, etat->nomProduit.c_str());
    unsigned majeur = 0, mineur = 0, correctif = 0;
    std::sscanf(etat->version.c_str(), "%u.%u.%u", &majeur, &mineur, &correctif);
    webkit_application_info_set_version(info, majeur, mineur, correctif);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(surCreationVueAutomatisee), etat);
}

// The window's icon, from the same table as the page (no file beside the executable).
void poserIcone(GtkWindow* fenetre, const assets::TableAssets& table) {
    const auto icone = table.exact("/icon-256.png");
    if (!icone) return;
    GdkPixbufLoader* chargeur = gdk_pixbuf_loader_new();
    if (gdk_pixbuf_loader_write(chargeur, reinterpret_cast<const guchar*>(icone->contenu.data()), icone->contenu.size(),
                                nullptr) &&
        gdk_pixbuf_loader_close(chargeur, nullptr)) {
        if (GdkPixbuf* image = gdk_pixbuf_loader_get_pixbuf(chargeur)) gtk_window_set_icon(fenetre, image);
    } else {
        gdk_pixbuf_loader_close(chargeur, nullptr);
    }
    g_object_unref(chargeur);
}

}  // namespace

std::optional<std::string> executerFenetre(const ConfigurationApplication& configuration, int& argc, char**& argv,
                                           TraiteurMessages traiter) {
    // The desktop ties a running window to its menu entry by name: Wayland's application id is the program
    // name, X11's window class the program class (set below, once the window system's start-up has made its
    // own from the program name). Both are the product's identifier, the name of the installed menu entry
    // and icon (com.velmor.studio_cm.desktop), so the dock shows the application's icon.
    g_set_prgname(configuration.identifiant.c_str());
    g_set_application_name(configuration.nomProduit.c_str());
    // `--automation` and `--impression-vers-pdf` are read into the configuration already; they are declared
    // here so that the window system's own option parser accepts them and `--help` lists them.
    gboolean automation = FALSE;
    gchar* impressionVersPdf = nullptr;
    GOptionEntry options[] = {
        {"automation", 0, 0, G_OPTION_ARG_NONE, &automation, "Pilotage par WebKitWebDriver (tests)", nullptr},
        {"impression-vers-pdf", 0, 0, G_OPTION_ARG_FILENAME, &impressionVersPdf,
         "Tests automatisés uniquement : écrit chaque impression dans ce fichier PDF, sans boîte de dialogue",
         "FICHIER"},
        {},
    };
    GError* erreur = nullptr;
    if (!gtk_init_with_args(&argc, &argv, nullptr, options, nullptr, &erreur)) {
        std::string texte = erreur != nullptr ? erreur->message : "affichage graphique indisponible";
        g_clear_error(&erreur);
        return texte;
    }
    g_free(impressionVersPdf);
    gdk_set_program_class(configuration.identifiant.c_str());

    static EtatFenetre etat;  // the window lives until the process ends
    etat.nomProduit = configuration.nomProduit;
    etat.version = configuration.version;

    // Persistent website data: IndexedDB and localStorage survive a restart.
    WebKitWebsiteDataManager* donnees =
        webkit_website_data_manager_new("base-data-directory", configuration.dossierDonneesWeb.c_str(),
                                        "base-cache-directory", configuration.dossierCacheWeb.c_str(), nullptr);
    WebKitWebContext* contexte = webkit_web_context_new_with_website_data_manager(donnees);
    g_object_unref(donnees);
    // One local page, no browsing history: keep the engine's memory caches small.
    webkit_web_context_set_cache_model(contexte, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    enregistrerSchemaVelmor(contexte, *configuration.assets);
    if (configuration.automation) {
        webkit_web_context_set_automation_allowed(contexte, TRUE);
        g_signal_connect(contexte, "automation-started", G_CALLBACK(surAutomationDemarree), &etat);
    }

    WebKitUserContentManager* contenu = webkit_user_content_manager_new();
    etat.vue =
        WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexte, "user-content-manager", contenu,
                                     "is-controlled-by-automation", configuration.automation ? TRUE : FALSE, nullptr));
    installerPasserelle(contenu, etat.vue, std::move(traiter));
    if (configuration.mesureDemarrage) installerMesureDemarrage(contenu);
    g_signal_connect(etat.vue, "decide-policy", G_CALLBACK(surDecision), nullptr);

    etat.fenetre = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* fenetre = GTK_WINDOW(etat.fenetre);
    gtk_widget_set_name(etat.fenetre, configuration.fenetre.label.c_str());
    gtk_window_set_role(fenetre, configuration.fenetre.label.c_str());
    gtk_window_set_title(fenetre, configuration.fenetre.titre.c_str());
    gtk_window_set_default_size(fenetre, configuration.fenetre.largeur, configuration.fenetre.hauteur);
    GdkGeometry limites{};
    limites.min_width = configuration.fenetre.largeurMin;
    limites.min_height = configuration.fenetre.hauteurMin;
    gtk_window_set_geometry_hints(fenetre, nullptr, &limites, GDK_HINT_MIN_SIZE);
    poserIcone(fenetre, *configuration.assets);
    gtk_container_add(GTK_CONTAINER(etat.fenetre), GTK_WIDGET(etat.vue));
    installerImpression(etat.vue, fenetre, contenu, configuration.impressionVersPdf);

    g_signal_connect(etat.fenetre, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    installerFermetureAvecSauvegarde(etat.fenetre, etat.vue);
    // window.close() from the page, or WebDriver closing its window, closes the application.
    g_signal_connect_swapped(etat.vue, "close", G_CALLBACK(gtk_widget_destroy), etat.fenetre);

    webkit_web_view_load_uri(etat.vue, configuration.fenetre.adresse.c_str());
    gtk_widget_show_all(etat.fenetre);
    gtk_main();
    return std::nullopt;
}

}  // namespace velmor::plateforme
