#pragma once
// Answers of the `velmor://app/...` scheme of the desktop window: every path goes through the asset table
// with its fallbacks, and HTML pages carry the content security policy. Portable: the platform code only
// copies the answer into the web view's response.

#include <optional>
#include <string>
#include <string_view>

#include "assets/table_assets.hpp"

namespace velmor::assets {

// Scheme and host of the interface's page: the window opens `velmor://app/`.
inline constexpr std::string_view kSchemaInterface = "velmor";
inline constexpr std::string_view kHoteInterface = "app";
inline constexpr std::string_view kAdresseInterface = "velmor://app/";

// Content security policy of every HTML page of the window.
inline constexpr std::string_view kPolitiqueSecuriteContenu =
    "default-src 'self' 'unsafe-inline' 'unsafe-eval' data: blob:; img-src 'self' data: blob:; "
    "font-src 'self' data:; connect-src 'self' velmor: http://127.0.0.1:* http://localhost:*";

struct ReponseSchema {
    std::string contenu;
    std::string typeContenu;
    // Set for HTML pages: the value of the Content-Security-Policy header.
    std::optional<std::string> politiqueSecurite;
};

// The answer for a request of the window on `hote` with the URL path `chemin` (still percent-encoded).
// Nothing when the host is not the interface's or when the table has not even index.html.
std::optional<ReponseSchema> repondreSchema(const TableAssets& table, std::string_view hote, std::string_view chemin);

}  // namespace velmor::assets
