// The stable scene manager's wheat pack game: stacking the packs, their effects and the reward.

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

// Camera pose over the slots. InitStableGame passes it with zero seconds while the screen is
// white, so the jump is not seen.
const engine::Vector3 kTopDownPos{-2.941f, 4.269f, -0.445f};
const engine::Vector3 kTopDownEulr{57.237f, 90.47501f, 1.6f};
// Camera pose for the horse's walk. StackProcessReward takes five seconds to bring the camera
// here, down from y 4.269 to 1.82, with the pitch easing from 57.237 to 12.618 degrees.
const engine::Vector3 kWalkPos{-3.14f, 1.82f, 0.62f};
const engine::Vector3 kWalkEulr{12.618f, 104.1f, -0.212f};

} // namespace

// --- Wheat packs ---

engine::Routine StableSceneManager::InitStableGame() {
    // Enters the pack game in timed steps: 0.5 s of waiting, 0.2 s of fading to white, the scene
    // change behind the white, 0.1 s more, then the fade back. The fade out therefore starts about
    // 0.8 s after the routine begins.
    co_yield engine::WaitForSeconds{0.5f};
    SetShown(handTip, false);
    BindStackTool(true);
    if (WheatStackDragTool* tool = stableDragTool.get()) {
        tool->ShowUi(false);
        tool->EnableDrag();
    }
    PlayAnim(planListStableAnim, "FeedListAnimation");
    stabletween::Alpha(whiteImg.get(), 1.0f, 0.2f);
    // This wait equals the fade's length. With a shorter one the lens change, the vanishing horse
    // and the camera jump would show through the half-faded white.
    co_yield engine::WaitForSeconds{0.2f};
    if (engine::Camera* cam = mainCam.get()) {
        // This lens belongs to the pack game only; StableBackToSelect puts 45 and 0.4 back, so a
        // change here needs a look there too.
        cam->set_fieldOfView(50.0f);
        cam->set_nearClipPlane(0.5f);
    }
    SetItemData();
    if (horseRoleControl) {
        horseRoleControl->gameObject()->SetActive(false);
    }
    SetShown(hourseShadow, false);
    MoveCamera(kTopDownPos, kTopDownEulr, 0.0f);
    co_yield engine::WaitForSeconds{0.1f};
    stabletween::Alpha(whiteImg.get(), 0.0f, 0.2f);
}

// Restores the open slots from the stored list or draws a new set, then brings each slot's flag,
// mesh and draw order in line with it. stackIndexList holds the indices of slots that still need a
// pack, so it shrinks as the player works.
void StableSceneManager::SetItemData() {
    std::optional<std::vector<int>> stored = StableProgressFile::LoadStack();
    // An empty list counts like a missing one: it is what a finished set leaves behind, so the
    // next entry draws new slots.
    if (!stored || stored->empty()) {
        const std::optional<StableRequestRow> row =
            RequestRow(kCleaningSection, 4, PlayerLevel(), StableProgressFile::kSlotCount);
        // Range leaves out its upper bound for integers, hence the + 1: with fewest 3 and most 5
        // it draws from 3, 4 and 5. Without a matching row a single slot is opened.
        const int n = row ? engine::Random::Range(row->fewest, row->most + 1) : 1;
        stackIndexList.clear();
        // n is at most the slot count, so every draw finds a free slot in the end.
        while (static_cast<int>(stackIndexList.size()) < n) {
            const int index = engine::Random::Range(0, StableProgressFile::kSlotCount);
            // A repeated index is thrown away and drawn again, so the list holds n different slots
            // and the count shown to the player is true.
            if (std::find(stackIndexList.begin(), stackIndexList.end(), index) == stackIndexList.end()) {
                stackIndexList.push_back(index);
            }
        }
        // Saved as soon as it is drawn, so that leaving before the first pack does not lead to a
        // different set on return.
        SaveStackProgress();
        SetProgress(progressStableImage.get(), progresStableText.get(), 0.0f);
    } else {
        stackIndexList = *stored;
    }
    for (const auto& ref : stackList) {
        StackItemControl* slot = ref.get();
        if (slot == nullptr) {
            continue;
        }
        slot->SetDrawOrder(StackItemControl::kBaseQueue + slot->index);
        // isNUll true means the slot is open and waits for a pack; its mesh is then hidden. The
        // match goes by the slot's own index, not by its place in stackList.
        slot->isNUll = std::find(stackIndexList.begin(), stackIndexList.end(), slot->index) != stackIndexList.end();
        slot->SetMeshVisible(!slot->isNUll);
    }
    if (engine::Text* text = progresStableText.get()) {
        text->set_text(std::to_string(stackIndexList.size()));
    }
    // The first queue above the resting slots: 16 slots rest at 3002 to 3017, so the first placed
    // pack gets 3018 and the next 3019.
    maxIndex = static_cast<int>(stackList.size()) + StackItemControl::kBaseQueue;
}

// The stored list names the slots still open, not the filled ones.
void StableSceneManager::SaveStackProgress() { StableProgressFile::SaveStack(stackIndexList); }

// Fills one open slot: closes it, starts its effect, and updates the list, the counter and the
// stored progress. The last slot also starts the reward.
void StableSceneManager::OnStackDragWorkEvent(StackItemControl* slot) {
    if (slot == nullptr || !slot->isNUll) {
        return;
    }
    // Closed at once, although the pack only appears after a delay. A second event for this slot
    // then stops at the check above, and the drag tool no longer accepts the slot.
    slot->isNUll = false;
    StartCoroutine(PlayStackItemEffect(engine::Ref<StackItemControl>(slot)), "PlayStackItemEffect");
    stackIndexList.erase(std::remove(stackIndexList.begin(), stackIndexList.end(), slot->index),
                         stackIndexList.end());
    if (engine::Text* text = progresStableText.get()) {
        text->set_text(std::to_string(stackIndexList.size()));
    }
    // Stored before the reward starts, so the finished set is on record even if the reward routine
    // never reaches its end.
    SaveStackProgress();
    if (stackIndexList.empty()) {
        if (engine::Text* text = progresStableText.get()) {
            text->gameObject()->SetActive(false);
        }
        stabletween::RefillFromEmpty(progressStableImage.get(), 0.6f);
        StartCoroutine(StackProcessReward(), "StackProcessReward");
    }
}

// Drops a pack into its slot from one unit above. The slot is held by Ref and tested again after
// the waits that precede its use, since it can be destroyed while the routine sleeps.
engine::Routine StableSceneManager::PlayStackItemEffect(engine::Ref<StackItemControl> item) {
    co_yield engine::WaitForSeconds{0.5f};
    if (!item) {
        co_return;
    }
    // Each pack takes the next higher queue, so it draws over the packs placed before it, whatever
    // their slot index.
    item->SetDrawOrder(maxIndex);
    maxIndex += 1;
    engine::Transform* t = item->transform();
    // The resting height is read before the raise; read afterwards, the pack would come to rest
    // one unit too high.
    const float restY = t->localPosition().y;
    engine::Vector3 raised = t->localPosition();
    raised.y = restY + 1.0f;
    t->set_localPosition(raised);
    if (auto* anim = item->GetComponentInChildren<engine::Animation>(true)) {
        anim->Play("stable_glass_01");
    }
    co_yield nullptr;
    if (!item) {
        co_return;
    }
    stabletween::LocalY(item->transform(), restY, 0.35f, tween::Ease::OutQuad, item.get());
    // Shown only now that the slot is raised; shown earlier, the pack would appear in its resting
    // place and then jump up.
    item->SetMeshVisible(true);
    // Matches the 0.35 s fall, so the particles start when the pack lands.
    co_yield engine::WaitForSeconds{0.35f};
    if (!item) {
        co_return;
    }
    if (auto* particles = item->GetComponentInChildren<engine::ParticleSystem>(true)) {
        particles->Play();
    }
    co_yield engine::WaitForSeconds{0.15f};
    studio::MirraAudio::PlaySound("Set wheat pack");
}

engine::Routine StableSceneManager::StackProcessReward() {
    // The activity is completed before the first wait, so it does not depend on the walk scene
    // playing through. The coins start about 8.33 s later: 0.5 + 5 + 0.33 + 2.5.
    CompleteActivity(ActivityType::CleaningStable);
    PlayAnim(planListStableAnim, "hideAnim");
    if (WheatStackDragTool* tool = stableDragTool.get()) {
        tool->HideUi(false);
    }
    co_yield engine::WaitForSeconds{0.5f};
    SetShown(hourseShadow, true);
    // The shadow follows this bone rather than the horse's root. Without a horse the bone is null
    // and the shadow gets an empty target.
    engine::Transform* bone =
        horseRoleControl ? fw::TransformExtensions::FindNode(horseRoleControl->transform(), "Bip001", true) : nullptr;
    if (engine::GameObject* shadow = hourseShadow.get()) {
        if (ShadowFollowHorse* follow = shadow->GetComponent<ShadowFollowHorse>()) {
            follow->enableFollow = true;
            follow->followTrans = engine::Ref<engine::Transform>(bone);
        }
    }
    MoveCamera(kWalkPos, kWalkEulr, 5.0f);
    if (horseRoleControl) {
        horseRoleControl->gameObject()->SetActive(true);
        horseRoleControl->PlayAnimState("walk_stable");
    }
    // As long as the camera move, so the shadow stops following when the camera arrives.
    co_yield engine::WaitForSeconds{5.0f};
    if (engine::GameObject* shadow = hourseShadow.get()) {
        if (ShadowFollowHorse* follow = shadow->GetComponent<ShadowFollowHorse>()) {
            follow->enableFollow = false;
        }
    }
    co_yield engine::WaitForSeconds{0.33f};
    studio::MirraAudio::PlaySound("horse_sfx_after_eat");
    co_yield engine::WaitForSeconds{2.5f};
    StartCoroutine(CoinToFly(), "CoinToFly");
}

// Leaves the pack game: behind a white screen it restores the default lens, the full slots and the
// default camera pose, then brings the buttons back.
engine::Routine StableSceneManager::StableBackToSelect() {
    BindStackTool(false);
    stabletween::Alpha(whiteImg.get(), 1.0f, 0.2f);
    co_yield engine::WaitForSeconds{0.2f};
    if (engine::Camera* cam = mainCam.get()) {
        cam->set_fieldOfView(45.0f);
        cam->set_nearClipPlane(0.4f);
    }
    for (const auto& ref : stackList) {
        if (StackItemControl* slot = ref.get()) {
            // Only the look and the flags of the slots are reset. stackIndexList and the stored
            // progress stay, so SetItemData can open the same slots again on the next entry.
            slot->isNUll = false;
            slot->SetMeshVisible(true);
        }
    }
    MoveCamera(camDefaultPos, camDefaultEulr, 0.0f);
    co_yield engine::WaitForSeconds{0.1f};
    stabletween::Alpha(whiteImg.get(), 0.0f, 0.2f);
    // Outlasts the 0.2 s fade, so the buttons come back on a clear picture.
    co_yield engine::WaitForSeconds{0.5f};
    StartCoroutine(SetButtonActive(), "SetButtonActive");
}

} // namespace game
