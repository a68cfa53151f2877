#pragma once
// BetterGearPopup: tells the player whether the rider's or the horse's skills fall short of a
// competition level (template "NeedBetterGearPopup") and leads to the dress scene, returning to
// that level afterwards. Owned by the engine; it lives on the popup stack.

#include "game/core/RoleSkillType.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class NeedElement;

// What a BetterGearPopup holds once it runs; a clone of its template starts without it.
struct BetterGearPopupHeld {
    using Needs = std::vector<std::pair<RoleSkillType, int>>;

    Needs _need;
    int _curSelectID = 0;
};

class BetterGearPopup : public ComPopupBase, private base::FreshOnCopyFields<BetterGearPopupHeld> {
    HF_COMPONENT(BetterGearPopup, "game::BetterGearPopup")
public:
    static constexpr const char* kTemplatePath = "NeedBetterGearPopup";
    using Needs = std::vector<std::pair<RoleSkillType, int>>;

    BetterGearPopup() = default;
    BetterGearPopup(const BetterGearPopup&) = default;

    static BetterGearPopup* Create(const Needs& needs, int level);
    // "Upgrade your {0} skill to qualify this competition." for who falls short; empty when nobody.
    static std::string ContentText(bool horseShort, bool riderShort);
    // The level the level-select screen opens again when the player comes back from dressing; 0
    // for none. Kept for the engine's world; the level-select screen clears it once used.
    static int ReturnLevelAfterDress();
    static void set_ReturnLevelAfterDress(int level);

    engine::Ref<engine::Text> _contentText;
    // The level's requirements, each marked met or not.
    engine::Ref<NeedElement> _needElement;

    const Needs& need() const { return _need; }
    int curSelectID() const { return _curSelectID; }

    void Init(const Needs& needs, int level);
    void UpdateContent();
    void GoDressScene();
    void ClickChildBtn(const std::string& buttonName) override;
};

} // namespace game
