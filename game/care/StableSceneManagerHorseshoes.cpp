// The stable scene manager's horseshoe game: the broken clevises, the tools and the reward.

#include "game/care/StableSceneManager.h"
#include "game/care/StableSceneShared.h"

#include "game/core/analytics/GameDDNAMissionTools.h"
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "game/care/ShadowFollowHorse.h"
#include "game/care/StableClevisDragTool.h"
#include "game/care/StableTweens.h"
#include "game/care/StackItemControl.h"
#include "game/care/WheatStackDragTool.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/MirraHandTipView.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "runtime/tween/Tween.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using stable_scene::PlayAnim;

// Local pose of a clevis relative to the hoof bone it hangs under.
struct HoofPlacement {
    engine::Vector3 position;
    engine::Vector3 euler;
};

// The row index is the hoof number that the saved lists, HoofBones(), clevisModes and the camera
// arrays also use, so reordering one of them means reordering all.
const std::array<HoofPlacement, 4> kHoofPlacements = {{
    {{-0.043f, 0.013f, 0.09f}, {4.849f, -90.12801f, 90.25401f}},
    {{-0.0414f, 0.014f, -0.0909f}, {-4.553f, -90.215f, -89.526f}},
    {{-0.1051f, -0.02f, 0.0342f}, {0.0f, -87.0f, 0.0f}},
    {{-0.1046f, -0.021f, -0.0348f}, {0.0f, -88.4f, 0.0f}},
}};
const engine::Vector3 kClevisScale{0.95f, 1.0f, 0.95f};

// Gives null for a missing model or an index past the last child, so callers can work with a hoof
// whose clevis was never built.
engine::GameObject* ChildObject(engine::GameObject* model, int index) {
    if (model == nullptr || index >= model->transform()->childCount()) {
        return nullptr;
    }
    return model->transform()->GetChild(index)->gameObject();
}

// The clevis children go by position: 0 is shown while the hoof still needs a shoe, 1 once it has
// one, 2 is the tip marker and 3 the particle effect.
void ShowChild(engine::GameObject* model, int index, bool shown) {
    if (engine::GameObject* child = ChildObject(model, index)) {
        child->SetActive(shown);
    }
}

} // namespace

// --- Horseshoes ---

void StableSceneManager::InitChangeHorseShoeGame() {
    std::optional<StableHorseShoesProgress> stored = StableProgressFile::LoadHorseShoes();
    // A finished set is saved with an empty require list, so it counts like no save at all and a
    // new set is drawn.
    if (!stored || stored->requireList.empty()) {
        const std::optional<StableRequestRow> row =
            RequestRow(kHorseshoeSection, 2, PlayerLevel(), StableProgressFile::kHoofCount);
        // The upper bound is exclusive, hence the + 1: a row of 2 to 3 calls Range(2, 4) and gives
        // 2 or 3. Without a row all four hooves are used.
        const int n = row ? engine::Random::Range(row->fewest, row->most + 1) : StableProgressFile::kHoofCount;
        std::vector<int> hooves = {0, 1, 2, 3};
        // Drops random entries until n are left, and the rest stay in ascending order. With n = 2
        // the loop runs twice: removing index 1 leaves {0, 2, 3}, then removing index 2 leaves {0,
        // 2}.
        for (int i = 0; i < StableProgressFile::kHoofCount - n; ++i) {
            hooves.erase(hooves.begin() + engine::Random::Range(0, static_cast<int>(hooves.size())));
        }
        // Hooves that were not drawn go in neither list; the fixed list holds only those shod
        // during this set.
        stored = StableHorseShoesProgress{hooves, {}};
        horseShoesDic[requireKey] = stored->requireList;
        horseShoesDic[fixedKey] = stored->fixedList;
        // SaveProgress reads the two lists from horseShoesDic, so they must be filled first.
        // Saving right away keeps the draw when the player leaves before shoeing a hoof.
        SaveProgress();
    } else {
        horseShoesDic[requireKey] = stored->requireList;
        horseShoesDic[fixedKey] = stored->fixedList;
    }
    SetProgress(progressImage.get(), progressText.get(), 0.0f);
    UpdateProgressUi();
    InitBrokenClevis();
}

// Needs the require list filled, since it decides which look each hoof gets. Without a horse model
// every bone lookup yields null, so each hoof is logged and skipped, and its clevisModes entry
// stays as it was.
void StableSceneManager::InitBrokenClevis() {
    engine::Transform* model =
        horseRoleControl && horseRoleControl->transform()->childCount() > 0 ? horseRoleControl->transform()->GetChild(0)
                                                                           : nullptr;
    const std::vector<int>& require = RequireList();
    for (int hoof = 0; hoof < StableProgressFile::kHoofCount; ++hoof) {
        engine::Transform* bone =
            model != nullptr ? fw::TransformExtensions::FindNode(model, HoofBones()[static_cast<std::size_t>(hoof)], true)
                             : nullptr;
        if (bone == nullptr) {
            engine::Debug::LogError(std::string("StableSceneManager: the horse has no bone ") +
                                    HoofBones()[static_cast<std::size_t>(hoof)]);
            continue;
        }
        // Clears whatever hangs under the bone, including a clevis from an earlier set.
        // DestroyImmediate shrinks the child list at once, so counting down keeps the remaining
        // indices valid.
        for (int i = bone->childCount() - 1; i >= 0; --i) {
            engine::Object::DestroyImmediate(bone->GetChild(i)->gameObject());
        }
        engine::GameObject* templ = engine::Templates::Load(kClevisTemplate);
        if (templ == nullptr) {
            engine::Debug::LogError(std::string("StableSceneManager: no template ") + kClevisTemplate);
            continue;
        }
        engine::GameObject* clevis = engine::Object::Instantiate(templ, bone, false);
        const HoofPlacement& place = kHoofPlacements[static_cast<std::size_t>(hoof)];
        clevis->transform()->set_localPosition(place.position);
        clevis->transform()->set_localEulerAngles(place.euler);
        clevis->transform()->set_localScale(kClevisScale);
        // Not being in the require list is enough to look shod, so hooves fixed earlier and hooves
        // never drawn appear the same.
        const bool worn = std::find(require.begin(), require.end(), hoof) != require.end();
        ShowChild(clevis, 0, worn);
        ShowChild(clevis, 1, !worn);
        ShowChild(clevis, 2, false);
        clevisModes[static_cast<std::size_t>(hoof)] = engine::Ref<engine::GameObject>(clevis);
    }
}

// Drops existing subscriptions before adding new ones, so repeated binding cannot make one work
// event run the handler twice and use up two hooves. A token of 0 means not subscribed.
void StableSceneManager::BindClevisTool(bool bind) {
    StableClevisDragTool* tool = dragTool.get();
    if (tool == nullptr) {
        return;
    }
    if (clevisWorkToken_ != 0) {
        tool->onWorkEvent.Unsubscribe(clevisWorkToken_);
        clevisWorkToken_ = 0;
    }
    if (clevisPressToken_ != 0) {
        tool->onPressDownEvent.Unsubscribe(clevisPressToken_);
        clevisPressToken_ = 0;
    }
    if (bind) {
        // The handlers hold a Ref and test it on each call, because the tool's event may still
        // fire after the manager is gone.
        engine::Ref<StableSceneManager> self(this);
        clevisWorkToken_ = tool->onWorkEvent.Subscribe([self] {
            if (self) {
                self->OnClevisDragWorkEvent();
            }
        });
        clevisPressToken_ = tool->onPressDownEvent.Subscribe([self] {
            if (self) {
                self->OnClevisPressDownEvent();
            }
        });
    }
}

// Same unsubscribe-first scheme as BindClevisTool, but the event also passes on the slot that was
// worked.
void StableSceneManager::BindStackTool(bool bind) {
    WheatStackDragTool* tool = stableDragTool.get();
    if (tool == nullptr) {
        return;
    }
    if (stackWorkToken_ != 0) {
        tool->onWorkEvent.Unsubscribe(stackWorkToken_);
        stackWorkToken_ = 0;
    }
    if (bind) {
        engine::Ref<StableSceneManager> self(this);
        stackWorkToken_ = tool->onWorkEvent.Subscribe([self](StackItemControl* slot) {
            if (self) {
                self->OnStackDragWorkEvent(slot);
            }
        });
    }
}

// The tool is bound only after the story routine has finished, so presses made during it do not
// reach the manager. The first round then starts after one frame and 0.4 s.
engine::Routine StableSceneManager::PrepareStartGame() {
    co_yield ProcessStory();
    BindClevisTool(true);
    PlayAnim(planListAnim, "FeedListAnimation");
    if (StableClevisDragTool* tool = dragTool.get()) {
        tool->ShowUi(false);
    }
    co_yield nullptr;
    co_yield engine::WaitForSeconds{0.4f};
    StartCoroutine(CheckRemainingClevis(), "CheckRemainingClevis");
}

// Plays one round for the front hoof of the require list, then ends with the tool armed.
// ProcessDragWorkEffect starts it again after each shoe, until the empty list leads to the closing
// scene and the reward flight.
engine::Routine StableSceneManager::CheckRemainingClevis() {
    if (RequireList().empty()) {
        PlayAnim(planListAnim, "hideAnim");
        if (StableClevisDragTool* tool = dragTool.get()) {
            tool->HideUi(false);
        }
        MoveCamera(camDefaultPos, camDefaultEulr, 1.0f);
        co_yield engine::WaitForSeconds{1.0f};
        studio::MirraAudio::PlaySound("horse_sfx_after_eat");
        if (horseRoleControl) {
            horseRoleControl->PlayAnimState("happy");
        }
        co_yield engine::WaitForSeconds{2.4f};
        StartCoroutine(CoinToFly(), "CoinToFly");
        co_return;
    }
    if (needTip) {
        std::vector<engine::Vector3> points;
        if (StableClevisDragTool* tool = dragTool.get()) {
            points.push_back(tool->transform()->position());
        }
        points.push_back(centerUiTrans ? centerUiTrans->position() : engine::Vector3::zero());
        MirraHandTipView::handTipShowEvent().Invoke(kHandTipIndex, false, points);
    }
    // Dragging is allowed at once, but checking stays off until the camera move and the leg
    // animation have had their 1.5 s.
    if (StableClevisDragTool* tool = dragTool.get()) {
        tool->set_enableChecking(false);
        tool->EnableDrag();
    }
    // OnClevisPressDownEvent sets the flag and ProcessDragWorkEffect clears it, so each round
    // waits for its own press before the camera moves.
    engine::WaitUntil pressed{[this] { return startGame; }};
    co_yield std::move(pressed);
    // Stays at the front of the list until ProcessDragWorkEffect removes it, so both routines
    // handle the same hoof. It indexes the arrays unchecked and must be 0 to 3.
    const int hoof = RequireList().front();
    MoveCamera(camPosVecArray[static_cast<std::size_t>(hoof)], camEulrVecArray[static_cast<std::size_t>(hoof)], 1.0f);
    co_yield engine::WaitForSeconds{1.0f};
    if (horseRoleControl) {
        // The hoof number itself is the blend value, e.g. 2.0 for hoof 2, and is set before the
        // state that starts with it.
        horseRoleControl->SetAnimFloat("Blend", static_cast<float>(hoof));
        horseRoleControl->PlayAnimState("start_tree");
    }
    co_yield engine::WaitForSeconds{0.5f};
    if (StableClevisDragTool* tool = dragTool.get()) {
        tool->set_enableChecking(true);
    }
    if (needTip) {
        ShowChild(clevisModes[static_cast<std::size_t>(hoof)].get(), 2, true);
    }
}

void StableSceneManager::OnClevisPressDownEvent() {
    startGame = true;
    MirraHandTipView::handTipHideEvent().Invoke(kHandTipIndex);
}

// The work needs timed waits, which an event handler cannot do, so it runs as a routine.
void StableSceneManager::OnClevisDragWorkEvent() { StartCoroutine(ProcessDragWorkEffect(), "ProcessDragWorkEffect"); }

engine::Routine StableSceneManager::ProcessDragWorkEffect() {
    // Comes before the first wait, so the tool stays off during the effect; CheckRemainingClevis
    // turns it on again.
    if (StableClevisDragTool* tool = dragTool.get()) {
        tool->DisableDrag();
        tool->set_enableChecking(false);
    }
    startGame = false;
    // front() and erase() below are undefined on an empty vector.
    if (RequireList().empty()) {
        co_return;
    }
    const int hoof = RequireList().front();
    engine::GameObject* model = clevisModes[static_cast<std::size_t>(hoof)].get();
    ShowChild(model, 0, false);
    ShowChild(model, 1, true);
    ShowChild(model, 2, false);
    // Moves the hoof from one list to the other, e.g. {0, 2} and {} become {2} and {0}. Saving
    // before any wait keeps the shoe even if the scene is left during the effect.
    RequireList().erase(RequireList().begin());
    FixedList().push_back(hoof);
    UpdateProgressUi();
    SaveProgress();
    // The last shoe completes the activity here, ahead of the waits, while the camera return and
    // the reward flight follow when CheckRemainingClevis finds the list empty.
    if (RequireList().empty()) {
        if (engine::Text* text = progressText.get()) {
            text->gameObject()->SetActive(false);
        }
        stabletween::RefillFromEmpty(progressImage.get(), 0.6f);
        if (recordStateModel) {
            recordStateModel->SetData(clevisTipKey, 0);
        }
        ProcessReward();
    }
    studio::MirraAudio::PlaySound("put_on_horseshoe");
    // Held as a Ref because it must be tested again after the wait. Moving it under the manager
    // with its world position kept stops it from following the hoof.
    engine::Ref<engine::GameObject> effect(ChildObject(model, 3));
    if (effect) {
        effect->transform()->SetParent(transform(), true);
        effect->SetActive(true);
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
            particles->Play();
        }
    }
    co_yield engine::WaitForSeconds{0.5f};
    if (effect) {
        engine::Object::Destroy(effect.get());
    }
    if (horseRoleControl) {
        horseRoleControl->PlayAnimState("end_tree");
    }
    co_yield engine::WaitForSeconds{0.6f};
    StartCoroutine(CheckRemainingClevis(), "CheckRemainingClevis");
}

// Shows how many hooves are left, so it counts down to 0.
void StableSceneManager::UpdateProgressUi() {
    if (engine::Text* text = progressText.get()) {
        text->set_text(base::Format("{0}", static_cast<int>(RequireList().size())));
    }
}

void StableSceneManager::SaveProgress() {
    StableProgressFile::SaveHorseShoes(StableHorseShoesProgress{RequireList(), FixedList()});
}

void StableSceneManager::ProcessReward() { CompleteActivity(ActivityType::ChangeHorseshoe); }

} // namespace game
