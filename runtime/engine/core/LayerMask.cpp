/*
 * Keeps the 32 layer names in one table that the lookups, renames and reset all share. Names()
 * builds it from Defaults() on first use, so it is ready even during static initialisation.
 * Nothing locks the table, so a rename must not overlap a lookup on another thread.
 */
#include "runtime/engine/core/LayerMask.h"

#include "runtime/engine/core/Debug.h"

#include <array>

namespace engine {

namespace {
using LayerNames = std::array<std::string, 32>;
LayerNames Defaults() {
    LayerNames t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    // The game's physics layers: the ground riders stand on, the horse and its rider, and the goods
    // a free ride drops for the player to pick.
    t[9] = "ground";
    t[12] = "Player";
    t[13] = "Good";
    return t;
}
LayerNames& Names() {
    static LayerNames table = Defaults();
    return table;
}
} // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them (3 by default).
    if (layerName.empty()) {
        return -1;
    }
    const LayerNames& t = Names();
    for (int i = 0; i < 32; ++i) {
        if (t[i] == layerName) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) {
        return {};
    }
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (auto name : layerNames) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Default" and "UI" give bits 0 and 5, so 1 | 32 = 33. The shift is unsigned because
            // layer 31 uses the sign bit of an int.
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("LayerMask::SetLayerName: layer " + std::to_string(layer) + " is outside 0-31");
        return;
    }
    Names()[layer] = std::move(name);
}

void LayerMask::ResetToDefaults() {
    Names() = Defaults();
}

} // namespace engine
