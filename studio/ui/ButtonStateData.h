#pragma once
// ButtonStateData: the keys of the items a player has released (let go of) this session, one
// registry per engine world. Nothing in the game reads it yet; it offers only these operations.
// Main thread only.

#include <string>
#include <vector>

namespace studio {

class ButtonStateData {
public:
    // The registry of the current engine world, made on first use.
    static ButtonStateData& Instance();

    void Clear() { m_ReleaseItemList.clear(); }
    // Adds the key unless it is already there.
    void AddRelease(const std::string& key);
    bool IsReleased(const std::string& key) const;
    void RemoveRelease(const std::string& key);

    std::vector<std::string> m_ReleaseItemList;
};

} // namespace studio
