#pragma once
// GameDDNAServerData: what goes out for one analytics event: its name and its parameters. Made by an
// event record (IDDNALaunch::GetServerData) when the record is launched; a plain value.

#include <any>
#include <map>
#include <string>

namespace analytics {

struct GameDDNAServerData {
    std::string eventKey;
    std::map<std::string, std::any> values;
};

} // namespace analytics
