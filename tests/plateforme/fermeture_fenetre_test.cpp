// Closing a real window whose page has a last backup to write: the window waits for the page's promise,
// ignores a second request meanwhile, and still closes when the page is stuck (cap, or a third request)
// or has nothing to do. Runs under a private X server (xvfb-run, see CMakeLists.txt).

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plateforme/composants_gtk.hpp"

namespace {

using velmor::plateforme::installerFermetureAvecSauvegarde;

enum class Demande { boutonFermer, sigterm, sighup };

// Longest a case may take before the test gives up and closes the window itself.
constexpr guint kGardeFouSecondes = 20;

struct Scene {
    GtkWidget* fenetre = nullptr;
    std::vector<Demande> demandes;
    std::vector<std::string> journal;  // what the page said, then "fenêtre détruite"
};

void envoyer(Scene* scene) {
    for (Demande d : scene->demandes) {
        switch (d) {
            case Demande::boutonFermer:
                gtk_window_close(GTK_WINDOW(scene->fenetre));  // emits "delete-event" as the title bar's button does
                break;
            case Demande::sigterm:
                std::raise(SIGTERM);
                break;
            case Demande::sighup:
                std::raise(SIGHUP);
                break;
        }
    }
}

void surMessagePage(WebKitUserContentManager*, WebKitJavascriptResult* resultat, gpointer donnees) {
    auto* scene = static_cast<Scene*>(donnees);
    char* texte = jsc_value_to_string(webkit_javascript_result_get_js_value(resultat));
    scene->journal.emplace_back(texte);
    g_free(texte);
    // The page is loaded and its function defined: the close requests can come.
    if (scene->journal.back() == "prête") envoyer(scene);
}

void surDestruction(GtkWidget*, gpointer donnees) {
    static_cast<Scene*>(donnees)->journal.emplace_back("fenêtre détruite");
    gtk_main_quit();
}

gboolean surGardeFou(gpointer donnees) {
    auto* scene = static_cast<Scene*>(donnees);
    scene->journal.emplace_back("garde-fou du test");
    gtk_widget_destroy(scene->fenetre);
    return G_SOURCE_REMOVE;
}

// Opens a window on `script`, sends `demandes` once the page says "prête", runs until the window is
// destroyed and returns what happened, in order.
std::vector<std::string> fermer(const std::string& script, std::vector<Demande> demandes, guint attenteMax) {
    Scene scene;
    scene.demandes = std::move(demandes);
    WebKitUserContentManager* contenu = webkit_user_content_manager_new();
    g_signal_connect(contenu, "script-message-received::essai", G_CALLBACK(surMessagePage), &scene);
    webkit_user_content_manager_register_script_message_handler(contenu, "essai");
    auto* vue = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", contenu, nullptr));
    g_object_unref(contenu);
    scene.fenetre = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_container_add(GTK_CONTAINER(scene.fenetre), GTK_WIDGET(vue));
    installerFermetureAvecSauvegarde(scene.fenetre, vue, attenteMax);
    g_signal_connect(scene.fenetre, "destroy", G_CALLBACK(surDestruction), &scene);
    const guint gardeFou = g_timeout_add_seconds(kGardeFouSecondes, surGardeFou, &scene);

    const std::string page =
        "<!doctype html><script>\n"
        "const dire = (t) => webkit.messageHandlers.essai.postMessage(t);\n" +
        script + "\ndire('prête');\n</script>";
    webkit_web_view_load_html(vue, page.c_str(), nullptr);
    gtk_widget_show_all(scene.fenetre);
    gtk_main();
    if (scene.journal.back() != "garde-fou du test") g_source_remove(gardeFou);
    return scene.journal;
}

class FermetureFenetre : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "affichage X indisponible"; }
};

TEST_F(FermetureFenetre, LaFenetreAttendLaDerniereSauvegardeDeLaPage) {
    // The page's backup takes a while and says when it is written.
    const std::string sauvegardeLente =
        "globalThis.velmorAvantFermeture = () => new Promise((fin) =>\n"
        "  setTimeout(() => { dire('sauvegarde écrite'); fin('ok'); }, 400));";
    const std::string sansFonction;
    const std::string sauvegardeBloquee = "globalThis.velmorAvantFermeture = () => new Promise(() => {});";
    const std::string sauvegardeEnEchec =
        "globalThis.velmorAvantFermeture = async () => { throw new Error('disque plein'); };";
    const std::vector<std::string> attendue = {"prête", "sauvegarde écrite", "fenêtre détruite"};
    const std::vector<std::string> sansSauvegarde = {"prête", "fenêtre détruite"};
    const struct {
        const char* nom;
        const std::string& script;
        std::vector<Demande> demandes;
        guint attenteMax;
        const std::vector<std::string>& journal;
    } cas[] = {
        {"bouton fermer", sauvegardeLente, {Demande::boutonFermer}, 30, attendue},
        {"SIGTERM", sauvegardeLente, {Demande::sigterm}, 30, attendue},
        {"double clic puis SIGHUP pendant l'attente",
         sauvegardeLente,
         {Demande::boutonFermer, Demande::sighup},
         30,
         attendue},
        {"page sans fonction de fermeture", sansFonction, {Demande::boutonFermer}, 30, sansSauvegarde},
        {"sauvegarde en échec", sauvegardeEnEchec, {Demande::sigterm}, 30, sansSauvegarde},
        {"page bloquée : le plafond ferme", sauvegardeBloquee, {Demande::sigterm}, 1, sansSauvegarde},
        {"page bloquée : la troisième demande ferme",
         sauvegardeBloquee,
         {Demande::boutonFermer, Demande::boutonFermer, Demande::sigterm},
         30,
         sansSauvegarde},
    };
    for (const auto& c : cas) EXPECT_EQ(fermer(c.script, c.demandes, c.attenteMax), c.journal) << c.nom;
}

}  // namespace
