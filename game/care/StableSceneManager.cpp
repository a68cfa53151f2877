/*
 * Runs the stable scene from the selection screen through one activity and back. Start sets up the
 * horse and the tools, then pops in the buttons; a press reaches StartGame, which hides the
 * selection, reports the mission as started and launches the horseshoe or the cleaning game.
 * CompleteActivity grants the reward, and CoinToFly shows it and ends in BackToSelcetUI, which
 * restores the selection. The state carried between these steps is isStartGame, activityType,
 * sceneComplete, xpReward and m_Mission.
 */
#include "game/care/StableSceneManager.h"
#include "framework/data/LooseCommit.h"
#include "game/care/StableSceneShared.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"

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

HF_REGISTER_COMPONENT(game::StableSceneManager)

namespace game {

namespace {

using stable_scene::PlayAnim;

// The coin, energy and gem bars slide in (true) or out.
void SlideWalletBars(bool in) {
    // Any of the three bars may be absent, so each pointer is tested before use.
    std::vector<ComUiBarBase*> bars = {UiCoinControl::instance(), UiEnergyControl::instance(),
                                       UiDiamondControl::instance()};
    for (ComUiBarBase* bar : bars) {
        if (bar == nullptr) {
            continue;
        }
        if (in) {
            bar->ShowUiAtPosY(0.25f);
        } else {
            bar->HideUiAtPosY(0.25f);
        }
    }
}

} // namespace

// Four names, as many as StableProgressFile::kHoofCount and the entries of the two camera arrays
// set in the constructor; keep the lengths equal when changing one.
const std::array<const char*, 4>& StableSceneManager::HoofBones() {
    static const std::array<const char*, 4> bones = {"Bip001 L Finger01", "Bip001 R Finger01", "Bip001 L Toe0",
                                                     "Bip001 R Toe0"};
    return bones;
}

StableSceneManager::StableSceneManager() {
    // Both back buttons lead to the map.
    BackSceneID = studio::MirraSceneID::Map;
    camPosVecArray = {engine::Vector3{-0.511f, 0.576f, -0.395f}, engine::Vector3{0.277f, 0.476f, -0.35f},
                      engine::Vector3{-0.323f, 0.48f, -1.74f}, engine::Vector3{0.476f, 0.311f, -1.623f}};
    camEulrVecArray = {engine::Vector3{20.268f, 24.734f, 0.0f}, engine::Vector3{15.631f, -13.669f, 0.0f},
                       engine::Vector3{16.341f, 7.657f, 0.0f}, engine::Vector3{8.484f, -15.495f, 0.0f}};
}

StableSceneManager::~StableSceneManager() = default;

StableSceneManager::StableSceneManager(const StableSceneManager&) = default;

// --- Design data ---

std::optional<StableRequestRow> StableSceneManager::RequestRow(const char* section, int firstRowOffset, int level,
                                                               int limit) {
    // Finds the section by name, steps firstRowOffset rows past its start to the first level row,
    // and lets the table choose a row for the level. Columns 1 to 3 give the fewest, the most and
    // the experience. With a limit of 4, cells 6 and 3 are put in order as 3 and 6, then kept as 3
    // and 4 and logged. The result is empty when the table, the section or usable rows are
    // missing, so callers need a fallback.
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    if (activities == nullptr) {
        engine::Debug::LogError(std::string("StableSceneManager: the activities table is not loaded; no ") + section);
        return std::nullopt;
    }
    const int start = activities->GetStartIndexByName(section);
    if (start < 0) {
        return std::nullopt;
    }
    const int first = start + firstRowOffset;
    StableRequestRow row;
    // A throw from the table reads or cell conversions in this block ends as a logged empty
    // result, so a damaged table does not break off the caller.
    try {
        const int end = activities->GetEndIndex(first, 0);
        if (end < first) {
            engine::Debug::LogError(std::string("StableSceneManager: no level rows in ") + section);
            return std::nullopt;
        }
        const int r = activities->GetMaxIndexBetweenStartAndEnd(first, end, 0, level);
        row.fewest = GameGLDDefine::TextToInt(activities->CellOrEmpty(r, 1));
        row.most = GameGLDDefine::TextToInt(activities->CellOrEmpty(r, 2));
        // Negative experience is raised to 0, so a reward cannot take experience away.
        row.xp = std::max(0, GameGLDDefine::TextToInt(activities->CellOrEmpty(r, 3)));
    } catch (...) {
        engine::Debug::LogError(std::string("StableSceneManager: broken level rows in ") + section + " (" +
                                base::ExceptionText(std::current_exception()) + ")");
        return std::nullopt;
    }
    if (row.fewest > row.most) {
        std::swap(row.fewest, row.most);
    }
    const int fewest = std::clamp(row.fewest, 1, limit);
    const int most = std::clamp(row.most, 1, limit);
    // Compared before the values are overwritten, so the log can give what the table asked for.
    if (fewest != row.fewest || most != row.most) {
        engine::Debug::LogError(base::Format("StableSceneManager: {0} asks for {1} to {2}; kept within 1 to {3}",
                                             section, row.fewest, row.most, limit));
    }
    row.fewest = fewest;
    row.most = most;
    return row;
}

int StableSceneManager::PlayerLevel() const {
    // Without a record the player counts as level 1.
    return recordStateModel ? recordStateModel->level() : 1;
}

// Level 0 stands for both a missing BuildingStateManager and a missing entry for the stable;
// CompleteActivity then looks up its row with 0.
int StableSceneManager::StableLevel() const {
    if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        if (const BuildingStateStruct* state = buildings->GetBuildingStateStruct(BuildingType::Stable)) {
            return state->Level;
        }
    }
    return 0;
}

// Every type other than ChangeHorseshoe gets A15, so a third activity would need its own case
// here.
ActivityMission StableSceneManager::StableMission(ActivityType type) {
    return ActivityMission(type == ActivityType::ChangeHorseshoe ? "A12" : "A15",
                           game::GameDDNAMissionTools::ActivityName(type), type);
}

// Reuses the mission made by StartGame while the type matches and builds a new one otherwise. The
// reference points into m_Mission and is invalid once that is replaced, so use it at once and do
// not store it.
ActivityMission& StableSceneManager::Mission(ActivityType type) {
    if (!m_Mission || m_Mission->task().activity != type) {
        m_Mission = std::make_unique<ActivityMission>(StableMission(type));
    }
    return *m_Mission;
}

// --- Scene ---

void StableSceneManager::Start() {
    GameGenericSceneBase::Start();
    // Comes before the coroutines, so the horse and tools are in their start state when the
    // selection appears.
    InitGame();
    StartCoroutine(SetButtonActive(), "SetButtonActive");
    StartCoroutine(CheckShowHandTip(), "CheckShowHandTip");
}

void StableSceneManager::InitGame() {
    // Without a record the tip counts as needed.
    needTip = !recordStateModel || !recordStateModel->HasKey(clevisTipKey);
    if (recordStateModel && recordStateModel->horse0()) {
        if (GameRoleControl* horse = GameRoleControl::CreateRole(*recordStateModel->horse0(), true)) {
            horseRoleControl = engine::Ref<GameRoleControl>(horse);
            engine::Transform* t = horse->transform();
            // Parented first, since the local position and rotation set below are relative to
            // rootTrans.
            t->SetParent(rootTrans.get(), false);
            if (horseAnimController) {
                horse->SetAnimController(horseAnimController.get());
            }
            t->set_localPosition({0.0f, 0.01f, 0.0f});
            t->set_localRotation(engine::Quaternion::identity());
            for (ClothesType type : {ClothesType::Saddle, ClothesType::Bridle, ClothesType::LegWarmers}) {
                horse->RemoveDressData(type);
            }
        }
    } else {
        engine::Debug::LogError("StableSceneManager: the record has no first horse");
    }
    // Both tools start hidden, without animation, and with dragging off, so the selection screen
    // shows neither.
    if (StableClevisDragTool* tool = dragTool.get()) {
        tool->HideUi(true);
        tool->DisableDrag();
    }
    if (WheatStackDragTool* tool = stableDragTool.get()) {
        tool->HideUi(true);
        tool->DisableDrag();
    }
    if (engine::GameObject* shadow = hourseShadow.get()) {
        if (ShadowFollowHorse* follow = shadow->GetComponent<ShadowFollowHorse>()) {
            follow->enableFollow = false;
            // With no horse or no such node followTrans ends up empty; following is switched off
            // at this point either way.
            engine::Transform* bone =
                horseRoleControl
                    ? fw::TransformExtensions::FindNode(horseRoleControl->transform(), "Bip001", true)
                    : nullptr;
            follow->followTrans = engine::Ref<engine::Transform>(bone);
        }
    }
}

engine::Routine StableSceneManager::SetButtonActive() {
    // All buttons are hidden first, so a replay on the way back starts from nothing. Two buttons
    // start growing at 0 and 0.15 s, and the wallet bars follow at about 0.3 s; the wait also runs
    // for an empty reference.
    for (const auto& button : allButton) {
        SetShown(button, false);
    }
    for (const auto& button : allButton) {
        if (engine::GameObject* go = button.get()) {
            go->transform()->set_localScale(engine::Vector3::zero());
            go->SetActive(true);
            stabletween::LocalScale(go->transform(), engine::Vector3::one(), 0.3f, tween::Ease::OutBack);
        }
        co_yield engine::WaitForSeconds{0.15f};
    }
    SlideWalletBars(true);
}

engine::Routine StableSceneManager::SetButtonUnActive() {
    SlideWalletBars(false);
    for (const auto& button : allButton) {
        if (engine::GameObject* go = button.get()) {
            // The callback holds its own Ref because it runs 0.3 s later, when the button may have
            // been destroyed; the test then skips it.
            engine::Ref<engine::GameObject> ref = button;
            stabletween::LocalScale(go->transform(), engine::Vector3::zero(), 0.3f, tween::Ease::InBack, [ref] {
                if (ref) {
                    ref->SetActive(false);
                }
            });
        }
        co_yield engine::WaitForSeconds{0.15f};
    }
    // Reached after the stagger, about 0.3 s with two buttons; until then the map button stays in
    // place.
    SetShown(backToMainsceneButton, false);
    SetShown(backToSelectButton, true);
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->SetUiStatus(false);
    }
}

engine::Routine StableSceneManager::CheckShowHandTip() {
    // The key marks the tip as seen, which limits it to once per record; without a record it is
    // not shown.
    if (!recordStateModel || recordStateModel->HasKey(kStableHandKey)) {
        co_return;
    }
    bool open = false;
    // A substring match, so a mission whose id merely contains N120, such as N1201, also opens the
    // tip.
    for (const MissionData& mission : recordStateModel->missionDatas()) {
        open = open || mission.id.find("N120") != std::string::npos;
    }
    if (!open) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    SetShown(handTip, true);
    // This object lives to the end of the coroutine and so spans the SetData call; keep it above
    // that line.
    const fw::LooseCommit tip("the stable's hand tip was shown; a tutorial step");
    recordStateModel->SetData(kStableHandKey, true);
}

void StableSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    // These strings must equal the button keys set in StableSceneContent.cpp. Names not listed
    // here go to the base class.
    if (buttonName == "horseShoe") {
        StartGame(ActivityType::ChangeHorseshoe);
    } else if (buttonName == "stable") {
        StartGame(ActivityType::CleaningStable);
    } else if (buttonName == "BackToSelect") {
        OnBackButtonClick();
    } else if (buttonName == "TryAgain") {
        // No retry in this scene.
    } else {
        GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
    }
}

void StableSceneManager::OnPopupClose(const std::string& popupKey) {
    // The base handler does not run for this popup; other keys pass through to it.
    if (popupKey == "ComMissionPopup") {
        return;
    }
    GameGenericSceneBase::OnPopupClose(popupKey);
}

void StableSceneManager::StartGame(ActivityType type) {
    // Ignores a second press while the buttons are still shrinking or a game runs; BackToSelcetUI
    // clears the flag.
    if (isStartGame) {
        return;
    }
    sceneComplete = false;
    isStartGame = true;
    activityType = type;
    StartCoroutine(SetButtonUnActive(), "SetButtonUnActive");
    // Replaced even when the last activity had the same type, so each start reports through a new
    // mission. The context is begun before the start is sent.
    m_Mission = std::make_unique<ActivityMission>(StableMission(type));
    m_Mission->BeginContext();
    m_Mission->SendStarted();
    if (type == ActivityType::ChangeHorseshoe) {
        InitChangeHorseShoeGame();
        StartCoroutine(PrepareStartGame(), "PrepareStartGame");
    } else {
        StartCoroutine(InitStableGame(), "InitStableGame");
    }
}

void StableSceneManager::CompleteActivity(ActivityType type) {
    xpReward = 0;
    // Set here so that a later PlayEnd does not report this activity as abandoned.
    sceneComplete = true;
    const bool shoes = type == ActivityType::ChangeHorseshoe;
    // Level rows begin 2 rows into the horseshoe section and 4 into the cleaning one. Without a
    // usable row the reward is 0, yet the timer, the satisfaction point and the mission report
    // still go ahead.
    const std::optional<StableRequestRow> row =
        shoes ? RequestRow(kHorseshoeSection, 2, StableLevel(), StableProgressFile::kHoofCount)
              : RequestRow(kCleaningSection, 4, StableLevel(), StableProgressFile::kSlotCount);
    xpReward = row ? row->xp : 0;
    // The stable's timer and its experience reach the file in one commit.
    std::shared_ptr<GameRecordStateModel> record =
        recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    PlayerAction action("stable", record);
    action.Commit([&] {
        if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
            // The manager joins the action before DoStartMiniGame so that the timer's change falls
            // into this commit; the other way round, the change would be made before it takes
            // part.
            buildings->TakePartIn(action);
            buildings->DoStartMiniGame(type);
        }
        if (xpReward > 0) {
            if (GameGoodsControl* goods = GameGoodsControl::Instance()) {
                goods->SaveRewardData(fw::Pair<std::string, int>{"XP", xpReward});
            } else {
                engine::Debug::LogError(
                    "StableSceneManager: no goods inventory; the experience is not granted");
            }
        }
        return true;
    });
    if (SatisfactionManager* satisfaction = SatisfactionManager::Instance()) {
        satisfaction->DoAddActivityPoint(false);
        satisfaction->SendAddEventDDNA(shoes ? "HorseshoeComplete" : "StableCleaningComplete");
    }
    Mission(type).SendCompleted();
}

engine::Routine StableSceneManager::CoinToFly() {
    // The waits add up to 0.2 + 2 + 1 = 3.2 s before the selection returns. With a reward the
    // satisfaction bar is given a delay of 0.5 + 0.3 = 0.8 s, which leaves time for the flying
    // experience; without one it is 0.3 s.
    float delay = 0.0f;
    if (xpReward > 0) {
        engine::Vector3 from = centerUiTrans ? centerUiTrans->position() : engine::Vector3::zero();
        ComFlyEffectTool::AddEffect("XP", from, xpReward, 0.0f, false, false);
        delay = 0.5f;
    }
    co_yield engine::WaitForSeconds{0.2f};
    if (UISatisfactionControl* bar = UISatisfactionControl::instance()) {
        bar->DoUpdateState(delay + 0.3f);
    }
    co_yield engine::WaitForSeconds{2.0f};
    // Same condition as for the effect above, so the experience bar is sent away just when a
    // reward was shown.
    if (xpReward > 0) {
        if (UiXpControl* xp = UiXpControl::instance()) {
            xp->HideUiAtPosY(0.5f);
        }
    }
    if (UISatisfactionControl* bar = UISatisfactionControl::instance()) {
        bar->HideAtPos(0.5f);
    }
    co_yield engine::WaitForSeconds{1.0f};
    BackToSelcetUI();
}

void StableSceneManager::BackToSelcetUI() {
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->SetUiStatus(true);
    }
    BindClevisTool(false);
    SetShown(backToMainsceneButton, true);
    SetShown(backToSelectButton, false);
    // From here StartGame accepts a press again.
    isStartGame = false;
    // The cleaning activity has its own way back in StableBackToSelect; the steps below undo the
    // horseshoe activity: hand tip, tool, camera and horse pose.
    if (activityType != ActivityType::ChangeHorseshoe) {
        StartCoroutine(StableBackToSelect(), "StableBackToSelect");
        return;
    }
    StartCoroutine(SetButtonActive(), "SetButtonActive");
    MirraHandTipView::handTipHideEvent().Invoke(kHandTipIndex);
    // The plan list leaves together with the tool. If the tool is already hidden, both steps are
    // skipped, so the exit animation is not played a second time.
    if (StableClevisDragTool* tool = dragTool.get(); tool != nullptr && !tool->IsHidden()) {
        tool->HideUi(false);
        PlayAnim(planListAnim, "hideAnim");
    }
    MoveCamera(camDefaultPos, camDefaultEulr, 1.0f);
    if (horseRoleControl) {
        horseRoleControl->PlayAnimState("standby01");
    }
}

// Moving the parent keeps the camera's own local offset. A camera without a parent is moved
// itself, and null means there is no camera.
engine::Transform* StableSceneManager::CameraRig() const {
    engine::Camera* cam = mainCam.get();
    if (cam == nullptr) {
        return nullptr;
    }
    engine::Transform* parent = cam->transform()->parent();
    return parent != nullptr ? parent : cam->transform();
}

void StableSceneManager::MoveCamera(engine::Vector3 position, engine::Vector3 euler, float seconds) {
    engine::Transform* rig = CameraRig();
    if (rig == nullptr) {
        return;
    }
    // Zero or negative seconds set the pose at once; otherwise position and angles are tweened
    // over the same time and arrive together.
    if (seconds <= 0.0f) {
        rig->set_localPosition(position);
        rig->set_localEulerAngles(euler);
        return;
    }
    stabletween::LocalMove(rig, position, seconds, tween::Ease::OutQuad);
    stabletween::LocalRotate(rig, euler, seconds, tween::Ease::OutQuad);
}

// Either target may be null. The text is made visible but its string is not changed, so the caller
// has to write the count.
void StableSceneManager::SetProgress(engine::Image* image, engine::Text* text, float fill) {
    if (image != nullptr) {
        image->set_fillAmount(fill);
    }
    if (text != nullptr) {
        text->gameObject()->SetActive(true);
    }
}

void StableSceneManager::PlayEnd() {
    // An activity that was started and not completed is reported as abandoned; None means there is
    // nothing to report. This and the unbinding of both tools come before the base class ends the
    // scene.
    if (!sceneComplete && activityType != ActivityType::None) {
        Mission(activityType).SendAbandoned();
    }
    if (engine::GameObject* shadow = hourseShadow.get()) {
        engine::Object::Destroy(shadow);
    }
    BindClevisTool(false);
    BindStackTool(false);
    GameGenericSceneBase::PlayEnd();
}

} // namespace game
