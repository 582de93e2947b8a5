/*
 * Builds the server's answers: the reason phrase, the fixed header block, and ReponseHttp values
 * whose body is a shared string. repondreJson and refusJson are layered on reponseTexte.
 */
#include "lan/transport/reponse_http.hpp"

namespace velmor::lan {

// An unlisted code, including any other 2xx, keeps its number on the status line but gets
// "Internal Server Error" as its reason.
std::string_view raisonHttp(int code) {
    switch (code) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 409:
            return "Conflict";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 503:
            return "Service Unavailable";
        default:
            return "Internal Server Error";
    }
}

std::string enTeteReponse(int code, std::string_view typeContenu, std::size_t longueurCorps,
                          const OptionsEnTete& options) {
    std::string bloc;
    // Room for a typical block, so the appends below rarely reallocate.
    bloc.reserve(220);
    bloc.append("HTTP/1.1 ").append(std::to_string(code)).append(" ").append(raisonHttp(code)).append("\r\n");
    bloc.append("Content-Type: ").append(typeContenu).append("\r\n");
    // The length is written exactly as the caller gives it and must match the bytes sent after the
    // block.
    bloc.append("Content-Length: ").append(std::to_string(longueurCorps)).append("\r\n");
    if (options.gzip) bloc.append("Content-Encoding: gzip\r\n");
    if (options.varieSelonEncodage) bloc.append("Vary: Accept-Encoding\r\n");
    // A hashed name changes with the content: a kept copy can never be stale.
    bloc.append(options.immuable ? "Cache-Control: public, max-age=31536000, immutable\r\n"
                                 : "Cache-Control: no-store\r\n");
    // The blank line ends the block; every answer announces that the connection closes after it.
    bloc.append("Connection: close\r\n\r\n");
    return bloc;
}

ReponseHttp reponseTexte(int code, std::string_view typeContenu, std::string corps) {
    // suite is left null, so the body is corps alone, and the header options keep their defaults.
    return {code, std::string(typeContenu), std::make_shared<const std::string>(std::move(corps)), nullptr};
}

ReponseHttp repondreJson(int code, const Json& valeur) {
    return reponseTexte(code, "application/json; charset=utf-8", jsonCompact(valeur));
}

ReponseHttp refusJson(int code, std::string_view message) {
    // For example, refusJson(404, "x") answers 404 with {"ok":false,"erreur":"x"}.
    return repondreJson(code, {{"ok", false}, {"erreur", message}});
}

}  // namespace velmor::lan
