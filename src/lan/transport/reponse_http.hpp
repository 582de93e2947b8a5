#pragma once
// Answers of the LAN server: status, content type and body, with the one fixed header block.

#include <memory>
#include <string>
#include <string_view>

#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

// The only departures from the fixed header block, for the interface's files: a gzip body (with
// `Content-Encoding: gzip` and `Vary: Accept-Encoding`), and a long cache lifetime for files whose name
// carries a hash of their content.
struct OptionsEnTete {
    bool gzip = false;
    bool varieSelonEncodage = false;
    bool immuable = false;
};

struct ReponseHttp {
    int code = 200;
    std::string typeContenu;
    // Shared so that a file kept in memory is sent without being copied for each request.
    std::shared_ptr<const std::string> corps;
    // Sent right after `corps` when present: a large part shared between answers (the snapshot's data).
    std::shared_ptr<const std::string> suite;
    OptionsEnTete options;

    std::string_view texte() const { return corps ? std::string_view(*corps) : std::string_view(); }
    std::string_view texteSuite() const { return suite ? std::string_view(*suite) : std::string_view(); }
    std::size_t longueur() const { return texte().size() + texteSuite().size(); }
    // The whole body in one text (for tests and small answers).
    std::string contenu() const { return std::string(texte()) + std::string(texteSuite()); }
};

// "OK", "No Content", ..., "Internal Server Error" for any code not listed.
std::string_view raisonHttp(int code);

// The header block, in this order and with CR LF line ends: status line, Content-Type, Content-Length,
// Cache-Control: no-store, Connection: close, blank line. No other header is ever sent, except what
// `options` asks for a file: Content-Encoding: gzip after Content-Length, Vary: Accept-Encoding after it,
// and "public, max-age=31536000, immutable" in place of no-store.
std::string enTeteReponse(int code, std::string_view typeContenu, std::size_t longueurCorps,
                          const OptionsEnTete& options = {});

ReponseHttp reponseTexte(int code, std::string_view typeContenu, std::string corps);

// The value as compact JSON, content type "application/json; charset=utf-8".
ReponseHttp repondreJson(int code, const Json& valeur);

// A refusal: `ok` false and `erreur` = message.
ReponseHttp refusJson(int code, std::string_view message);

}  // namespace velmor::lan
