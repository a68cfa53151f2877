#include "game/care/StableSceneManager.h"

#include "analytics/GameDDNAMissionTools.h"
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
#include "game/progress/missions/MissionData.h"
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

struct HoofPlacement {
    engine::Vector3 position;
    engine::Vector3 euler;
};

const std::array<HoofPlacement, 4> kHoofPlacements = {{
    {{-0.043f, 0.013f, 0.09f}, {4.849f, -90.12801f, 90.25401f}},
    {{-0.0414f, 0.014f, -0.0909f}, {-4.553f, -90.215f, -89.526f}},
    {{-0.1051f, -0.02f, 0.0342f}, {0.0f, -87.0f, 0.0f}},
    {{-0.1046f, -0.021f, -0.0348f}, {0.0f, -88.4f, 0.0f}},
}};
const engine::Vector3 kClevisScale{0.95f, 1.0f, 0.95f};

const engine::Vector3 kTopDownPos{-2.941f, 4.269f, -0.445f};
const engine::Vector3 kTopDownEulr{57.237f, 90.47501f, 1.6f};
const engine::Vector3 kWalkPos{-3.14f, 1.82f, 0.62f};
const engine::Vector3 kWalkEulr{12.618f, 104.1f, -0.212f};

void StableSceneManagerSetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

void PlayAnim(const engine::Ref<engine::Animation>& animation, const char* state) {
    if (engine::Animation* anim = animation.get()) {
        anim->Play(state);
    }
}

engine::GameObject* ChildObject(engine::GameObject* model, int index) {
    if (model == nullptr || index >= model->transform()->childCount()) {
        return nullptr;
    }
    return model->transform()->GetChild(index)->gameObject();
}

void ShowChild(engine::GameObject* model, int index, bool shown) {
    if (engine::GameObject* child = ChildObject(model, index)) {
        child->SetActive(shown);
    }
}

// The coin, energy and gem bars slide in (true) or out.
void SlideWalletBars(bool in) {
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

StableSceneManager::StableSceneManager(const StableSceneManager& other)
    : GameGenericSceneBase(other), horseAnimController(other.horseAnimController),
      camPosVecArray(other.camPosVecArray), camEulrVecArray(other.camEulrVecArray),
      camDefaultPos(other.camDefaultPos), camDefaultEulr(other.camDefaultEulr), mainCam(other.mainCam),
      rootTrans(other.rootTrans), dragTool(other.dragTool), stableDragTool(other.stableDragTool),
      progressText(other.progressText), progressImage(other.progressImage), planListAnim(other.planListAnim),
      progresStableText(other.progresStableText), progressStableImage(other.progressStableImage),
      planListStableAnim(other.planListStableAnim), allButton(other.allButton),
      backToMainsceneButton(other.backToMainsceneButton), backToSelectButton(other.backToSelectButton),
      centerUiTrans(other.centerUiTrans), whiteImg(other.whiteImg), stackList(other.stackList),
      hourseShadow(other.hourseShadow), handTip(other.handTip) {}

// --- Design data ---

std::optional<StableRequestRow> StableSceneManager::RequestRow(const char* section, int firstRowOffset, int level,
                                                               int limit) {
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
    try {
        const int end = activities->GetEndIndex(first, 0);
        if (end < first) {
            engine::Debug::LogError(std::string("StableSceneManager: no level rows in ") + section);
            return std::nullopt;
        }
        const int r = activities->GetMaxIndexBetweenStartAndEnd(first, end, 0, level);
        row.fewest = GameGLDDefine::TextToInt(activities->CellOrEmpty(r, 1));
        row.most = GameGLDDefine::TextToInt(activities->CellOrEmpty(r, 2));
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
    if (fewest != row.fewest || most != row.most) {
        engine::Debug::LogError(base::Format("StableSceneManager: {0} asks for {1} to {2}; kept within 1 to {3}",
                                             section, row.fewest, row.most, limit));
    }
    row.fewest = fewest;
    row.most = most;
    return row;
}

int StableSceneManager::PlayerLevel() const {
    return recordStateModel ? recordStateModel->level() : 1;
}

int StableSceneManager::StableLevel() const {
    if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        if (const BuildingStateStruct* state = buildings->GetBuildingStateStruct(BuildingType::Stable)) {
            return state->Level;
        }
    }
    return 0;
}

ActivityMission StableSceneManager::StableMission(ActivityType type) {
    return ActivityMission(type == ActivityType::ChangeHorseshoe ? "A12" : "A15",
                           analytics::GameDDNAMissionTools::ActivityName(type), type);
}

ActivityMission& StableSceneManager::Mission(ActivityType type) {
    if (!m_Mission || m_Mission->task().activity != type) {
        m_Mission = std::make_unique<ActivityMission>(StableMission(type));
    }
    return *m_Mission;
}

// --- Scene ---

void StableSceneManager::Start() {
    GameGenericSceneBase::Start();
    InitGame();
    StartCoroutine(SetButtonActive(), "SetButtonActive");
    StartCoroutine(CheckShowHandTip(), "CheckShowHandTip");
}

void StableSceneManager::InitGame() {
    needTip = !recordStateModel || !recordStateModel->HasKey(clevisTipKey);
    if (recordStateModel && recordStateModel->horse0()) {
        if (GameRoleControl* horse = GameRoleControl::CreateRole(*recordStateModel->horse0(), true)) {
            horseRoleControl = engine::Ref<GameRoleControl>(horse);
            engine::Transform* t = horse->transform();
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
            engine::Transform* bone =
                horseRoleControl
                    ? fw::TransformExtensions::FindNode(horseRoleControl->transform(), "Bip001", true)
                    : nullptr;
            follow->followTrans = engine::Ref<engine::Transform>(bone);
        }
    }
}

engine::Routine StableSceneManager::SetButtonActive() {
    for (const auto& button : allButton) {
        StableSceneManagerSetShown(button, false);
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
            engine::Ref<engine::GameObject> ref = button;
            stabletween::LocalScale(go->transform(), engine::Vector3::zero(), 0.3f, tween::Ease::InBack, [ref] {
                if (ref) {
                    ref->SetActive(false);
                }
            });
        }
        co_yield engine::WaitForSeconds{0.15f};
    }
    StableSceneManagerSetShown(backToMainsceneButton, false);
    StableSceneManagerSetShown(backToSelectButton, true);
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->SetUiStatus(false);
    }
}

engine::Routine StableSceneManager::CheckShowHandTip() {
    if (!recordStateModel || recordStateModel->HasKey(kStableHandKey)) {
        co_return;
    }
    bool open = false;
    for (const MissionData& mission : recordStateModel->missionDatas()) {
        open = open || mission.id.find("N120") != std::string::npos;
    }
    if (!open) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    StableSceneManagerSetShown(handTip, true);
    recordStateModel->SetData(kStableHandKey, true);
}

void StableSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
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
    if (popupKey == "ComMissionPopup") {
        return;
    }
    GameGenericSceneBase::OnPopupClose(popupKey);
}

void StableSceneManager::StartGame(ActivityType type) {
    if (isStartGame) {
        return;
    }
    sceneComplete = false;
    isStartGame = true;
    activityType = type;
    StartCoroutine(SetButtonUnActive(), "SetButtonUnActive");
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
    sceneComplete = true;
    if (auto buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>()) {
        buildings->DoStartMiniGame(type);
    }
    const bool shoes = type == ActivityType::ChangeHorseshoe;
    const std::optional<StableRequestRow> row =
        shoes ? RequestRow(kHorseshoeSection, 2, StableLevel(), StableProgressFile::kHoofCount)
              : RequestRow(kCleaningSection, 4, StableLevel(), StableProgressFile::kSlotCount);
    xpReward = row ? row->xp : 0;
    if (xpReward > 0) {
        if (UiXpControl* xp = UiXpControl::instance()) {
            xp->AddValueForSave(xpReward);
        } else {
            engine::Debug::LogError("StableSceneManager: no experience bar; the reward is not granted");
        }
    }
    if (SatisfactionManager* satisfaction = SatisfactionManager::Instance()) {
        satisfaction->DoAddActivityPoint(false);
        satisfaction->SendAddEventDDNA(shoes ? "HorseshoeComplete" : "StableCleaningComplete");
    }
    Mission(type).SendCompleted();
}

engine::Routine StableSceneManager::CoinToFly() {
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
    StableSceneManagerSetShown(backToMainsceneButton, true);
    StableSceneManagerSetShown(backToSelectButton, false);
    isStartGame = false;
    if (activityType != ActivityType::ChangeHorseshoe) {
        StartCoroutine(StableBackToSelect(), "StableBackToSelect");
        return;
    }
    StartCoroutine(SetButtonActive(), "SetButtonActive");
    MirraHandTipView::handTipHideEvent().Invoke(kHandTipIndex);
    if (StableClevisDragTool* tool = dragTool.get(); tool != nullptr && !tool->IsHidden()) {
        tool->HideUi(false);
        PlayAnim(planListAnim, "hideAnim");
    }
    MoveCamera(camDefaultPos, camDefaultEulr, 1.0f);
    if (horseRoleControl) {
        horseRoleControl->PlayAnimState("standby01");
    }
}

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
    if (seconds <= 0.0f) {
        rig->set_localPosition(position);
        rig->set_localEulerAngles(euler);
        return;
    }
    stabletween::LocalMove(rig, position, seconds, tween::Ease::OutQuad);
    stabletween::LocalRotate(rig, euler, seconds, tween::Ease::OutQuad);
}

void StableSceneManager::SetProgress(engine::Image* image, engine::Text* text, float fill) {
    if (image != nullptr) {
        image->set_fillAmount(fill);
    }
    if (text != nullptr) {
        text->gameObject()->SetActive(true);
    }
}

void StableSceneManager::PlayEnd() {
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

// --- Horseshoes ---

void StableSceneManager::InitChangeHorseShoeGame() {
    std::optional<StableHorseShoesProgress> stored = StableProgressFile::LoadHorseShoes();
    if (!stored || stored->requireList.empty()) {
        const std::optional<StableRequestRow> row =
            RequestRow(kHorseshoeSection, 2, PlayerLevel(), StableProgressFile::kHoofCount);
        const int n = row ? engine::Random::Range(row->fewest, row->most + 1) : StableProgressFile::kHoofCount;
        std::vector<int> hooves = {0, 1, 2, 3};
        for (int i = 0; i < StableProgressFile::kHoofCount - n; ++i) {
            hooves.erase(hooves.begin() + engine::Random::Range(0, static_cast<int>(hooves.size())));
        }
        stored = StableHorseShoesProgress{hooves, {}};
        horseShoesDic[requireKey] = stored->requireList;
        horseShoesDic[fixedKey] = stored->fixedList;
        SaveProgress();
    } else {
        horseShoesDic[requireKey] = stored->requireList;
        horseShoesDic[fixedKey] = stored->fixedList;
    }
    SetProgress(progressImage.get(), progressText.get(), 0.0f);
    UpdateProgressUi();
    InitBrokenClevis();
}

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
        const bool worn = std::find(require.begin(), require.end(), hoof) != require.end();
        ShowChild(clevis, 0, worn);
        ShowChild(clevis, 1, !worn);
        ShowChild(clevis, 2, false);
        clevisModes[static_cast<std::size_t>(hoof)] = engine::Ref<engine::GameObject>(clevis);
    }
}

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
    if (StableClevisDragTool* tool = dragTool.get()) {
        tool->set_enableChecking(false);
        tool->EnableDrag();
    }
    engine::WaitUntil pressed{[this] { return startGame; }};
    co_yield std::move(pressed);
    const int hoof = RequireList().front();
    MoveCamera(camPosVecArray[static_cast<std::size_t>(hoof)], camEulrVecArray[static_cast<std::size_t>(hoof)], 1.0f);
    co_yield engine::WaitForSeconds{1.0f};
    if (horseRoleControl) {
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

void StableSceneManager::OnClevisDragWorkEvent() { StartCoroutine(ProcessDragWorkEffect(), "ProcessDragWorkEffect"); }

engine::Routine StableSceneManager::ProcessDragWorkEffect() {
    if (StableClevisDragTool* tool = dragTool.get()) {
        tool->DisableDrag();
        tool->set_enableChecking(false);
    }
    startGame = false;
    if (RequireList().empty()) {
        co_return;
    }
    const int hoof = RequireList().front();
    engine::GameObject* model = clevisModes[static_cast<std::size_t>(hoof)].get();
    ShowChild(model, 0, false);
    ShowChild(model, 1, true);
    ShowChild(model, 2, false);
    RequireList().erase(RequireList().begin());
    FixedList().push_back(hoof);
    UpdateProgressUi();
    SaveProgress();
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

void StableSceneManager::UpdateProgressUi() {
    if (engine::Text* text = progressText.get()) {
        text->set_text(base::Format("{0}", static_cast<int>(RequireList().size())));
    }
}

void StableSceneManager::SaveProgress() {
    StableProgressFile::SaveHorseShoes(StableHorseShoesProgress{RequireList(), FixedList()});
}

void StableSceneManager::ProcessReward() { CompleteActivity(ActivityType::ChangeHorseshoe); }

// --- Wheat packs ---

engine::Routine StableSceneManager::InitStableGame() {
    co_yield engine::WaitForSeconds{0.5f};
    StableSceneManagerSetShown(handTip, false);
    BindStackTool(true);
    if (WheatStackDragTool* tool = stableDragTool.get()) {
        tool->ShowUi(false);
        tool->EnableDrag();
    }
    PlayAnim(planListStableAnim, "FeedListAnimation");
    stabletween::Alpha(whiteImg.get(), 1.0f, 0.2f);
    co_yield engine::WaitForSeconds{0.2f};
    if (engine::Camera* cam = mainCam.get()) {
        cam->set_fieldOfView(50.0f);
        cam->set_nearClipPlane(0.5f);
    }
    SetItemData();
    if (horseRoleControl) {
        horseRoleControl->gameObject()->SetActive(false);
    }
    StableSceneManagerSetShown(hourseShadow, false);
    MoveCamera(kTopDownPos, kTopDownEulr, 0.0f);
    co_yield engine::WaitForSeconds{0.1f};
    stabletween::Alpha(whiteImg.get(), 0.0f, 0.2f);
}

void StableSceneManager::SetItemData() {
    std::optional<std::vector<int>> stored = StableProgressFile::LoadStack();
    if (!stored || stored->empty()) {
        const std::optional<StableRequestRow> row =
            RequestRow(kCleaningSection, 4, PlayerLevel(), StableProgressFile::kSlotCount);
        const int n = row ? engine::Random::Range(row->fewest, row->most + 1) : 1;
        stackIndexList.clear();
        // n is at most the slot count, so every draw finds a free slot in the end.
        while (static_cast<int>(stackIndexList.size()) < n) {
            const int index = engine::Random::Range(0, StableProgressFile::kSlotCount);
            if (std::find(stackIndexList.begin(), stackIndexList.end(), index) == stackIndexList.end()) {
                stackIndexList.push_back(index);
            }
        }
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
        slot->isNUll = std::find(stackIndexList.begin(), stackIndexList.end(), slot->index) != stackIndexList.end();
        slot->SetMeshVisible(!slot->isNUll);
    }
    if (engine::Text* text = progresStableText.get()) {
        text->set_text(std::to_string(stackIndexList.size()));
    }
    maxIndex = static_cast<int>(stackList.size()) + StackItemControl::kBaseQueue;
}

void StableSceneManager::SaveStackProgress() { StableProgressFile::SaveStack(stackIndexList); }

void StableSceneManager::OnStackDragWorkEvent(StackItemControl* slot) {
    if (slot == nullptr || !slot->isNUll) {
        return;
    }
    slot->isNUll = false;
    StartCoroutine(PlayStackItemEffect(engine::Ref<StackItemControl>(slot)), "PlayStackItemEffect");
    stackIndexList.erase(std::remove(stackIndexList.begin(), stackIndexList.end(), slot->index),
                         stackIndexList.end());
    if (engine::Text* text = progresStableText.get()) {
        text->set_text(std::to_string(stackIndexList.size()));
    }
    SaveStackProgress();
    if (stackIndexList.empty()) {
        if (engine::Text* text = progresStableText.get()) {
            text->gameObject()->SetActive(false);
        }
        stabletween::RefillFromEmpty(progressStableImage.get(), 0.6f);
        StartCoroutine(StackProcessReward(), "StackProcessReward");
    }
}

engine::Routine StableSceneManager::PlayStackItemEffect(engine::Ref<StackItemControl> item) {
    co_yield engine::WaitForSeconds{0.5f};
    if (!item) {
        co_return;
    }
    item->SetDrawOrder(maxIndex);
    maxIndex += 1;
    engine::Transform* t = item->transform();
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
    item->SetMeshVisible(true);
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
    CompleteActivity(ActivityType::CleaningStable);
    PlayAnim(planListStableAnim, "hideAnim");
    if (WheatStackDragTool* tool = stableDragTool.get()) {
        tool->HideUi(false);
    }
    co_yield engine::WaitForSeconds{0.5f};
    StableSceneManagerSetShown(hourseShadow, true);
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
            slot->isNUll = false;
            slot->SetMeshVisible(true);
        }
    }
    MoveCamera(camDefaultPos, camDefaultEulr, 0.0f);
    co_yield engine::WaitForSeconds{0.1f};
    stabletween::Alpha(whiteImg.get(), 0.0f, 0.2f);
    co_yield engine::WaitForSeconds{0.5f};
    StartCoroutine(SetButtonActive(), "SetButtonActive");
}

} // namespace game
