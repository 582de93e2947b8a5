#pragma once
// Reading fields of JSON objects by the program's conventions, and writing JSON that never throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velmor::lan {

using Json = nlohmann::json;

// Nesting allowed in what a collaborator sends. Records are flat objects; a deeper body is refused as
// not JSON, because copying or writing out a very deep value would exhaust the thread's stack.
inline constexpr int kProfondeurMaxJson = 64;

// `texte` parsed as JSON; empty when it is not JSON (or nests deeper than `profondeurMax`).
std::optional<Json> analyserJson(std::string_view texte, int profondeurMax = kProfondeurMaxJson);

// A request body: its JSON value, or an empty object when it is not JSON.
Json analyserCorps(std::string_view corps);

// The field as text; empty when `objet` is not an object, or the field is absent or not a text.
std::string texteDe(const Json& objet, std::string_view cle);

// The field as boolean; empty when absent or not a boolean.
std::optional<bool> booleenDe(const Json& objet, std::string_view cle);

// True only when the field is the boolean true.
bool estVrai(const Json& objet, std::string_view cle);

// The field as non-negative integer (a JSON number without sign or fraction); empty otherwise.
std::optional<std::uint64_t> entierPositifDe(const Json& objet, std::string_view cle);

// The field itself, or null when `objet` is not an object or has no such field.
const Json* champ(const Json& objet, std::string_view cle);

// Compact JSON text; invalid UTF-8 in texts is replaced rather than failing.
std::string jsonCompact(const Json& valeur);

}  // namespace velmor::lan
