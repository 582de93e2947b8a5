/*
 * Serves the interface's URI scheme inside WebKitGTK from an in-memory asset table.
 * enregistrerSchemaVelmor registers repondre as the scheme's handler, passing a pointer to the
 * table as user data, and marks the scheme secure and CORS-enabled. For each request, repondre
 * parses the URI and asks assets::repondreSchema for the host and path. It answers either a
 * not-found error or a 200 response built from the returned content, content type and optional
 * security policy. The table is only pointed to, so it must stay alive for as long as requests can
 * arrive.
 */
#include <libsoup/soup.h>

#include <string>

#include "assets/requete_schema.hpp"
#include "plateforme/composants_gtk.hpp"

namespace velmor::plateforme {

namespace {

void repondre(WebKitURISchemeRequest* requete, gpointer donnees) {
    const auto* table = static_cast<const assets::TableAssets*>(donnees);
    // G_URI_FLAGS_ENCODED leaves percent-escapes in the path as they are for repondreSchema. A URI
    // that fails to parse leaves reponse empty, so it ends in the same not-found error as an
    // unknown asset.
    GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(requete), G_URI_FLAGS_ENCODED, nullptr);
    std::optional<assets::ReponseSchema> reponse;
    if (uri != nullptr) {
        const char* hote = g_uri_get_host(uri);
        // A URI without a host is looked up with an empty host rather than a null pointer.
        reponse = assets::repondreSchema(*table, hote != nullptr ? hote : "", g_uri_get_path(uri));
        g_uri_unref(uri);
    }
    if (!reponse) {
        GError* erreur = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Fichier introuvable");
        webkit_uri_scheme_request_finish_error(requete, erreur);
        g_error_free(erreur);
        return;
    }
    const gsize taille = reponse->contenu.size();
    GBytes* octets = g_bytes_new(reponse->contenu.data(), taille);
    // The memory stream keeps its own reference to the bytes, so the local reference can be
    // dropped at once.
    GInputStream* flux = g_memory_input_stream_new_from_bytes(octets);
    g_bytes_unref(octets);

    WebKitURISchemeResponse* r = webkit_uri_scheme_response_new(flux, static_cast<gint64>(taille));
    webkit_uri_scheme_response_set_status(r, 200, "OK");
    webkit_uri_scheme_response_set_content_type(r, reponse->typeContenu.c_str());
    SoupMessageHeaders* entetes = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(entetes, "Content-Type", reponse->typeContenu.c_str());
    // no-store keeps the web view from serving a stored copy of an asset in place of the table's.
    soup_message_headers_append(entetes, "Cache-Control", "no-store");
    // The Content-Security-Policy header is sent only when the table's answer carries a policy.
    if (reponse->politiqueSecurite) {
        soup_message_headers_append(entetes, "Content-Security-Policy", reponse->politiqueSecurite->c_str());
    }
    webkit_uri_scheme_response_set_http_headers(r, entetes);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(requete, r);
    g_object_unref(r);
    g_object_unref(flux);
}

}  // namespace

void enregistrerSchemaVelmor(WebKitWebContext* contexte, const assets::TableAssets& table) {
    const std::string schema(assets::kSchemaInterface);
    webkit_web_context_register_uri_scheme(contexte, schema.c_str(), &repondre,
                                           const_cast<assets::TableAssets*>(&table), nullptr);
    WebKitSecurityManager* securite = webkit_web_context_get_security_manager(contexte);
    webkit_security_manager_register_uri_scheme_as_secure(securite, schema.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, schema.c_str());
}

}  // namespace velmor::plateforme
