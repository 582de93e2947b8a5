#pragma once
// The bridge's own check of a command's named arguments, done before the command runs: a missing argument
// or one of the wrong JSON type fails the call with the bridge's text, and the command is never called.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace velmor {

enum class TypeArgument {
    texte,    // JSON string
    booleen,  // JSON true / false
    port,     // JSON integer from 0 to 65535
};

struct Parametre {
    std::string_view nom;
    TypeArgument type;
};

// The bridge's error text, or nothing when `args` is an object holding every parameter with its type.
// Arguments beyond the parameters are ignored.
std::optional<std::string> verifierArguments(std::span<const Parametre> parametres, const nlohmann::json& args);

}  // namespace velmor
