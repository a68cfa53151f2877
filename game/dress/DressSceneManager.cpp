#include "game/dress/DressSceneManager.h"

#include "analytics/GameDDNAManager.h"
#include "analytics/GameDDNAShopEnterData.h"
#include "analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/care/StableTweens.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressNeedSkillPanel.h"
#include "game/dress/DressObjectTool.h"
#include "game/dress/DressSceneContent.h"
#include "game/dress/DressUIControl.h"
#include "game/dress/GameDressStateModel.h"
#include "game/map/GameBuildingModelCreator.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/profile/ComSkillPopup.h"
#include "game/store/offers/ProRidingSuitPackPopup.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiDragOperationControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Ease.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraFingerGestureSignals.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::DressSceneManager)

namespace game {

namespace {

constexpr const char* kDressLog = "DressSceneManager->";

int DressStyleOf(const std::vector<std::string>& ids) {
    int sum = 0;
    for (const std::string& id : ids) {
        if (ClothesDataPtr item = GameAssetsControl::getClothData(id)) {
            sum += item->style;
        }
    }
    return sum;
}

int DressPlayerLevel() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->level() : 1;
}

} // namespace

DressSceneManager::DressSceneManager(const DressSceneManager& other)
    : GameGenericSceneBase(other), editorRoleType(other.editorRoleType), girlClothTypes(other.girlClothTypes),
      horseClothTypes(other.horseClothTypes), useBasicClothes(other.useBasicClothes),
      rotateSpeed(other.rotateSpeed), pinchSpeed(other.pinchSpeed) {}

DressSceneManager::CameraPose DressSceneManager::PoseFor(ClothesType type, bool horse) {
    const CameraPose girlDefault{1.0f, {-1.146f, 1.195f, 0.552f}, {12.57798f, 127.6301f, 1.436848f},
                                 {-2.17f, 1.413f, 1.056f}, {10.7f, 128.0f, 3.0f}, -63.0f};
    const CameraPose saddle{1.0f, {-2.12399f, 1.518f, -1.134078f}, {9.1f, 94.56901f, 0.0f},
                            {-3.25264f, 1.696f, -1.331862f}, {9.1f, 94.56901f, 0.0f}, -18.0f};
    CameraPose pose;
    switch (type) {
    case ClothesType::Shoes:
        pose = girlDefault;
        pose.startPercent = 0.0f;
        pose.nearPos = {-0.944f, 0.526f, 0.458f};
        pose.nearEulr = {16.40656f, 128.2371f, 1.485706f};
        return pose;
    case ClothesType::Hair:
        if (horse) {
            return {0.0f, {-2.398f, 1.508f, -1.756f}, {1.764f, 87.732f, 0.378f},
                    {-3.261f, 1.529f, -1.715f}, {7.034f, 87.732f, 0.381f}, -135.0f};
        }
        [[fallthrough]];
    case ClothesType::HeadGear:
        pose = girlDefault;
        pose.startPercent = 0.0f;
        pose.nearPos = {-0.79f, 1.438f, 0.443f};
        pose.nearEulr = {1.105652f, 127.8449f, 1.425463f};
        return pose;
    case ClothesType::Saddle:
        return saddle;
    case ClothesType::Bridle:
        pose = saddle;
        pose.startPercent = 0.0f;
        pose.nearPos = {-1.774223f, 1.78f, -0.6916203f};
        return pose;
    case ClothesType::LegWarmers:
    case ClothesType::Clevis:
        pose = saddle;
        pose.startPercent = 0.0f;
        pose.nearPos = {-1.480825f, 0.672f, -1.109254f};
        return pose;
    default:
        return girlDefault;
    }
}

DressSceneManager::StyleReadout DressSceneManager::ComputeStyle(const std::vector<std::string>& savedGirl,
                                                                const std::vector<std::string>& savedHorse,
                                                                const std::vector<ClothesDataPtr>& wornNow,
                                                                bool dressingHorse) {
    StyleReadout out;
    out.saved = DressStyleOf(savedGirl) + DressStyleOf(savedHorse);
    int worn = 0;
    for (const ClothesDataPtr& item : wornNow) {
        worn += item ? item->style : 0;
    }
    out.current = worn + DressStyleOf(dressingHorse ? savedGirl : savedHorse);
    out.markerShown = out.saved != out.current;
    out.addText = out.markerShown ? base::Format("{0}", out.current) : std::string();
    out.lower = out.current < out.saved;
    return out;
}

std::vector<ClothesDataPtr> DressSceneManager::ListedItems(ClothesType type, const std::string& key) {
    std::vector<ClothesDataPtr> items;
    const auto& byType = GameAssetsControl::clothDic();
    auto found = byType.find(type);
    if (found == byType.end()) {
        return items;
    }
    for (const ClothesDataPtr& item : found->second) {
        if (item && item->showStatus >= 1 &&
            std::find(item->roleList.begin(), item->roleList.end(), key) != item->roleList.end()) {
            items.push_back(item);
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const ClothesDataPtr& a, const ClothesDataPtr& b) { return a->level < b->level; });
    return items;
}

ClothesDataPtr DressSceneManager::MatchingTail(const ClothesData& mane) {
    std::string id = mane.id;
    const std::size_t at = id.find("hair");
    if (at == std::string::npos) {
        return nullptr;
    }
    id.replace(at, 4, "tail");
    return GameAssetsControl::getClothData(id);
}

void DressSceneManager::TakeOffTrial(GameRoleControl& role, const ClothesDataPtr& item) {
    if (!item) {
        return;
    }
    const bool hasDefault = std::any_of(role.selfRoleData.defaultCloths.begin(), role.selfRoleData.defaultCloths.end(),
                                        [&item](const std::string& id) {
                                            ClothesDataPtr c = GameAssetsControl::getClothData(id);
                                            return c && c->type == item->type;
                                        });
    if (hasDefault) {
        role.TakeOffClothesWithDefault(item);
    } else {
        role.TakeOffClothesWithRecord(item);
    }
}

int DressSceneManager::NextPose(int previous, float random01) {
    // Three choices besides the previous pose (four when there is none).
    const int choices = previous >= 0 && previous <= 3 ? 3 : 4;
    int pick = std::min(static_cast<int>(random01 * static_cast<float>(choices)), choices - 1);
    if (choices == 3 && pick >= previous) {
        ++pick;
    }
    return pick;
}

bool DressSceneManager::IsHorse() const {
    auto global = GlobalData();
    return global ? global->curActivityType == ActivityType::DressHorse : editorRoleType == ActivityType::DressHorse;
}

// --- Life cycle ---

void DressSceneManager::Start() {
    if (!categoryGrid) {
        // The content may have woken before this manager could be found (a scene builder's order).
        if (auto* content = engine::Object::FindObjectOfType<DressSceneContent>(true)) {
            DressSceneContent::Build(content->gameObject(), this);
        }
    }
    dressStateModel = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    levelInfoManager = studio::MirraRoot::TryGetInstance<LevelInfoManager>();
    if (BackSceneID == studio::MirraSceneID::None) {
        BackSceneID = studio::MirraSceneID::Map;
    }
    GameGenericSceneBase::Start();
    mainCam = engine::Ref<engine::Camera>(engine::Camera::main());
    tipStep = recordStateModel && recordStateModel->HasKey(kTipKey) ? 10 : 0;
    StartCoroutine(StartRoutine(), "DressStart");
}

ActivityMission DressSceneManager::VisitMission() const {
    const bool horse = IsHorse();
    ActivityMission visit(horse ? "A8" : "A7", horse ? "DressHorse" : "DressGirl",
                          horse ? ActivityType::DressHorse : ActivityType::DressGirl);
    visit.task().missionType = MissionType::EnterScene;
    visit.task().buildingType = horse ? BuildingType::HorseHouse : BuildingType::RiderHouse;
    return visit;
}

engine::Routine DressSceneManager::StartRoutine() {
    auto global = GlobalData();
    if (global && global->curActivityType != ActivityType::DressGirl &&
        global->curActivityType != ActivityType::DressHorse) {
        global->curActivityType = editorRoleType;
    }
    const bool horse = IsHorse();
    if (GameBuildingModelCreator* creator = buildingCreator.get()) {
        creator->m_InternalBuild = horse ? BuildingType::HorseHouse : BuildingType::RiderHouse;
        creator->m_UseEnvironment = horse;
        if (creator->gameObject()->activeSelf()) {
            creator->Init();
        } else {
            creator->gameObject()->SetActive(true);
        }
    }
    for (auto* button : {girlListBtn.get(), horseListBtn.get()}) {
        if (button != nullptr) {
            button->SetActive(false);
        }
    }
    ActivityMission visit = VisitMission();
    visit.SendStarted();
    TaskData buyTask;
    buyTask.missionType = horse ? MissionType::BuyHorseClothes : MissionType::BuyGirlClothes;
    if (analytics::GameDDNAManager* ddna = analytics::GameDDNAManager::Instance()) {
        ddna->set_curTask(&buyTask);
    }
    visit.SetFreePlay();

    std::optional<RoleData>* data = nullptr;
    if (recordStateModel) {
        data = horse ? &recordStateModel->horse0() : &recordStateModel->girl0();
    }
    if (engine::Camera* cam = mainCam.get()) {
        cam->set_fieldOfView(45.0f);
        engine::Transform* t = cam->transform();
        t->set_localPosition(horse ? engine::Vector3{-3.25264f, 1.696f, -1.331862f} : engine::Vector3{-2.17f, 1.413f, 1.056f});
        t->set_localEulerAngles(horse ? engine::Vector3{9.1f, 94.56901f, 0.0f} : engine::Vector3{10.7f, 128.0f, 3.0f});
    }
    if (engine::Transform* root = roleRoot.get(); root != nullptr && horse) {
        root->set_localPosition({0.3101802f, 0.055f, -0.9663793f});
        root->set_localEulerAngles({0.0f, -12.141f, 0.0f});
    }
    if (engine::Transform* scenery = sceneRoot.get(); scenery != nullptr && !horse) {
        scenery->set_localPosition(engine::Vector3::zero());
        scenery->set_localEulerAngles(engine::Vector3::zero());
    }
    if (data != nullptr && data->has_value()) {
        if (GameRoleControl* role = GameRoleControl::CreateRole(**data, true)) {
            curRoleControl = engine::Ref<GameRoleControl>(role);
            engine::Transform* t = role->transform();
            t->SetParent(roleRoot.get(), false);
            t->set_localPosition(engine::Vector3::zero());
            t->set_localEulerAngles({0.0f, horse ? -18.0f : -63.0f, 0.0f});
            const char* controller = horse ? "Animator/horsePoseAnim_Dress" : "Animator/girlPoseAnim";
            if (auto* c = engine::Resources::Load<engine::RuntimeAnimatorController>(controller)) {
                role->SetAnimController(c);
            }
        }
    } else {
        engine::Debug::LogError(std::string(kDressLog) + "StartRoutine: the game record has no " +
                                (horse ? "horse" : "rider") + "; nothing to dress");
    }
    InitSkillRequirement();
    RefreshStyle();
    CreateCategoryUis();

    engine::Ref<DressSceneManager> self(this);
    _takeOnSub = GameRoleControl::takeOnClothEvent().SubscribeScoped([self](GameRoleControl* role, ClothesDataPtr c) {
        if (DressSceneManager* scene = self.get()) {
            scene->OnTakeOnClothEvent(role, std::move(c));
        }
    });
    _saveSub = GameRoleControl::saveClothEvent().SubscribeScoped([self] {
        if (DressSceneManager* scene = self.get()) {
            scene->OnSaveClothesEvent();
        }
    });
    if (auto pinch = studio::MirraRoot::TryGetInstance<studio::PinchGestureSignal>()) {
        _pinchListener = pinch->AddListener([self](const gestures::PinchGesture& gesture) {
            if (DressSceneManager* scene = self.get()) {
                scene->ProcessPinch(gesture.Delta, engine::Time::deltaTime());
            }
        });
    }
    if (ComUiDragOperationControl* drag = uiDragControl.get()) {
        _dragSub = drag->dragEvent.SubscribeScoped([self](int phase, engine::PointerEventData& data) {
            if (DressSceneManager* scene = self.get(); scene != nullptr && phase == ComUiDragOperationControl::kDrag) {
                scene->ProcessDragUi(data.delta().x, engine::Time::deltaTime());
            }
        });
    }
    if (global) {
        _flyListener = global->flyStoreClothesSignal.AddListener(
            [self](studio::MirraSceneID id, std::map<ClothesType, engine::Ref<engine::GameObject>> clothes) {
                if (DressSceneManager* scene = self.get()) {
                    scene->OnFlyClothes(id, clothes);
                }
            });
    }
    co_yield nullptr;
    if (GameRoleControl* role = curRoleControl.get()) {
        role->PlayAnimState("idle");
    }
    roleAnimTime = engine::Time::time() + static_cast<float>(engine::Random::Range(5, 10));
    started = true;
    StartCoroutine(WaitForStory(), "DressStory");
}

void DressSceneManager::AddListeners() { GameGenericSceneBase::AddListeners(); }

void DressSceneManager::RemoveListeners() {
    _takeOnSub = {};
    _saveSub = {};
    _dragSub = {};
    if (_pinchListener != 0) {
        if (auto pinch = studio::MirraRoot::TryGetInstance<studio::PinchGestureSignal>()) {
            pinch->RemoveListener(_pinchListener);
        }
        _pinchListener = 0;
    }
    if (_flyListener != 0) {
        if (auto global = GlobalData()) {
            global->flyStoreClothesSignal.RemoveListener(_flyListener);
        }
        _flyListener = 0;
    }
    GameGenericSceneBase::RemoveListeners();
}

void DressSceneManager::PlayEnd() {
    if (auto global = GlobalData()) {
        global->UpdateRoleSkillPoints(RoleType::Girl_0);
        global->UpdateRoleSkillPoints(RoleType::Horse_0);
    }
    if (recordStateModel) {
        recordStateModel->SetData(kTipKey, 1);
    }
    ActivityMission visit = VisitMission();
    visit.SendCompleted();
    GameGenericSceneBase::PlayEnd();
}

void DressSceneManager::Update() {
    if (curRoleControl) {
        if (started && engine::Time::time() >= roleAnimTime) {
            if (engine::Random::value() < 0.35f) {
                PlayPoseAnim();
            }
            roleAnimTime = engine::Time::time() + static_cast<float>(engine::Random::Range(5, 10));
        }
        if (shouldUpdateStyle > -1) {
            --shouldUpdateStyle;
        }
        if (shouldUpdateStyle == 0) {
            RefreshStyle();
        }
    }
    CenterStep();
    if (fw::BuildSettings::IsDevelopmentBuild()) {
        if (GameRoleControl* role = curRoleControl.get()) {
            if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
                role->SetSaddleRiderOn();
            }
            if (engine::Input::GetKeyDown(engine::KeyCode::Y)) {
                role->SetSaddleRiderOff();
            }
            if (engine::Input::GetKeyDown(engine::KeyCode::U)) {
                engine::Debug::Log(std::string(kDressLog) + "debug pose");
                PlayPoseAnim();
            }
        }
    }
}

// --- Buttons and leaving ---

void DressSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName == "BackBtn" || buttonName == "CompleteBtn" || buttonName == "StartBtn") {
        CheckNeedPayClothes(buttonName);
        return;
    }
    if (buttonName == "DressListBtn") {
        if (GameRoleControl* role = curRoleControl.get()) {
            ComSkillPopup::Create({role});
        }
        return;
    }
    GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

bool DressSceneManager::OnBackButtonPress() {
    CheckNeedPayClothes("BackBtn");
    return true;
}

void DressSceneManager::CheckNeedPayClothes(const std::string& buttonName) {
    ZoomToFar();
    GameRoleControl* role = curRoleControl.get();
    DressUIControl::UnpaidClothes unpaid;
    if (role != nullptr) {
        unpaid = DressUIControl::CollectUnpaid(*role, DressPlayerLevel(), dressStateModel.get());
    }
    if (unpaid.coins <= 0 && unpaid.gems <= 0) {
        ApplyPayResult(DressNeedPayPopup::NothingToPay, buttonName, {});
        return;
    }
    DressNeedPayPopup* popup = DressNeedPayPopup::Create(unpaid.items, unpaid.coins, unpaid.gems);
    if (popup == nullptr) {
        engine::Debug::LogError(std::string(kDressLog) + "CheckNeedPayClothes: the unpaid-clothes popup cannot open; " +
                                "the player stays with the trial items");
        return;
    }
    engine::Ref<DressSceneManager> self(this);
    std::vector<ClothesDataPtr> items = unpaid.items;
    popup->closeAc.push_back([self, buttonName, items](int code) {
        if (DressSceneManager* scene = self.get()) {
            scene->ApplyPayResult(code, buttonName, items);
        }
    });
}

void DressSceneManager::ApplyPayResult(int code, const std::string& buttonName,
                                       const std::vector<ClothesDataPtr>& unpaid) {
    GameRoleControl* role = curRoleControl.get();
    switch (code) {
    case DressNeedPayPopup::Remove:
        haveTakeOffCloth = true;
        if (role != nullptr) {
            for (const ClothesDataPtr& item : unpaid) {
                TakeOffTrial(*role, item);
            }
            role->PlayAnimState("idle");
        }
        UpdateSkillUis();
        UpdateItemSelect();
        if (role != nullptr) {
            role->SaveRoleCloth();
        }
        if (buttonName == "BackBtn") {
            EnterNewScene(buttonName);
        }
        break;
    case DressNeedPayPopup::Buy: {
        waitfoSpecialLogic = true;
        const bool horse = IsHorse();
        UiMissionControl* missions = UiMissionControl::instance();
        std::vector<ClothesDataPtr> paid;
        for (const ClothesDataPtr& item : unpaid) {
            const bool ownedBefore = dressStateModel && dressStateModel->IsItemPurchased(item->id);
            if (dressStateModel) {
                dressStateModel->PurchaseItem(item->id);
            }
            if (missions != nullptr) {
                missions->CompleteDressMission(horse ? MissionType::BuyHorseClothes : MissionType::BuyGirlClothes,
                                               *item);
            }
            DressItemBtn::CompleteDressMission(*item);
            if (!ownedBefore) {
                paid.push_back(item);
            }
        }
        if (!paid.empty()) {
            analytics::Products received;
            analytics::Products spent;
            int coins = 0;
            int gems = 0;
            for (const ClothesDataPtr& item : paid) {
                SuitPackTool::BuyNewCloth(*item, false);
                received.AddClothData(*item, !item->specialOfferTag.empty() && SuitPackTool::PackEnable(item->specialOfferTag));
                // Coins when the item has a coin price, else gems: what the popup charged.
                coins += item->coin >= 1 ? item->coin : 0;
                gems += item->coin >= 1 ? 0 : item->diamond;
            }
            if (coins > 0) {
                spent.AddVirtualCurrency("Coin", coins);
            }
            if (gems > 0) {
                spent.AddVirtualCurrency("Gem", gems);
            }
            ActivityMission visit = VisitMission();
            visit.SetFreePlay();
            analytics::GameDDNATransactionData::LunchDDNA(&received, &spent, false);
        }
        if (role != nullptr) {
            role->SaveRoleCloth();
        }
        bool effect = false;
        for (const auto& button : allItemBtns) {
            if (DressItemBtn* b = button.get(); b != nullptr && b->selfData &&
                std::any_of(unpaid.begin(), unpaid.end(), [b](const ClothesDataPtr& c) { return c->id == b->selfData->id; })) {
                b->PlayBuyEffect();
                effect = true;
            }
        }
        const std::string offer = PickOutfitOffer(paid, engine::Random::value());
        if (!offer.empty()) {
            if (recordStateModel) {
                recordStateModel->SetData(offer, 1);
            }
            waitfoSpecialLogic = false;
            StartCoroutine(OutfitOffer(offer), "DressOutfitOffer");
        } else {
            StartCoroutine(DelayedLeave(effect ? 1.0f : 0.8f, buttonName), "DressDelayedLeave");
        }
        break;
    }
    case DressNeedPayPopup::NothingToPay:
        EnterNewScene(buttonName);
        break;
    default:
        break;
    }
    UpdateStyles();
}

engine::Routine DressSceneManager::DelayedLeave(float seconds, std::string buttonName) {
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    co_yield engine::WaitForSeconds{seconds};
    hold.Release();
    EnterNewScene(buttonName);
    waitfoSpecialLogic = false;
}

std::string DressSceneManager::PickOutfitOffer(const std::vector<ClothesDataPtr>& paid, float random01) const {
    std::vector<std::string> candidates;
    for (const ClothesDataPtr& item : paid) {
        const std::string& tag = item->specialOfferTag;
        if (tag.empty() || std::find(candidates.begin(), candidates.end(), tag) != candidates.end() ||
            (recordStateModel && recordStateModel->HasKey(tag)) || SuitPackTool::UnownedClothes(tag).empty()) {
            continue;
        }
        candidates.push_back(tag);
    }
    if (candidates.empty()) {
        return {};
    }
    const auto pick = std::min(static_cast<std::size_t>(random01 * static_cast<float>(candidates.size())),
                               candidates.size() - 1);
    return candidates[pick];
}

engine::Routine DressSceneManager::OutfitOffer(std::string tag) {
    co_yield engine::WaitForSeconds{0.5f};
    engine::Ref<ComPopupBase> offer;
    if (!SuitPackTool::UnownedClothes(tag).empty()) {
        analytics::GameDDNAShopEnterData::EnterStarterPackPopup(tag);
        offer = engine::Ref<ComPopupBase>(ProRidingSuitPackPopup::Open(tag));
    }
    while (offer && !offer->isClosed()) {
        co_yield nullptr;
    }
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    co_yield engine::WaitForSeconds{1.0f};
    for (;;) {
        ComPopupManager* popups = ComPopupManager::Instance();
        const bool grey = tempGrayBg && tempGrayBg->activeSelf();
        if (!grey && !(popups != nullptr && popups->hasPopup())) {
            break;
        }
        co_yield nullptr;
    }
    hold.Release();
    // Whatever button started the leave, the offer's end leaves as the back button does.
    EnterNewScene("BackBtn");
}

void DressSceneManager::OnFlyClothes(studio::MirraSceneID sceneId,
                                     const std::map<ClothesType, engine::Ref<engine::GameObject>>& clothes) {
    if (sceneId != studio::MirraSceneID::Dress) {
        return;
    }
    appearFlyAmount = 0;
    totoalFlyAmount = 0;
    readyFlyClothes = 100;
    int index = 0;
    for (const auto& [type, item] : clothes) {
        (void)type;
        ++totoalFlyAmount;
        StartCoroutine(FlyCloth(item, 0.3f * static_cast<float>(index++)), "DressFlyCloth");
    }
    readyFlyClothes = index;
}

engine::Routine DressSceneManager::FlyCloth(engine::Ref<engine::GameObject> item, float delay) {
    if (engine::GameObject* grey = tempGrayBg.get(); grey != nullptr && !grey->activeSelf()) {
        _flyHold = studio::MirraMainController::HoldTouch();
        grey->SetActive(true);
        if (grey->transform()->childCount() > 0) {
            engine::Transform* panel = grey->transform()->GetChild(0);
            panel->set_localScale(engine::Vector3::zero());
            stabletween::LocalScale(panel, engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
        }
    }
    co_yield engine::WaitForSeconds{delay + 0.5f};
    studio::MirraAudio::PlaySound("store_tap_item");
    if (engine::GameObject* object = item.get()) {
        if (auto* particles = object->GetComponentInChildren<engine::ParticleSystem>()) {
            particles->Play();
        }
        stabletween::LocalScale(object->transform(), engine::Vector3::one(), 0.25f, tween::Ease::OutBack);
    }
    co_yield engine::WaitForSeconds{0.25f};
    ++appearFlyAmount;
    while (appearFlyAmount < readyFlyClothes) {
        co_yield nullptr;
    }
    co_yield engine::WaitForSeconds{1.0f + delay};
    if (engine::GameObject* object = item.get()) {
        stabletween::LocalScale(object->transform(), engine::Vector3::zero(), 0.5f, tween::Ease::InBack);
    }
    co_yield engine::WaitForSeconds{0.5f};
    if (engine::GameObject* object = item.get()) {
        engine::Object::Destroy(object);
    }
    if (--totoalFlyAmount <= 0) {
        if (engine::GameObject* grey = tempGrayBg.get()) {
            grey->SetActive(false);
        }
        _flyHold.reset();
        if (engine::GameObject* title = flyToTitle.get()) {
            if (auto* canvas = title->GetComponentInParent<engine::Canvas>()) {
                canvas->set_sortingOrder(1);
            }
        }
    }
}

void DressSceneManager::EnterNewScene(const std::string& key) {
    lastLeave = key;
    if (key == "BackBtn") {
        if (needCheckSkill && levelInfoManager) {
            levelInfoManager->Reset();
        }
        OnBackButtonClick();
    } else if (key == "CompleteBtn") {
        if (needCheckSkill && levelInfoManager) {
            levelInfoManager->Reset();
        }
        studio::MirraMainController::EnterScene(nextSceneId);
    } else if (key == "StartBtn") {
        if (UiEnergyControl* energy = UiEnergyControl::instance()) {
            energy->AddValueForSave(0);
            energy->RefreshValue();
        }
        studio::MirraMainController::EnterScene(studio::MirraSceneID::Competition);
    }
}

// --- Categories and items ---

void DressSceneManager::CreateCategoryUis() {
    const bool horse = IsHorse();
    std::vector<ClothesType> types = horse ? horseClothTypes : girlClothTypes;
    if (horse && recordStateModel && recordStateModel->OpenHorseHairCategory() &&
        std::find(types.begin(), types.end(), ClothesType::Hair) == types.end()) {
        types.push_back(ClothesType::Hair);
    }
    roleKey = horse ? "horse" : "girl";
    engine::Transform* grid = categoryGrid.get();
    engine::Ref<DressSceneManager> self(this);
    std::vector<DressCategoryBtn*> made;
    for (ClothesType type : types) {
        auto* button = DressObjectTool::FromTemplate<DressCategoryBtn>(kCategoryTemplate, grid);
        if (button == nullptr) {
            continue;
        }
        button->gameObject()->set_name("DressCategoryBtn_" + ClothesTypeName(type));
        button->InitUis(type, roleKey, false);
        button->onCateBtnClick = [self](DressCategoryBtn* b) {
            if (DressSceneManager* scene = self.get()) {
                scene->SelectCategory(b);
            }
        };
        made.push_back(button);
    }
    if (made.empty()) {
        return;
    }
    // The authored column may hold other children ahead of the buttons: child 1 for the rider.
    const int wanted = horse ? 0 : 1;
    DressCategoryBtn* first = nullptr;
    if (grid != nullptr && grid->childCount() > wanted) {
        first = grid->GetChild(wanted)->gameObject()->GetComponent<DressCategoryBtn>();
    }
    SelectCategory(first != nullptr ? first : made.front());
}

void DressSceneManager::SelectCategory(DressCategoryBtn* button) {
    if (!updateCurrentCloth) {
        if (button == nullptr || button == curCateBtn.get()) {
            return;
        }
        if (DressCategoryBtn* old = curCateBtn.get()) {
            old->SetSelectStatus(false);
        }
    }
    updateCurrentCloth = false;
    if (button == nullptr) {
        return;
    }
    curPose = PoseFor(button->selfType, IsHorse());
    curPercent = curPose.startPercent;
    if (GameRoleControl* role = curRoleControl.get()) {
        stabletween::LocalRotate(role->transform(), {0.0f, curPose.roleYaw, 0.0f}, 0.75f, tween::Ease::OutQuad);
    }
    if (engine::Camera* cam = mainCam.get()) {
        const bool near = curPercent <= 0.0f;
        stabletween::LocalMove(cam->transform(), near ? curPose.nearPos : curPose.farPos, 0.75f, tween::Ease::OutQuad);
        stabletween::LocalRotate(cam->transform(), near ? curPose.nearEulr : curPose.farEulr, 0.75f,
                                 tween::Ease::OutQuad);
    }
    button->SetSelectStatus(true);
    curCateBtn = engine::Ref<DressCategoryBtn>(button);
    UpdateItemUis();
}

void DressSceneManager::ZoomToFar() {
    curPercent = 1.0f;
    if (GameRoleControl* role = curRoleControl.get()) {
        stabletween::LocalRotate(role->transform(), {0.0f, curPose.roleYaw, 0.0f}, 0.75f, tween::Ease::OutQuad);
    }
    if (engine::Camera* cam = mainCam.get()) {
        stabletween::LocalMove(cam->transform(), curPose.farPos, 0.75f, tween::Ease::OutQuad);
        stabletween::LocalRotate(cam->transform(), curPose.farEulr, 0.75f, tween::Ease::OutQuad);
    }
}

void DressSceneManager::UpdateItemUis() {
    DressCategoryBtn* category = curCateBtn.get();
    if (category == nullptr) {
        return;
    }
    const ClothesType type = category->selfType;
    if (GameAssetsControl::clothDic().count(type) == 0) {
        engine::Debug::LogError("Error! 服装类型不存在！" + ClothesTypeName(type));
        return;
    }
    DressObjectTool::DestroyChildren(itemGrid.get());
    allItemBtns.clear();
    curItemBtn = {};
    std::string wornId;
    if (GameRoleControl* role = curRoleControl.get()) {
        if (ClothesDataPtr worn = role->GetDressedCloth(type)) {
            wornId = worn->id;
        }
    }
    updateIndex = -1;
    centerItem = {};
    if (engine::Transform* grid = itemGrid.get()) {
        engine::Vector3 p = grid->localPosition();
        p.y = 0.0f;
        grid->set_localPosition(p);
    }
    engine::Ref<DressSceneManager> self(this);
    for (const ClothesDataPtr& item : ListedItems(type, roleKey)) {
        if (item->showStatus == 2 && !(dressStateModel && dressStateModel->IsItemPurchased(item->id))) {
            continue;
        }
        auto* button = DressObjectTool::FromTemplate<DressItemBtn>(kItemTemplate, itemGrid.get());
        if (button == nullptr) {
            continue;
        }
        button->InitUis(item);
        button->onItemBtnClick = [self](DressItemBtn* b) {
            if (DressSceneManager* scene = self.get()) {
                scene->SelectItem(b);
            }
        };
        allItemBtns.emplace_back(button);
        if (item->id == wornId) {
            curItemBtn = engine::Ref<DressItemBtn>(button);
            button->SetSelectStatus(true);
            centerItem = engine::Ref<engine::Transform>(button->transform());
            updateIndex = 1;
        }
    }
    if (!curItemBtn && !allItemBtns.empty()) {
        centerItem = engine::Ref<engine::Transform>(allItemBtns.front()->transform());
        updateIndex = 1;
    }
    if (tipStep < 1 && type == ClothesType::Tops && allItemBtns.size() >= 2 && !handTipUi) {
        if (auto* hand = DressObjectTool::FromTemplate<engine::Transform>(kHandTemplate, allItemBtns[1]->transform())) {
            handTipUi = engine::Ref<engine::GameObject>(hand->gameObject());
        }
    }
}

void DressSceneManager::CenterStep() {
    engine::Transform* grid = itemGrid.get();
    if (!centerItem || grid == nullptr) {
        return;
    }
    engine::Vector3 p = grid->localPosition();
    p.y = kGridStartY;
    if (updateIndex == 1) {
        grid->set_localPosition(p);
    } else if (updateIndex == 0) {
        grid->set_localPosition(p);
        float offset = 0.0f;
        if (engine::Transform* mark = centerTrans.get()) {
            offset = mark->InverseTransformPoint(centerItem->position()).y;
        }
        stabletween::LocalY(grid, kGridStartY - offset, 0.5f, tween::Ease::InQuart, grid);
        centerItem = {};
    }
    --updateIndex;
}

void DressSceneManager::SelectItem(DressItemBtn* button) {
    if (button == nullptr || !button->selfData) {
        return;
    }
    GameRoleControl* role = curRoleControl.get();
    const ClothesDataPtr item = button->selfData;
    ClothesDataPtr tail;
    if (IsHorse() && item->type == ClothesType::Hair) {
        tail = MatchingTail(*item);
    }
    if (button == curItemBtn.get() && button->itemStatus != DressItemStatus::NeedPurchase) {
        haveTakeOffCloth = true;
        if (role != nullptr) {
            for (const ClothesDataPtr& off : {item, tail}) {
                if (!off) {
                    continue;
                }
                if (useBasicClothes) {
                    role->TakeOffClothesWithDefault(off);
                } else {
                    role->TakeOffClothesWithRecord(off);
                }
            }
        }
    } else {
        haveTakeOffCloth = false;
        if (DressItemBtn* old = curItemBtn.get(); old != nullptr && old != button) {
            old->SetSelectStatus(false);
        }
        button->SetSelectStatus(true);
        curItemBtn = engine::Ref<DressItemBtn>(button);
        if (role != nullptr) {
            role->TakeOnCloth(item, true);
            if (tail) {
                role->TakeOnCloth(tail, true);
            }
        }
    }
    if (!curItemBtn || curItemBtn->itemStatus == DressItemStatus::Available) {
        OnSaveClothesEvent();
    }
    UpdateStyles();
    PlayPoseAnim();
    UpdateSkillUis();
    if (tipStep < 1 && item->type == ClothesType::Tops) {
        tipStep = 100;
        if (recordStateModel) {
            recordStateModel->SetData(kTipKey, 1);
        }
        DestroyHand();
    }
}

void DressSceneManager::DestroyHand() {
    if (engine::GameObject* hand = handTipUi.get()) {
        engine::Object::Destroy(hand);
    }
    handTipUi = {};
}

void DressSceneManager::OnTakeOnClothEvent(GameRoleControl* role, ClothesDataPtr clothes) {
    (void)role;
    UpdateStyles();
    if (allItemBtns.empty() || !haveTakeOffCloth || !clothes) {
        return;
    }
    haveTakeOffCloth = false;
    if (DressItemBtn* cur = curItemBtn.get(); cur != nullptr && cur->selfData && cur->selfData->type == clothes->type) {
        cur->SetSelectStatus(false);
        curItemBtn = {};
    }
    for (const auto& button : allItemBtns) {
        if (DressItemBtn* b = button.get(); b != nullptr && b->selfData && b->selfData->id == clothes->id) {
            b->SetSelectStatus(true);
            curItemBtn = button;
            break;
        }
    }
}

void DressSceneManager::OnSaveClothesEvent() {
    if (GameRoleControl* role = curRoleControl.get()) {
        role->SaveRoleCloth();
    }
    shouldUpdateStyle = 2;
}

void DressSceneManager::UpdateItemSelect() {
    DressCategoryBtn* category = curCateBtn.get();
    GameRoleControl* role = curRoleControl.get();
    if (category == nullptr || role == nullptr) {
        return;
    }
    const ClothesDataPtr worn = role->GetDressedCloth(category->selfType);
    curItemBtn = {};
    for (const auto& button : allItemBtns) {
        DressItemBtn* b = button.get();
        if (b == nullptr || !b->selfData) {
            continue;
        }
        const bool selected = worn && b->selfData->id == worn->id;
        b->SetSelectStatus(selected);
        if (selected) {
            curItemBtn = button;
        }
    }
}

// --- Read-outs ---

void DressSceneManager::RefreshStyle() {
    const bool horse = IsHorse();
    if (auto global = GlobalData()) {
        global->UpdateRoleSkillPoints(horse ? RoleType::Horse_0 : RoleType::Girl_0);
    }
    std::vector<std::string> girl;
    std::vector<std::string> horseSaved;
    if (recordStateModel) {
        if (recordStateModel->girl0()) {
            girl = recordStateModel->girl0()->curCloths;
        }
        if (recordStateModel->horse0()) {
            horseSaved = recordStateModel->horse0()->curCloths;
        }
    }
    std::vector<ClothesDataPtr> worn;
    if (GameRoleControl* role = curRoleControl.get()) {
        worn = role->dressedClothList;
    }
    style = ComputeStyle(girl, horseSaved, worn, horse);
    engine::Text* saved = styleText.get();
    engine::Text* add = styleAddText.get();
    if (saved != nullptr) {
        saved->set_text(base::Format("{0}", style.saved));
        if (saved->transform()->childCount() > 0) {
            saved->transform()->GetChild(0)->gameObject()->SetActive(style.markerShown);
        }
    }
    if (add != nullptr) {
        add->set_text(style.addText);
        add->set_color(style.lower ? engine::Color(1.0f, 0.0f, 0.0f) : engine::Color(0.0f, 195.0f / 255.0f, 72.0f / 255.0f));
    }
    if (engine::RectTransform* bg = styleBg.get()) {
        const float widths = (saved ? saved->preferredWidth() : 0.0f) + (add ? add->preferredWidth() : 0.0f);
        bg->set_sizeDelta({(style.markerShown ? 150.0f : 130.0f) + widths + 8.0f, bg->sizeDelta().y});
    }
}

DressNeedSkillPanel* DressSceneManager::SkillPanel() const {
    engine::GameObject* panel = needSkillPanel.get();
    return panel != nullptr ? panel->GetComponent<DressNeedSkillPanel>() : nullptr;
}

void DressSceneManager::InitSkillRequirement() {
    auto global = GlobalData();
    needCheckSkill = global && global->FrontSceneID() == studio::MirraSceneID::Competition && levelInfoManager &&
                     levelInfoManager->SelectIndex > 0;
    if (engine::GameObject* panel = needSkillPanel.get()) {
        if (engine::Transform* parent = panel->transform()->parent()) {
            parent->gameObject()->SetActive(needCheckSkill);
        }
    }
    startShown = false;
    if (engine::Text* start = startCostText.get()) {
        start->gameObject()->SetActive(false);
        if (engine::Transform* parent = start->transform()->parent()) {
            engine::Vector3 p = parent->localPosition();
            p.y = -108.0f;
            parent->set_localPosition(p);
        }
    }
    curSkillList.clear();
    if (!needCheckSkill) {
        return;
    }
    const int level = levelInfoManager->SelectIndex;
    auto found = levelInfoManager->LevelDataMap().find(level);
    if (found != levelInfoManager->LevelDataMap().end()) {
        curSkillList = IsHorse() ? found->second.HorseSkillRequirement : found->second.GirlSkillRequirement;
        if (DressNeedSkillPanel* rows = SkillPanel()) {
            rows->InitData(curSkillList);
        }
        if (engine::Text* name = levelNameText.get()) {
            name->set_text(found->second.CompetitionName);
        }
    }
    if (engine::Text* start = startCostText.get()) {
        start->set_text(base::Format("Start -{0}", levelInfoManager->GetLevelCostEnergy(level)));
    }
    UpdateSkillUis();
}

void DressSceneManager::UpdateSkillUis() {
    if (!needCheckSkill) {
        return;
    }
    GameRoleControl* role = curRoleControl.get();
    DressNeedSkillPanel* rows = SkillPanel();
    curSkillValues.clear();
    bool met = true;
    for (const auto& [type, value] : curSkillList) {
        const int have = role != nullptr ? role->getSkillPoint(type) : 0;
        curSkillValues.push_back(have);
        met = met && have >= value;
        if (rows != nullptr) {
            rows->UpdateState(type, have);
        }
    }
    if (!startShown && met) {
        startShown = true;
        if (engine::Text* start = startCostText.get()) {
            start->gameObject()->SetActive(true);
            if (engine::Transform* parent = start->transform()->parent()) {
                stabletween::LocalY(parent, 88.0f, 0.5f, tween::Ease::OutBack, parent);
            }
        }
    }
}

// --- Poses, turning and zoom ---

void DressSceneManager::PlayPoseAnim() {
    GameRoleControl* role = curRoleControl.get();
    if (role == nullptr) {
        return;
    }
    poseIndex = NextPose(poseIndex, engine::Random::value());
    role->SetAnimFloat("Blend", static_cast<float>(poseIndex));
    role->PlayAnimState("poseTree", -1, 0.0f);
}

void DressSceneManager::ProcessDragUi(float deltaX, float deltaTime) {
    if (GameRoleControl* role = curRoleControl.get()) {
        engine::Vector3 e = role->transform()->localEulerAngles();
        e.y -= rotateSpeed * deltaTime * deltaX;
        role->transform()->set_localEulerAngles(e);
    }
}

void DressSceneManager::ProcessPinch(float delta, float deltaTime) {
    curPercent = std::clamp(curPercent - deltaTime * delta * pinchSpeed, 0.0f, 1.0f);
    if (engine::Camera* cam = mainCam.get()) {
        const auto lerp = [this](engine::Vector3 a, engine::Vector3 b) {
            return engine::Vector3{a.x + (b.x - a.x) * curPercent, a.y + (b.y - a.y) * curPercent,
                                   a.z + (b.z - a.z) * curPercent};
        };
        cam->transform()->set_localPosition(lerp(curPose.nearPos, curPose.farPos));
        cam->transform()->set_localEulerAngles(lerp(curPose.nearEulr, curPose.farEulr));
    }
}

// --- Bought outfits ---

void DressSceneManager::UpdateRoleDress(const std::string& specialOfferId) {
    std::vector<ClothesData> outfit;
    for (const ClothesDataPtr& item : GameAssetsControl::GetSpecialOfferOutfit(specialOfferId)) {
        if (item) {
            outfit.push_back(*item);
        }
    }
    OnBuyClothes(outfit);
    GameGenericSceneBase::UpdateRoleDress(specialOfferId);
}

void DressSceneManager::OnBuyClothes(const std::vector<ClothesData>& clothes) {
    GameRoleControl* role = curRoleControl.get();
    if (clothes.empty() || role == nullptr) {
        return;
    }
    for (const ClothesData& item : clothes) {
        if (std::find(item.roleList.begin(), item.roleList.end(), roleKey) != item.roleList.end()) {
            role->TakeOnCloth(item.id, true);
        }
    }
    updateCurrentCloth = true;
    SelectCategory(curCateBtn.get());
    OnSaveClothesEvent();
    PlayPoseAnim();
    GameGenericSceneBase::OnBuyClothes(clothes);
}

} // namespace game
