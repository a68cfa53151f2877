/*
 * Keeps two tracks for one skill. AddValueForSave turns a gain into levels at once and writes them
 * to the record, while AddValueForEffect piles experience into curGetXp, which the per-frame step
 * plays out as fills, so the shown level can lag behind the saved one. Both tracks are bounded by
 * maxLv, which is refreshed from the building's level. Start and a completed building upgrade copy
 * the record into the shown fields and so bring the tracks together.
 */
#include "game/progress/hud/UiSkillBarBase.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/CommonPopView.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {
constexpr int kIntMax = std::numeric_limits<int>::max();
} // namespace

// With needs of 100 at level 1 and 200 at level 2, level 1 with 80 and a gain of 150 makes 230,
// pays 100 and ends at level 2 with 130. If level 2 is the cap and the gain is 400, the 380 left
// after level 1 is cut to 200.
UiSkillBarBase::SkillGain UiSkillBarBase::ConvertSkillXp(int level, int curXp, int gain, int maxLevel,
                                                         const std::function<int(int)>& need) {
    SkillGain result;
    std::int64_t xp = static_cast<std::int64_t>(curXp) + gain;
    int lv = level;
    std::int64_t needed = need(lv);
    while (xp >= needed) {
        if (needed <= 0) {
            // A level without a need would step forever (or wipe the experience at the cap).
            result.stoppedOnBadNeed = true;
            break;
        }
        if (lv >= maxLevel) {
            // Because the loop also runs on equality, a skill held at 200 of 200 steps up with 0
            // left as soon as it is converted again under a higher cap, even with a gain of 0.
            xp = needed; // full at the cap until the building lets it through
            break;
        }
        xp -= needed;
        lv = std::clamp(lv + 1, 0, maxLevel);
        needed = need(lv);
    }
    result.level = lv;
    result.curXp = static_cast<int>(std::clamp<std::int64_t>(xp, 0, kIntMax));
    return result;
}

int UiSkillBarBase::MaxLevelAt(const std::map<int, SkillLevelData>& levels, int buildingLevel) {
    int best = 0;
    for (const auto& [level, row] : levels) {
        // The whole table is scanned because the limits are not assumed to rise with the level:
        // limits 1, 1 and 2 for levels 1 to 3 give 2 at building level 1.
        if (row.buildingLvLimit <= buildingLevel) {
            best = std::max(best, level);
        }
    }
    return best;
}

const SkillLevelData* UiSkillBarBase::Row(int pLv) {
    const std::map<int, SkillLevelData>* levels = LevelTable();
    if (levels == nullptr) {
        return nullptr;
    }
    auto it = levels->find(pLv);
    if (it == levels->end()) {
        it = levels->find(maxLv);
    }
    return it == levels->end() ? nullptr : &it->second;
}

int UiSkillBarBase::GetMaxXp(int pLv) {
    const SkillLevelData* row = Row(pLv);
    // A result of 0 means there is no usable need: the conversion stops, the slider draws full and
    // the per-frame step drops what waits.
    return row != nullptr ? row->lvNeedXp : 0;
}

float UiSkillBarBase::GetBouns(int pLv) {
    const SkillLevelData* row = Row(pLv);
    return row != nullptr ? row->bonus : 0.0f;
}

BuildingStateManager* UiSkillBarBase::Buildings() {
    if (!_buildings.IsAlive()) {
        auto found = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
        _buildings = engine::Ref<BuildingStateManager>(found.get());
    }
    return _buildings.get();
}

void UiSkillBarBase::UpdateMaxLevel() {
    BuildingStateManager* buildings = Buildings();
    const BuildingStateStruct* state =
        buildings != nullptr ? buildings->GetBuildingStateStruct(buildingType()) : nullptr;
    const std::map<int, SkillLevelData>* levels = LevelTable();
    if (state == nullptr || levels == nullptr) {
        return;
    }
    maxLv = std::max(maxLv, MaxLevelAt(*levels, state->Level));
}

bool UiSkillBarBase::IsMaxLevel() {
    return recordStateModel && ReadSkill(Skill(*recordStateModel)).level >= maxLv;
}

bool UiSkillBarBase::IsMax() {
    return IsMaxLevel() && fillBar >= 1.0f;
}

void UiSkillBarBase::UpdateUis(int pCurXp, int pLv, bool pUpdateSlider) {
    UpdateMaxLevel();
    const int need = GetMaxXp(pLv);
    // The per-frame fill passes false, otherwise its animated fillBar would jump straight to the
    // ratio of pCurXp to the need.
    if (pUpdateSlider) {
        fillBar =
            need > 0 ? std::clamp(static_cast<float>(pCurXp) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
    }
    lvText = base::Format("{0}", pLv);
    // The record can reach the cap before the display does, so the shown level and a full slider
    // are required too; otherwise the text would switch in the middle of the animation.
    if (curLv >= maxLv && IsMaxLevel() && fillBar >= 1.0f) {
        valueText = maxTxt;
    } else {
        valueText = base::Format("{0}/{1}", curXp, need);
    }
}

void UiSkillBarBase::AddValueForSave(int pValue) {
    if (pValue < 0 || !recordStateModel) {
        return;
    }
    json::Tree& skill = Skill(*recordStateModel);
    SkillState state = ReadSkill(skill);
    const SkillGain gain =
        ConvertSkillXp(state.level, state.curXp, pValue, maxLv, [this](int lv) { return GetMaxXp(lv); });
    if (gain.stoppedOnBadNeed) {
        engine::Debug::LogError(std::string(GetTypeName()) +
                                "->AddValueForSave: the skill table has no need for level " +
                                std::to_string(gain.level) + "; the experience waits there");
    }
    state.level = gain.level;
    state.curXp = gain.curXp;
    WriteSkill(skill, state);
    SaveRecord();
    // Redraws the values shown so far, not the ones just saved; a gain becomes visible through
    // AddValueForEffect.
    UpdateUis(curXp, curLv, true);
    online::FCPlayerDataControl::UploadProfileRoleData();
}

void UiSkillBarBase::AddValueForEffect(int pValue) {
    const std::int64_t waiting = static_cast<std::int64_t>(curGetXp) + pValue;
    curGetXp = static_cast<int>(std::clamp<std::int64_t>(waiting, std::numeric_limits<int>::min(), kIntMax));
    if (recordStateModel) {
        set_shownValue(ReadValue(*recordStateModel));
    }
    // The max text doubles as the test for being at the cap, and requiring at least 1 keeps the
    // upgrade handler's call with 0 from opening the tip.
    if (pValue >= 1 && valueText == maxTxt) {
        GamePopupTextsGLD* texts = GameAssetsControl::gamePopupTextsGLD();
        const std::string building =
            texts != nullptr ? texts->GetBuildingNameText(static_cast<int>(buildingType())) : "";
        CommonPopView::Create(base::Format(studio::GameLocalization::Get("txt_com_max_level"), building));
    }
}

bool UiSkillBarBase::isShowingEffect() const {
    return isEffecting || curFlyUi.IsAlive();
}

void UiSkillBarBase::ShakeScale() {
    if (engine::Animator* anim = iconAnim.get()) {
        anim->Play("PlayEffect");
    }
}

void UiSkillBarBase::ShowUiAtPosY(float seconds, std::function<void()> pEndAc) {
    SlideTo(showPosY, seconds, std::move(pEndAc), false, true);
}

void UiSkillBarBase::HideUiAtPosY(float seconds, std::function<void()> pEndAc) {
    SlideTo(hidePosY, seconds, std::move(pEndAc), false, true);
}

void UiSkillBarBase::OnRegister() {
    ComUiBarBase::OnRegister();
    if (IsDestroyPending() || !registered()) {
        return;
    }
    if (BuildingStateManager* buildings = Buildings()) {
        _upgradeListener = buildings->UpgradeCompleteSignal.AddListener(
            [this](BuildingType type) { OnUpgradeOverEvent(type); });
        _listening = true;
    }
}

void UiSkillBarBase::OnUnRegister() {
    if (_listening) {
        // Uses the cached manager, not Buildings(), because the listener id belongs to the manager
        // that issued it and a fresh lookup could find another.
        if (BuildingStateManager* buildings = _buildings.get()) {
            buildings->UpgradeCompleteSignal.RemoveListener(_upgradeListener);
        }
        _listening = false;
    }
    ComUiBarBase::OnUnRegister();
}

void UiSkillBarBase::Start() {
    ComUiBarBase::Start();
    if (recordStateModel) {
        curSkillState = ReadSkill(Skill(*recordStateModel));
    }
    UpdateMaxLevel();
    curGetXp = 0;
    curLv = curSkillState.level;
    curXp = curSkillState.curXp;
    UpdateUis(curXp, curLv, true);
    isEffecting = false;
}

void UiSkillBarBase::OnUpgradeOverEvent(BuildingType) {
    // The cap has to rise first, so that the save with 0 can release a held level. The shown
    // values are then read from the record and waiting experience is cleared, since adding it on
    // top of them could count it twice. The building type is not looked at.
    UpdateMaxLevel();
    AddValueForSave(0);
    AddValueForEffect(0);
    curGetXp = 0;
    if (recordStateModel) {
        const SkillState state = ReadSkill(Skill(*recordStateModel));
        curLv = state.level;
        curXp = state.curXp;
    }
    UpdateUis(curXp, curLv, true);
}

void UiSkillBarBase::Update() {
    isEffecting = false;
    if (fillStatus != FillStatus::None) {
        // At the default speed of 2 an empty bar fills in half a second; the clamp stops it
        // exactly on the target, which the comparison below relies on.
        fillBar = std::clamp(fillBar + engine::Time::deltaTime() * fillSpeed, 0.0f, fillToValue);
        isEffecting = true;
        if (fillBar >= fillToValue) {
            if (fillStatus == FillStatus::LvUp) {
                curLv = std::clamp(curLv + 1, 1, std::max(maxLv, 1));
                ShakeScale();
                fillBar = 0.0f;
            }
            fillStatus = FillStatus::None;
            if (curGetXp < 1) {
                isEffecting = false;
            }
        }
        UpdateUis(curXp, curLv, false);
        return;
    }
    if (curGetXp < 1) {
        return;
    }
    isEffecting = true;
    const int need = GetMaxXp(curLv);
    if (need <= 0) {
        // Nothing to fill towards: drop what waits rather than stepping forever.
        curGetXp = 0;
        UpdateUis(curXp, curLv, true);
        return;
    }
    // With 30 shown and a need of 100, 50 waiting fills to 0.8, while 170 waiting below the cap
    // fills to 1 and carries 100 into the next level. curXp takes its final value before the
    // slider starts to move.
    if (static_cast<std::int64_t>(curGetXp) < static_cast<std::int64_t>(need) - curXp) {
        curXp += curGetXp;
        curGetXp = 0;
        fillToValue = static_cast<float>(curXp) / static_cast<float>(need);
        fillStatus = FillStatus::Fill;
    } else {
        fillToValue = 1.0f;
        if (curLv < maxLv) {
            curGetXp = static_cast<int>(static_cast<std::int64_t>(curXp) + curGetXp - need);
            curXp = 0;
            fillStatus = FillStatus::LvUp;
        } else {
            // At the cap the surplus is dropped and one full level is kept, matching what
            // ConvertSkillXp leaves in the record.
            curGetXp = 0;
            curXp = need;
            fillStatus = FillStatus::Fill;
        }
    }
}

namespace {
int IntField(const json::Tree& skill, const char* name, int fallback) {
    auto it = skill.find(name);
    return it != skill.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
} // namespace

SkillState UiSkillBarBase::ReadSkill(const json::Tree& skill) {
    SkillState state;
    if (skill.is_object()) {
        // Field by field: one broken member must not reset the others.
        state.level = IntField(skill, "level", state.level);
        state.curXp = IntField(skill, "curXp", state.curXp);
        state.maxLv = IntField(skill, "maxLv", state.maxLv);
    }
    return state;
}

void UiSkillBarBase::WriteSkill(json::Tree& skill, const SkillState& state) {
    // Replacing a non-object first lets the keyed writes below work; in an existing object,
    // members other than these three stay untouched.
    if (!skill.is_object()) {
        skill = json::Tree::object();
    }
    skill["level"] = std::max(state.level, 0);
    skill["curXp"] = std::max(state.curXp, 0);
    skill["maxLv"] = state.maxLv;
}

} // namespace game
