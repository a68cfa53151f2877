#pragma once
// LandItem: the view of one greenhouse plot (templates "ground_001" for one cell, "ground_002" for
// two, "ground_003" for more): the ground with its normal and dry materials, the crop model of the
// plot's stage under the plant root, the ripe effect, the dry effect and a selection outline. It
// follows the land manager's signal for its own plot: a new stage swaps the crop model (the old one
// plays "disappear", the new one "appear", or "plant" on an empty plot), a dry plot takes the dry
// material and a planting plays one of the "plant_" sounds. The caller places it at
// LandDataManager::GetLandRealPos of its cells.

#include "game/map/LandStruct.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <string>

namespace engine {
class Collider;
class Material;
class Renderer;
} // namespace engine

namespace game {

class LandDataManager;

class LandItem : public engine::MonoBehaviour {
    HF_COMPONENT(LandItem, "game::LandItem")
public:
    static constexpr const char* kOneCellTemplate = "ground_001";
    static constexpr const char* kTwoCellTemplate = "ground_002";
    static constexpr const char* kLargeTemplate = "ground_003";
    static constexpr const char* kDryEffect = "effect_dry";
    static constexpr float kDisappearSeconds = 0.3f;

    LandItem() = default;
    LandItem(const LandItem& other) = default;

    // A new item for the plot under parent, from the template of its size; initialised, showing
    // the plot's state and turned. Null (logged) when the item cannot be made.
    static LandItem* Create(engine::Transform* parent, const LandStruct& data);
    // The template path of a plot of that many cells.
    static const char* TemplateFor(std::size_t cells);
    // "{crop}_stage_001" planted, "_002" growing, "_003" ripe; empty in every other state.
    static std::string CropModelName(const LandStruct& data);
    // "crop_ready_001", "crop_ready_002", "crop_ready_004".
    static std::string ReadyEffectName(std::size_t cells);
    // The item's turn about the vertical axis: 90 for a one-cell plot on an odd row + column and
    // for a two-cell plot in one column, else 0.
    static float RotationFor(const LandStruct& data);

    // --- Template settings ---
    engine::Ref<engine::Transform> _plantRoot;
    engine::Ref<engine::Material> _normalMaterial;
    engine::Ref<engine::Material> _waterMaterial;
    engine::Ref<engine::Renderer> _mainContent;
    engine::Ref<engine::GameObject> _selectOutLine;
    engine::Ref<engine::Collider> _collider;

    const LandStruct& Data() const { return _shown->data; }
    void SetData(const LandStruct& data) { _shown->data = data; }
    void SetSelect(bool isSelect);
    // Takes the land manager, follows its signal for this plot, hides the outline.
    void Init();
    // Shows the plot's state when it differs from the one shown.
    void UpdateState();
    void InitRotation();

    LandState startState() const { return _shown->startState; }
    engine::GameObject* curCrop() const { return _shown->curCrop.get(); }
    engine::GameObject* readyEffect() const { return _shown->effect.get(); }

    void OnDestroy() override;

private:
    void OnLandStateChange(const LandStruct& plot, LandState last);
    engine::Routine SwapCrop(engine::GameObject* next);
    void RefreshReadyEffect();

    // What the item shows and follows once it is made; a clone of the template starts without it.
    struct Shown {
        LandStruct data;
        engine::Ref<LandDataManager> landDataManager;
        LandState startState = LandState::None;
        engine::Ref<engine::GameObject> curCrop;
        engine::Ref<engine::GameObject> effect;
        inject::ListenerId listener = 0;
    };
    base::FreshOnCopy<Shown> _shown;
};

} // namespace game
