#pragma once
// Decoder of the Base64 that the interface sends file contents in (RFC 4648 alphabet, "+" and "/").

#include <string>
#include <string_view>
#include <variant>

namespace velmor {

inline constexpr std::string_view kErreurBase64 = "Caractère base64 invalide";

// White space (space, tab, line feed, form feed, carriage return) is skipped; reading stops at the first
// "="; bits left over after the last whole byte are dropped. Any other character outside the alphabet
// gives the error text instead of the bytes.
struct ErreurBase64 {
    std::string message;
};
std::variant<std::string, ErreurBase64> decoderBase64(std::string_view texte);

}  // namespace velmor
