#pragma once
// Shared state of the LAN server: what the owner published, the collaborators' sessions and the
// changes waiting for the owner's interface. Lives for the whole run, behind RuntimeWifi's lock.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmor::lan {

struct EtatServeurWifi {
    std::string app_nom = "VELMOR";
    std::string app_version = "1.2.0";
    std::string identifiant_paquet = "com.velmor.app";
    nlohmann::json structure = nlohmann::json::object();
    nlohmann::json comptes = nlohmann::json::array();
    nlohmann::json invitations = nlohmann::json::array();
    nlohmann::json tombstones = nlohmann::json::array();
    nlohmann::json sessions = nlohmann::json::array();
    nlohmann::json mutations = nlohmann::json::array();
    nlohmann::json applied_op_uuids = nlohmann::json::array();
    nlohmann::json tables = nlohmann::json::object();
    std::string ip = "127.0.0.1";
    int port = 47820;
    std::int64_t revision = 1;
    bool comptes_modifies = false;
    bool invitations_modifiees = false;
};

}  // namespace velmor::lan
