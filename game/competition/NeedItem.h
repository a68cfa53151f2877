#pragma once
// NeedItem: one skill requirement of a competition level in a requirement row: the skill's icon,
// the needed value (red while the player falls short), a tick when it is met and, when it is not,
// a get button that leads to where the skill is raised or says which building must come first.
// A component of the item template; its row (NeedElement) makes and destroys it.

#include "game/core/BuildingType.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/RoleSkillType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

struct BuildingStateStruct;

// What the NeedItem holds once it runs; a clone of its template starts without it.
struct NeedItemHeld {
    RoleSkillType _itemSkillType = RoleSkillType::Style;
    int _skillNeedNum = 0;
    bool _isMatch = false;
};

class NeedItem : public engine::MonoBehaviour, private base::FreshOnCopyFields<NeedItemHeld> {
    HF_COMPONENT(NeedItem, "game::NeedItem")
public:
    static constexpr const char* kTemplatePath = "needItem";
    // The template of a row that holds a single requirement.
    static constexpr const char* kSingleTemplatePath = "needItem_signal";

    // Why a building cannot raise a skill now; Pass when it can. The skill-upgrade popup shows the
    // others as its texts.
    enum SkillLogic { Pass = 0, MustBuild = 1, MustRepair = 2, Busy = 3, UpgradeClosed = 4, SkillAtMax = 5 };

    NeedItem() = default;
    NeedItem(const NeedItem& other);

    // --- Template settings ---
    // The background object (mirrored for every other item); its transform is read when used.
    engine::Ref<engine::GameObject> _bgRoot;
    std::vector<engine::Ref<engine::Image>> _bgImages;
    engine::Ref<engine::Text> _valueText;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::GameObject> _matchTip;
    engine::Ref<engine::Button> _getButton;
    engine::Ref<engine::GameObject> _tipHandObj;
    engine::Color _normalTextColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color _notMatchTextColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);

    RoleSkillType itemSkillType() const { return _itemSkillType; }
    int skillNeedNum() const { return _skillNeedNum; }

    void SetData(RoleSkillType type, int value);
    // Met when the current value reaches the needed one.
    void SetState(int current);
    // Odd positions mirror the background, so neighbours face each other.
    void SetPosIndex(int index);
    void ShowGuide();
    void HideGuide();
    bool IsMatch() const { return _isMatch; }
    // The get button: the dress scene, a training scene, or the skill-upgrade popup.
    void EnterScene();

    // Whether the building can raise the skill now (a SkillLogic value), from its stored state.
    static int GetSkillLogic(BuildingType building, RoleSkillType skill);
    // The same from the parts: the building's state (null: never built), its fix state in the
    // upgrades table and whether the skill's bar is at its highest level.
    static int SkillLogicFor(const BuildingStateStruct* state, GameBuildFixState fixState, bool skillAtMax);

    void Awake() override;

private:
};

} // namespace game
