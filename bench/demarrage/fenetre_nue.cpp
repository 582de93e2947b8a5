// Reference of the start-up figures: the least a WebKitGTK window can be. One window, one web view on the
// default context, one trivial page from a custom scheme, and the same first-paint signal as the
// application (src/plateforme/mesure_demarrage.js), so that both are timed alike.

#include <webkit2/webkit2.h>

#include <cstdio>
#include <ctime>

namespace velmor::plateforme {
extern const char kScriptMesureDemarrage[];
}

namespace {

constexpr char kPage[] =
    "<!doctype html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Fenêtre nue</title></head>"
    "<body><p>Bonjour</p></body></html>";

void servir(WebKitURISchemeRequest* requete, gpointer) {
    GInputStream* flux = g_memory_input_stream_new_from_data(kPage, sizeof kPage - 1, nullptr);
    webkit_uri_scheme_request_finish(requete, flux, sizeof kPage - 1, "text/html");
    g_object_unref(flux);
}

void surMesure(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    std::printf("premier-affichage %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    WebKitWebContext* contexte = webkit_web_context_get_default();
    webkit_web_context_register_uri_scheme(contexte, "nue", servir, nullptr, nullptr);

    WebKitUserContentManager* contenu = webkit_user_content_manager_new();
    g_signal_connect(contenu, "script-message-received::velmorMesure", G_CALLBACK(surMesure), nullptr);
    webkit_user_content_manager_register_script_message_handler(contenu, "velmorMesure");
    WebKitUserScript* script =
        webkit_user_script_new(velmor::plateforme::kScriptMesureDemarrage, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(contenu, script);
    webkit_user_script_unref(script);

    GtkWidget* fenetre = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(fenetre), 1200, 800);
    GtkWidget* vue = webkit_web_view_new_with_user_content_manager(contenu);
    gtk_container_add(GTK_CONTAINER(fenetre), vue);
    g_signal_connect(fenetre, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(vue), "nue://page/");
    gtk_widget_show_all(fenetre);
    gtk_main();
    return 0;
}
