#pragma once
// NeedElement: one row of skill requirements (a NeedItem per skill) in a level tip or the
// better-gear popup. It rebuilds its items for each level and answers whether all are met. A
// component of the row's object; it owns the item objects under its layout.

#include "game/core/RoleSkillType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class NeedItem;

// What a NeedElement holds once it runs; a clone of its template starts without it.
struct NeedElementHeld {
    using Needs = std::vector<std::pair<RoleSkillType, int>>;

    Needs _needData;
    // Items in row order, with the map by type for the updates.
    std::vector<engine::Ref<NeedItem>> _items;
    std::map<RoleSkillType, engine::Ref<NeedItem>> _itemDictionary;
};

class NeedElement : public engine::MonoBehaviour, private base::FreshOnCopyFields<NeedElementHeld> {
    HF_COMPONENT(NeedElement, "game::NeedElement")
public:
    using Needs = std::vector<std::pair<RoleSkillType, int>>;

    NeedElement() = default;
    NeedElement(const NeedElement&) = default;

    // --- Template settings ---
    engine::Ref<engine::Transform> _itemLayout;
    // Appended to the item template names when set (other looks of the same item).
    std::string _itemNameSuffix;

    // Destroys the items and makes one per requirement: the single-item template for a row of
    // one, else the normal one with every odd item mirrored.
    void InitData(const Needs& needs);
    // Sets the item of the type met or not by the current value; nothing for a type not in the row.
    void UpdateState(RoleSkillType type, int current);
    // Every item met (also for a row never filled).
    bool IsMatch() const;
    // Shows the hand of the first unmet item; whether there was one.
    bool ShowGuide();
    void HideGuide();

    NeedItem* Item(RoleSkillType type) const;
    const Needs& needData() const { return _needData; }
};

} // namespace game
