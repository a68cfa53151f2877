#pragma once
// BESubItemData: one item of a backend parent event: a sale of a store item, a new pack or a new
// in-app item, with the package it sells and the arts it shows. BEArtData names one art the item
// shows (a sprite of the game's store art). Plain values read from the backend document.

#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace online {

struct BEArtData {
    std::string artId;
    // The sprite's name, with or without extension.
    std::string name;

    HF_JSON_FIELDS(BEArtData, artId, name)
};

struct BESubItemData {
    int beEventID = 0;
    std::string name;
    // The MirraStoreID number of the store item sold; -1 for none.
    int storeID = -1;
    int packageId = 0;
    std::vector<BEArtData> arts;

    HF_JSON_FIELDS(BESubItemData, beEventID, name, storeID, packageId, arts)
};

} // namespace online
