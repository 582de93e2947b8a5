#include "lan/outils/json_champs.hpp"

namespace velmor::lan {

namespace {
struct TropProfond {};
}  // namespace

std::optional<Json> analyserJson(std::string_view texte, int profondeurMax) {
    const Json::parser_callback_t surveiller = [profondeurMax](int profondeur, Json::parse_event_t evenement, Json&) {
        if ((evenement == Json::parse_event_t::object_start || evenement == Json::parse_event_t::array_start) &&
            profondeur >= profondeurMax) {
            throw TropProfond{};
        }
        return true;
    };
    try {
        Json valeur = Json::parse(texte, surveiller, /*allow_exceptions=*/false);
        if (valeur.is_discarded()) return std::nullopt;
        return valeur;
    } catch (const TropProfond&) {
        return std::nullopt;
    }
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

bool estVrai(const Json& objet, std::string_view cle) {
    return booleenDe(objet, cle).value_or(false);
}

std::optional<std::uint64_t> entierPositifDe(const Json& objet, std::string_view cle) {
    const Json* v = champ(objet, cle);
    if (v == nullptr || !v->is_number_integer()) return std::nullopt;
    // Parsed text gives unsigned numbers; values the server sets itself (times) are signed.
    if (v->is_number_unsigned()) return v->get<std::uint64_t>();
    const auto signe = v->get<std::int64_t>();
    if (signe < 0) return std::nullopt;
    return static_cast<std::uint64_t>(signe);
}

std::string jsonCompact(const Json& valeur) {
    return valeur.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace velmor::lan
