#pragma once
// The ids of the top players and top teams, as the team sync reads them from a server answer with
// these two keys. A plain value owned by its reader.

#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {

struct TopData {
    std::vector<std::string> topPlayers;
    std::vector<std::string> topTeams;

    HF_JSON_FIELDS(TopData, topPlayers, topTeams)
};

} // namespace fw
