#pragma once
// DebugLayer2: the debug panel's second level of layers. Config holds the names of the layers added
// to the panel for this run, in the order added, each once. Per engine world; main thread only.

#include <string>
#include <vector>

namespace debugtools {

class DebugLayer2 {
public:
    struct Config {
        // Adds a layer of that name to the debug panel (once).
        static void Add(const std::string& name);
        static const std::vector<std::string>& Layers();
        static void Clear();
    };

    // Whether the layer-2 menu is open; Open marks it so (the menu's own view calls it).
    static void Open();
    static bool IsOpen();
    // Closes an open menu (so that what a tool triggered is visible); true when one was open.
    static bool DestroyIfOpen();
};

} // namespace debugtools
