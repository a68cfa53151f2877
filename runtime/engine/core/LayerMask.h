#pragma once
// LayerMask: a bit set of the 32 object layers, and the layer name table. The table is a
// process-wide setting (filled from the game's settings; tests reset it). Defaults: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", and the game's physics layers 9 "ground",
// 12 "Player" and 13 "Good".

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }

    // The layer of a name, or -1.
    static int NameToLayer(std::string_view layerName);
    // The name of a layer, or "" for an unnamed or out-of-range one.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped.
    static int GetMask(std::initializer_list<std::string_view> layerNames);

    // Names a layer (0-31); an empty name clears it.
    static void SetLayerName(int layer, std::string name);
    static void ResetToDefaults();
};

} // namespace engine
