#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

namespace {

// True when brackets nest deeper than `profondeurMax` somewhere in `texte`, brackets inside strings
// aside. For valid JSON this is the value's exact depth; for anything else the parser refuses the text
// anyway. One pass over the bytes: the depth used to be watched by a callback of the parser, whose
// bookkeeping walks the enclosing array at the end of each object, so a flat array of n empty objects
// cost n² steps before any field was read.
bool imbriqueTropProfond(std::string_view texte, int profondeurMax) {
    int profondeur = 0;
    bool dansTexte = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (dansTexte) {
            if (c == '\\')
                ++i;  // the escaped byte cannot end the string
            else if (c == '"')
                dansTexte = false;
        } else if (c == '"') {
            dansTexte = true;
        } else if (c == '[' || c == '{') {
            if (++profondeur > profondeurMax) return true;
        } else if ((c == ']' || c == '}') && profondeur > 0) {
            --profondeur;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> analyserJson(std::string_view texte, int profondeurMax) {
    if (imbriqueTropProfond(texte, profondeurMax)) return std::nullopt;
    Json valeur = Json::parse(texte, nullptr, /*allow_exceptions=*/false);
    if (valeur.is_discarded()) return std::nullopt;
    return valeur;
}

Json analyserCorps(std::string_view corps) {
    auto valeur = analyserJson(corps);
    return valeur ? std::move(*valeur) : Json::object();
}

const Json* champ(const Json& objet, std::string_view cle) {
    if (!objet.is_object()) return nullptr;
    const auto it = objet.find(cle);
    return it == objet.end() ? nullptr : &*it;
}

std::string texteDe(const Json& objet, std::string_view cle) {
    const Json* v = champ(objet, cle);
    return (v != nullptr && v->is_string()) ? v->get<std::string>() : std::string();
}

std::optional<bool> booleenDe(const Json& objet, std::string_view cle) {
    const Json* v = champ(objet, cle);
    if (v == nullptr || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

bool estVrai(const Json& objet, std::string_view cle) { return booleenDe(objet, cle).value_or(false); }

std::optional<std::uint64_t> entierPositifDe(const Json& objet, std::string_view cle) {
    const Json* v = champ(objet, cle);
    if (v == nullptr || !v->is_number_integer()) return std::nullopt;
    // Parsed text gives unsigned numbers; values the server sets itself (times) are signed.
    if (v->is_number_unsigned()) return v->get<std::uint64_t>();
    const auto signe = v->get<std::int64_t>();
    if (signe < 0) return std::nullopt;
    return static_cast<std::uint64_t>(signe);
}

std::string jsonCompact(const Json& valeur) { return valeur.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace velmor::lan
