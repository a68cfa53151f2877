#pragma once
// The developers' editors of the care mini games' settings, each a MiniGameEditorPopup over one
// game's process-wide settings and the record's level of that game:
// - StableEditorPopup ("StableEditroPopup"): the stable's dung game. A typed grid size is kept at 3
//   to 6 and the dung count at 1 to all cells; the save logs the dung count and keeps the settings
//   within what the game can play.
// - FoodEditorControl ("FoodEditroPopup"): the grain game's portions, needle speeds and zone factors.
// - FruitEditorControl ("FruitEditroPopup"): the fruit game. The score field and the target score
//   give the points per fruit (100 x score / target, rounded up; a target of 0 or less is refused);
//   a typed speed level is kept at 0 to 3 (below 0 it becomes 1) and taken at once, the physics
//   derived from it at the next save or load.
// Typed values are brought into the range the game can play, logged. The popup manager owns
// instances.

#include "debug/tools/MiniGameEditorPopup.h"
#include "runtime/base/FreshOnCopy.h"

namespace debugtools {

// What a StableEditorPopup holds once it runs; a clone of its template starts without it.
class StableEditorPopup : public MiniGameEditorPopup {
    HF_COMPONENT(StableEditorPopup, "debugtools::StableEditorPopup")

public:
    static constexpr const char* kPopupName = "StableEditroPopup";

    StableEditorPopup() = default;
    StableEditorPopup(const StableEditorPopup&) = default;

    // The shown editor; none outside development builds or without a popup manager.
    static game::ComPopupBase* CreatePapupPopup();

    engine::Ref<engine::InputField> gridSizeTxt, PooNumTxt, revealTimeTxt, eachPooTxt,
        timeBetweenExposuresTxt, livesTxt;

    void Start() override;
    // Grid size at most 2 becomes 3, above 6 becomes 6; then the dung rule.
    void OnValueChangeGird(const std::string& text);
    // A dung count below 1 becomes 1, above grid size x grid size that square.
    void OnValueChangePoo(const std::string& text);

protected:
    const GameBinding* Game() const override;
    void LoadLevel(int level) override;
    void ShowValues() override;
    bool SaveTyped() override;
    void AfterSave() override;
};

class FoodEditorControl : public MiniGameEditorPopup {
    HF_COMPONENT(FoodEditorControl, "debugtools::FoodEditorControl")

public:
    static constexpr const char* kPopupName = "FoodEditroPopup";

    FoodEditorControl() = default;
    FoodEditorControl(const FoodEditorControl&) = default;

    static game::ComPopupBase* CreatePapupPopup();

    engine::Ref<engine::InputField> ingA, ingB, ingC, dsA, dsB, dsC, graA, graB, graC;

protected:
    const GameBinding* Game() const override;
    void LoadLevel(int level) override;
    void ShowValues() override;
    bool SaveTyped() override;
};

class FruitEditorControl : public MiniGameEditorPopup {
    HF_COMPONENT(FruitEditorControl, "debugtools::FruitEditorControl")

public:
    static constexpr const char* kPopupName = "FruitEditroPopup";
    static constexpr float kMaxTypedLevelSpeed = 3.0f;

    FruitEditorControl() = default;
    FruitEditorControl(const FruitEditorControl&) = default;

    static game::ComPopupBase* CreatePapupPopup();

    engine::Ref<engine::InputField> scoreTxt, minFruitTxt, maxFruitTxt, minIntervalTxt, maxIntervalTxt,
        bombChanceTxt, timeBetweenWaveTxt, levelSpeedTex, targetScoreTex;

    void Start() override;
    void OnLevelSpeedChanged(const std::string& text);

protected:
    const GameBinding* Game() const override;
    void LoadLevel(int level) override;
    void ShowValues() override;
    bool SaveTyped() override;
};

} // namespace debugtools
