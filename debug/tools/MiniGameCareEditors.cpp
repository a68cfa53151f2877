/*
 * Provides three popup editors that read and change the live values of the stable, food and fruit
 * mini-games. Each one supplies the hooks of MiniGameEditorPopup: the binding to the player's
 * level record, loading a level, showing the values and saving the typed ones. Saving writes
 * straight into the game's Current() data and then passes it through that game's own limits. The
 * templates at the end build the popups from lists of field names and members.
 */
#include "debug/tools/MiniGameCareEditors.h"

#include "debug/tools/DevelopmentPopups.h"
#include "game/care/FoodData.h"
#include "game/care/FruitData.h"
#include "game/care/StableData.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/InputField.h"
#include "studio/core/debug/CommonDebugData.h"

#include <initializer_list>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(debugtools::StableEditorPopup)
HF_REGISTER_COMPONENT(debugtools::FoodEditorControl)
HF_REGISTER_COMPONENT(debugtools::FruitEditorControl)

namespace debugtools {

using game::FoodData;
using game::FruitData;
using game::StableData;

// --- Stable ---

game::ComPopupBase* StableEditorPopup::CreatePapupPopup() {
    return ShowDevelopmentPopup("StableEditorPopup->CreatePapupPopup", kPopupName);
}

// A field that is not set gets no listener, so its limits are not applied while typing;
// ClampToBounds still covers the save.
void StableEditorPopup::Start() {
    if (gridSizeTxt) {
        gridSizeTxt->onEndEdit().AddListener([this](const std::string& text) { OnValueChangeGird(text); });
    }
    if (PooNumTxt) {
        PooNumTxt->onEndEdit().AddListener([this](const std::string& text) { OnValueChangePoo(text); });
    }
    MiniGameEditorPopup::Start();
}

void StableEditorPopup::OnValueChangeGird(const std::string& text) {
    int grid = 0;
    // Text that does not parse is logged and left in the field as typed.
    if (!base::TryParseInt(text, grid)) {
        engine::Debug::LogError("StableEditorPopup->OnValueChangeGird: not a whole number [" + text + "]");
        return;
    }
    // Keeps the grid side from 3 to 6: typing 2 shows 3 and typing 9 shows 6. Only the field
    // changes here; the data waits for the save.
    if (grid <= 2) {
        Show(gridSizeTxt, 3);
    } else if (grid > 6) {
        Show(gridSizeTxt, 6);
    }
    // The largest number of poos depends on the grid, so it is checked again after the grid field
    // is corrected. Shrinking the grid from 6 to 3 lowers the limit from 36 to 9.
    OnValueChangePoo(Text(PooNumTxt));
}

void StableEditorPopup::OnValueChangePoo(const std::string& text) {
    int poo = 0;
    int grid = 0;
    // Both fields must parse, since the upper limit is worked out from the grid field and not from
    // the stored data.
    if (!base::TryParseInt(text, poo) || !base::TryParseInt(Text(gridSizeTxt), grid)) {
        engine::Debug::LogError("StableEditorPopup->OnValueChangePoo: not a whole number [" + text + "]");
        return;
    }
    // Keeps at least one poo and at most one for each cell: on a grid of 4, typing 20 shows 16.
    if (poo < 1) {
        Show(PooNumTxt, 1);
    } else if (poo > grid * grid) {
        Show(PooNumTxt, grid * grid);
    }
}

const MiniGameEditorPopup::GameBinding* StableEditorPopup::Game() const {
    // Static, so the returned pointer outlives the call and is shared by the editor's instances.
    // The lambda asks for Current() at each use instead of holding on to an address.
    static const GameBinding binding{
        "StableEditorPopup", []() -> bool& { return StableData::Current().isTestMode; },
        &game::GameRecordStateModel::PooLevel, &game::GameRecordStateModel::set_PooLevel,
        &game::GameRecordStateModel::set_PooRecordMaxLevel};
    return &binding;
}

void StableEditorPopup::LoadLevel(int level) {
    StableData::Current().LoadLevel(level);
}

void StableEditorPopup::ShowValues() {
    const StableData& d = StableData::Current();
    Show(gridSizeTxt, d.gridSize);
    Show(PooNumTxt, d.PooNumber);
    Show(revealTimeTxt, d.revelTime);
    Show(eachPooTxt, d.eachPooXP);
    Show(timeBetweenExposuresTxt, d.timeBetweenExposures);
    Show(livesTxt, d.lives);
}

bool StableEditorPopup::SaveTyped() {
    StableData& d = StableData::Current();
    // The && chain stops at the first field that cannot be read: fields before it are already
    // written, those after it keep their old values. With a good grid size and a bad poo number,
    // the new grid size stays and the result is false.
    const bool read =
        ReadInt(gridSizeTxt, "gridSize", d.gridSize) && ReadInt(PooNumTxt, "PooNumber", d.PooNumber) &&
        ReadFloat(revealTimeTxt, "revelTime", d.revelTime) && ReadInt(eachPooTxt, "eachPooXP", d.eachPooXP) &&
        ReadFloat(timeBetweenExposuresTxt, "timeBetweenExposures", d.timeBetweenExposures) &&
        ReadInt(livesTxt, "lives", d.lives);
    // What was written stays playable, a partial save included.
    d.ClampToBounds();
    // False still reports the failed field, although the data was clamped and partly changed.
    return read;
}

void StableEditorPopup::AfterSave() {
    // Prints the stored number and not the typed text, so a value changed by the clamping can be
    // seen.
    engine::Debug::LogError("StableData.PooNumber:" + base::ToInvariant(StableData::Current().PooNumber));
}

// --- Food ---

game::ComPopupBase* FoodEditorControl::CreatePapupPopup() {
    return ShowDevelopmentPopup("FoodEditorControl->CreatePapupPopup", kPopupName);
}

// Same shape as the stable's binding, but pointing at the food level and its record, so the shared
// editor code moves the right progress.
const MiniGameEditorPopup::GameBinding* FoodEditorControl::Game() const {
    static const GameBinding binding{
        "FoodEditorControl", []() -> bool& { return FoodData::Current().isTestMode; },
        &game::GameRecordStateModel::FoodLevel, &game::GameRecordStateModel::set_FoodLevel,
        &game::GameRecordStateModel::set_FoodRecordMaxLevel};
    return &binding;
}

void FoodEditorControl::LoadLevel(int level) {
    FoodData::LoadLevel(level);
}

void FoodEditorControl::ShowValues() {
    const FoodData::Values& v = FoodData::Current();
    Show(ingA, v.ingA);
    Show(ingB, v.ingB);
    Show(ingC, v.ingC);
    Show(dsA, v.dsA);
    Show(dsB, v.dsB);
    Show(dsC, v.dsC);
    Show(graA, v.graA);
    Show(graB, v.graB);
    Show(graC, v.graC);
}

bool FoodEditorControl::SaveTyped() {
    FoodData::Values& v = FoodData::Current();
    // The integers come first, then the two groups of floats. As in the stable editor, the first
    // unreadable field ends the reading and leaves the earlier ones written.
    const bool read =
        ReadInt(ingA, "ingA", v.ingA) && ReadInt(ingB, "ingB", v.ingB) && ReadInt(ingC, "ingC", v.ingC) &&
        ReadFloat(dsA, "dsA", v.dsA) && ReadFloat(dsB, "dsB", v.dsB) && ReadFloat(dsC, "dsC", v.dsC) &&
        ReadFloat(graA, "graA", v.graA) && ReadFloat(graB, "graB", v.graB) && ReadFloat(graC, "graC", v.graC);
    // What was written goes through the table's checks, so the game stays playable.
    std::vector<std::string> cells = {"0"};
    // The cells are matched by position, so the order is fixed: the leading "0", three ing values,
    // three ds values and three gra values, ten cells in all. Changing the order here would put
    // values into the wrong columns.
    for (int value : {v.ingA, v.ingB, v.ingC}) {
        cells.push_back(base::ToInvariant(value));
    }
    for (float value : {v.dsA, v.dsB, v.dsC, v.graA, v.graB, v.graC}) {
        cells.push_back(base::ToInvariant(value));
    }
    // Runs after a failed read too, because some values may already have been replaced; the caller
    // still gets the read's result.
    FoodData::ApplyRow(cells, 0);
    return read;
}

// --- Fruit ---

game::ComPopupBase* FruitEditorControl::CreatePapupPopup() {
    return ShowDevelopmentPopup("FruitEditorControl->CreatePapupPopup", kPopupName);
}

// Unlike the other fruit fields, the level speed takes effect when its editing ends and does not
// wait for the save.
void FruitEditorControl::Start() {
    if (levelSpeedTex) {
        levelSpeedTex->onEndEdit().AddListener(
            [this](const std::string& text) { OnLevelSpeedChanged(text); });
    }
    MiniGameEditorPopup::Start();
}

void FruitEditorControl::OnLevelSpeedChanged(const std::string& text) {
    // The switch is asked here because this listener writes to the game's data directly, outside
    // SaveTyped.
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    float speed = 0.0f;
    // The value is read from the field itself, not from the text passed in; a failed read leaves
    // both the field and the data as they were.
    if (!ReadFloat(levelSpeedTex, "levelSpeed", speed)) {
        return;
    }
    (void)text;
    // A speed above the limit becomes the limit, while a negative one becomes 1 and not 0. Typing
    // -5 gives 1; typing 0 stays 0.
    if (speed > kMaxTypedLevelSpeed) {
        speed = kMaxTypedLevelSpeed;
    } else if (speed < 0.0f) {
        speed = 1.0f;
    }
    // Written back so that the field shows the speed really in use, not the one typed.
    Show(levelSpeedTex, speed);
    FruitData::Current().levelSpeed = speed;
}

const MiniGameEditorPopup::GameBinding* FruitEditorControl::Game() const {
    static const GameBinding binding{
        "FruitEditorControl", []() -> bool& { return FruitData::Current().isTestMode; },
        &game::GameRecordStateModel::FruitLevel, &game::GameRecordStateModel::set_FruitLevel,
        &game::GameRecordStateModel::set_FruitRecordMaxLevel};
    return &binding;
}

void FruitEditorControl::LoadLevel(int level) {
    // The row's values and the physics derived from them.
    FruitData::LoadLevel(level);
}

void FruitEditorControl::ShowValues() {
    const FruitData::Values& v = FruitData::Current();
    Show(scoreTxt, v.scorePerEachFruit);
    Show(minFruitTxt, v.minFruitPerWave);
    Show(maxFruitTxt, v.maxFruitPerWave);
    Show(minIntervalTxt, v.minEachFruitIntervalTime);
    Show(maxIntervalTxt, v.maxEachFruitIntervalTime);
    Show(bombChanceTxt, v.bombChance);
    Show(timeBetweenWaveTxt, v.timeBetweenWaveEmissions);
    Show(levelSpeedTex, v.levelSpeed);
    Show(targetScoreTex, v.targetScore);
}

bool FruitEditorControl::SaveTyped() {
    FruitData::Values& v = FruitData::Current();
    // Score and target are read into locals first, so that a bad number or a target of 0 or less
    // returns before the data is touched.
    int score = 0;
    int target = 0;
    if (!ReadInt(scoreTxt, "scorePerEachFruit", score) || !ReadInt(targetScoreTex, "targetScore", target)) {
        return false;
    }
    // The target is the divisor below, so zero must be turned away here.
    if (target <= 0) {
        engine::Debug::LogError(
            "FruitEditorControl->SaveData: a target score of 0 or less gives no points per fruit");
        return false;
    }
    // 100 x score / target, raised to the next whole number when the division leaves a remainder.
    const long long scaled = 100LL * score;
    // A score of 5 with a target of 300 gives 500 / 300 = 1 with a remainder, raised to 2; a score
    // of 3 with a target of 100 gives exactly 3. A negative score is not raised, as integer
    // division already rounds it toward zero. The long long product keeps a large score from
    // overflowing when multiplied by 100.
    long long real = scaled / target;
    if (scaled % target != 0 && scaled > 0) {
        ++real;
    }
    // Stored before the remaining fields are read, so it stays changed even if one of them fails.
    v.realScorePerEachFruit = static_cast<int>(real);
    // The target is read a second time, now as a float, because the stored field is a float while
    // the rounding above needs a whole number.
    const bool read = ReadInt(minFruitTxt, "minFruitPerWave", v.minFruitPerWave) &&
                      ReadInt(maxFruitTxt, "maxFruitPerWave", v.maxFruitPerWave) &&
                      ReadFloat(minIntervalTxt, "minEachFruitIntervalTime", v.minEachFruitIntervalTime) &&
                      ReadFloat(maxIntervalTxt, "maxEachFruitIntervalTime", v.maxEachFruitIntervalTime) &&
                      ReadFloat(bombChanceTxt, "bombChance", v.bombChance) &&
                      ReadFloat(timeBetweenWaveTxt, "timeBetweenWaveEmissions", v.timeBetweenWaveEmissions) &&
                      ReadFloat(levelSpeedTex, "levelSpeed", v.levelSpeed) &&
                      ReadFloat(targetScoreTex, "targetScore", v.targetScore);
    // What was written goes through the table's checks (which keep the points per fruit and derive
    // the physics), so every random range stays a range.
    std::vector<std::string> cells = {"0", base::ToInvariant(v.scorePerEachFruit)};
    // Again matched by position: "0", the score, the two wave sizes and then six floats, ten cells
    // in all. A new column needs its cell at the matching place.
    for (int value : {v.minFruitPerWave, v.maxFruitPerWave}) {
        cells.push_back(base::ToInvariant(value));
    }
    for (float value : {v.minEachFruitIntervalTime, v.maxEachFruitIntervalTime, v.bombChance,
                        v.timeBetweenWaveEmissions, v.levelSpeed, v.targetScore}) {
        cells.push_back(base::ToInvariant(value));
    }
    // Applied even when a field failed, so a partial save such as a new minimum with the old
    // maximum also passes the table's checks.
    FruitData::ApplyRow(cells, 0);
    return read;
}

} // namespace debugtools

namespace {

// An editor's template: its fields in order, the level field, the test-mode toggle, "SaveData"
// and the close button.
template <class Editor>
engine::GameObject* MiniGameCareEditorsTemplate(
    const char* name,
    std::initializer_list<std::pair<const char*, engine::Ref<engine::InputField> Editor::*>> fields) {
    auto* root = engine::GameObject::Create(name);
    auto* editor = root->AddComponent<Editor>();
    // Each pair names a field and the member that will refer to it, so the editor's code reaches
    // the input without searching by name. A field added to an editor needs its entry here as well
    // as in ShowValues and SaveTyped.
    for (const auto& [fieldName, member] : fields) {
        editor->*member = Editor::AddField(root, fieldName);
    }
    // The level field, the toggle and the buttons follow the value fields, whatever the length of
    // the list.
    Editor::AddLevelAndTestMode(*editor, root);
    Editor::AddSaveAndClose(root);
    return root;
}

} // namespace

// Registered under the same kPopupName that CreatePapupPopup asks for; the two must stay equal for
// the popup to be found.
HF_TEMPLATE(debugtools::StableEditorPopup::kPopupName, [] {
    using E = debugtools::StableEditorPopup;
    return MiniGameCareEditorsTemplate<E>(E::kPopupName,
                                          {{"gridSizeTxt", &E::gridSizeTxt},
                                           {"PooNumTxt", &E::PooNumTxt},
                                           {"revealTimeTxt", &E::revealTimeTxt},
                                           {"eachPooTxt", &E::eachPooTxt},
                                           {"timeBetweenExposuresTxt", &E::timeBetweenExposuresTxt},
                                           {"livesTxt", &E::livesTxt}});
})

HF_TEMPLATE(debugtools::FoodEditorControl::kPopupName, [] {
    using E = debugtools::FoodEditorControl;
    // The member pointers are typed on this editor, so naming another editor's field fails to
    // compile.
    return MiniGameCareEditorsTemplate<E>(E::kPopupName, {{"ingA", &E::ingA},
                                                          {"ingB", &E::ingB},
                                                          {"ingC", &E::ingC},
                                                          {"dsA", &E::dsA},
                                                          {"dsB", &E::dsB},
                                                          {"dsC", &E::dsC},
                                                          {"graA", &E::graA},
                                                          {"graB", &E::graB},
                                                          {"graC", &E::graC}});
})

HF_TEMPLATE(debugtools::FruitEditorControl::kPopupName, [] {
    using E = debugtools::FruitEditorControl;
    // The names are paired with the members by hand; a swapped pair would compile and put a value
    // under the wrong field name.
    return MiniGameCareEditorsTemplate<E>(E::kPopupName, {{"scoreTxt", &E::scoreTxt},
                                                          {"minFruitTxt", &E::minFruitTxt},
                                                          {"maxFruitTxt", &E::maxFruitTxt},
                                                          {"minIntervalTxt", &E::minIntervalTxt},
                                                          {"maxIntervalTxt", &E::maxIntervalTxt},
                                                          {"bombChanceTxt", &E::bombChanceTxt},
                                                          {"timeBetweenWaveTxt", &E::timeBetweenWaveTxt},
                                                          {"levelSpeedTex", &E::levelSpeedTex},
                                                          {"targetScoreTex", &E::targetScoreTex}});
})
