/*
 * Connects the page's "velmor" messages to the host's handler and, on request, adds a start-up
 * timing probe. Each installer registers a named script-message handler on the content manager,
 * connects its callback, then injects a script into the top frame at document start. Each bridge
 * message has its origin and type checked before the handler runs, and every path ends in a string
 * reply.
 */
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "assets/requete_schema.hpp"
#include "plateforme/composants_gtk.hpp"

namespace velmor::plateforme {

extern const char kScriptPasserelle[];
extern const char kScriptMesureDemarrage[];

namespace {

// Allocated once per installation and kept, because the signal callback reads it for every
// message.
struct EtatPasserelle {
    WebKitWebView* vue;
    TraiteurMessages traiter;
};

constexpr const char* kRefusOrigine = R"({"ok":false,"erreur":"Commande refusée : page étrangère à l'application"})";
constexpr const char* kAppelInvalide = R"({"ok":false,"erreur":"Appel invalide : message JSON attendu"})";

// The bridge answers the interface's own page only: a page from anywhere else (should one ever be shown)
// gets a refusal and cannot write files or run the LAN server.
bool pageDeLInterface(WebKitWebView* vue) {
    const char* uri = webkit_web_view_get_uri(vue);
    return uri != nullptr && std::string_view(uri).starts_with(assets::kAdresseInterface);
}

gboolean surMessage(WebKitUserContentManager*, JSCValue* valeur, WebKitScriptMessageReply* reponse, gpointer donnees) {
    auto* etat = static_cast<EtatPasserelle*>(donnees);
    std::string texte;
    // The origin is checked before the value's type, so a foreign page is refused even when it
    // sends a well-formed string.
    if (!pageDeLInterface(etat->vue)) {
        texte = kRefusOrigine;
    } else if (!jsc_value_is_string(valeur)) {
        texte = kAppelInvalide;
    } else {
        char* message = jsc_value_to_string(valeur);
        // Any exception from the handler becomes a JSON error reply instead of escaping into the
        // GLib signal emission.
        try {
            texte = etat->traiter(message != nullptr ? message : "");
        } catch (...) {
            texte = R"({"ok":false,"erreur":"Erreur interne de l'hôte"})";
        }
        // Freed only after the handler returns, because the handler receives a string_view over
        // this buffer.
        g_free(message);
    }
    // Every message ends in a reply: the page's promise always settles.
    JSCValue* resultat = jsc_value_new_string(jsc_value_get_context(valeur), texte.c_str());
    webkit_script_message_reply_return_value(reponse, resultat);
    g_object_unref(resultat);
    return TRUE;
}

void surMesure(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    // Seconds times 10^9 plus nanoseconds, computed in long long: 2 s and 5 ns print 2000000005.
    std::printf("premier-affichage %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    std::fflush(stdout);
}

void ajouterScript(WebKitUserContentManager* contenu, const char* source) {
    WebKitUserScript* script = webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(contenu, script);
    webkit_user_script_unref(script);
}

}  // namespace

void installerPasserelle(WebKitUserContentManager* contenu, WebKitWebView* vue, TraiteurMessages traiter) {
    auto* etat = new EtatPasserelle{vue, std::move(traiter)};  // lives as long as the window, i.e. the process
    g_signal_connect(contenu, "script-message-with-reply-received::velmor", G_CALLBACK(surMessage), etat);
    // Registered with reply, so the page's message is answered by surMessage's return value.
    webkit_user_content_manager_register_script_message_handler_with_reply(contenu, "velmor", nullptr);
    ajouterScript(contenu, kScriptPasserelle);
}

void installerMesureDemarrage(WebKitUserContentManager* contenu) {
    g_signal_connect(contenu, "script-message-received::velmorMesure", G_CALLBACK(surMesure), nullptr);
    webkit_user_content_manager_register_script_message_handler(contenu, "velmorMesure");
    ajouterScript(contenu, kScriptMesureDemarrage);
}

}  // namespace velmor::plateforme
