#pragma once
// NormalSelectTip: the level tip of the newest open level (template "SelectTip_Normal"): the
// level's horse and rider requirements in up to two rows, a start button greyed while they are
// not met, and a hand on the first unmet requirement until the player has opened the
// skill-upgrade popup once. Owned by the engine, like every SelectTip; the level-select popup
// keeps it.

#include "game/competition/SelectTip.h"
#include "game/core/RoleSkillType.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Image;
class Material;
class RectTransform;
} // namespace engine

namespace game {

class NeedElement;

// What a NormalSelectTip is given and shows once it runs; a clone of its template starts without it.
struct NormalSelectTipRun {
    // Where the player's skill points are read (tests); unset: the game's global data.
    std::function<int(RoleSkillType)> skillPointSource;
};

struct NormalSelectTipHeld {
    std::vector<std::pair<RoleSkillType, int>> _needs; // NormalSelectTip::Requirements
    // The pictures' own materials, given back when the level can be entered again.
    std::vector<engine::Ref<engine::Material>> _ownMaterials;
    bool _materialsTaken = false;
    bool _canEnter = true;
    bool _guideShown = false;
};

class NormalSelectTip : public SelectTip,
                        public base::FreshOnCopyFields<NormalSelectTipRun>,
                        private base::FreshOnCopyFields<NormalSelectTipHeld> {
    HF_COMPONENT(NormalSelectTip, "game::NormalSelectTip")
public:
    static constexpr const char* kTemplatePath = "SelectTip_Normal";
    // Set once the player opened the skill-upgrade popup; from then on no hand is shown.
    static constexpr const char* kGuideKey = "SkillUpgradeKey";
    // Background height without rows, and what each shown row adds (plus the frame's margin).
    static constexpr float _normalHeigh = 470.0f;
    static constexpr float _elementHeight = 105.0f;
    static constexpr float kPlateMargin = 40.0f;
    using Requirements = std::vector<std::pair<RoleSkillType, int>>;

    NormalSelectTip() = default;
    NormalSelectTip(const NormalSelectTip& other);

    static NormalSelectTip* Create(engine::Transform* parent);

    // --- Template settings ---
    engine::Ref<NeedElement> _horseNeed;
    engine::Ref<NeedElement> _girlNeed;
    engine::Ref<engine::GameObject> _needPlate;
    engine::Ref<engine::RectTransform> _bgTransform;
    engine::Ref<engine::Material> _greyMaterial;
    std::vector<engine::Ref<engine::Image>> _colorChangeImages;
    engine::Ref<engine::GameObject> _effect;

    // The first half (rounded up) of the horse then rider requirements goes to the first row, the
    // rest to the second; the background grows by the shown rows.
    void SetData(const Requirements& horseNeeds, const Requirements& girlNeeds);
    void SetCanEnter(bool canEnter);
    // A hand on the first unmet requirement of the first row, else of the second.
    void ShowGuide();
    void HideGuide();
    void OnCloseFinish() override;

    // The background height for a number of shown rows.
    static float BackgroundHeight(int shownRows);

    bool canEnter() const { return _canEnter; }
    bool guideShown() const { return _guideShown; }
    const Requirements& requirements() const { return _needs; }

private:
    int SkillPoint(RoleSkillType type) const;
};

} // namespace game
