/*
 * Runs the dress-up scene from start to leave: Start wires the content and launches StartRoutine,
 * which sets up house, camera, role and category column for the rider or the horse and then
 * connects the event handlers. Nearly every choice between rider and horse goes through IsHorse,
 * so the current activity type must be settled before anything else is built. Update then drives
 * the idle poses, the delayed style refresh and the centring step, and PlayEnd closes the visit.
 * The static helpers above Start work out camera poses, style sums, item lists and pose picks from
 * their arguments and the clothes catalogue, without touching the scene's state.
 */
#include "game/dress/DressSceneManager.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "framework/data/LooseCommit.h"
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
#include "game/dress/DressSceneContent.h"
#include "game/dress/DressUIControl.h"
#include "game/core/GameDressStateModel.h"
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
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraFingerGestureSignals.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::DressSceneManager)

namespace game {

namespace {

// Adds up the catalogue style of the given ids. An id the catalogue doesn't know counts as 0, and
// an id listed twice counts twice.
int DressStyleOf(const std::vector<std::string>& ids) {
    int sum = 0;
    for (const std::string& id : ids) {
        if (ClothesDataPtr item = GameAssetsControl::getClothData(id)) {
            sum += item->style;
        }
    }
    return sum;
}

} // namespace

// Starts from one of two base poses, rider or saddle, and overrides only what differs, so most
// categories share the base's far pose and yaw. The horse flag matters for Hair alone; the other
// types give the same pose whatever it is.
DressSceneManager::CameraPose DressSceneManager::PoseFor(ClothesType type, bool horse) {
    // The values follow DressCameraPose's field order: start percent, near position and angles,
    // far position and angles, role yaw. The far pose and yaw here and in the saddle pose equal
    // the numbers StartRoutine sets for camera and role; change them together, or the view jumps
    // when a category is first applied.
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
        // The rider's hair shares the headgear close-up; the horse's mane has returned its own
        // pose above.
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
    // Tops and Pants end here, and so does any type without a case, even when a horse is dressed.
    default:
        return girlDefault;
    }
}

// Compares the two saved looks with what would count now: the worn clothes of the role being
// dressed plus the saved look of the other role. With a saved rider of 10 and a saved horse of 5,
// a horse now wearing 8 gives saved 15 and current 18, so the marker shows "18" and lower is
// false. The text is the new total, not the difference.
DressSceneManager::StyleReadout DressSceneManager::ComputeStyle(const std::vector<std::string>& savedGirl,
                                                                const std::vector<std::string>& savedHorse,
                                                                const std::vector<ClothesDataPtr>& wornNow,
                                                                bool dressingHorse) {
    StyleReadout out;
    out.saved = DressStyleOf(savedGirl) + DressStyleOf(savedHorse);
    int worn = 0;
    for (const ClothesDataPtr& item : wornNow) {
        // An empty entry in the worn list adds nothing.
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
        // Empty entries are dropped here, which lets the sort below read level without a check.
        if (item && item->showStatus >= 1 &&
            std::find(item->roleList.begin(), item->roleList.end(), key) != item->roleList.end()) {
            items.push_back(item);
        }
    }
    // The sort has to be stable: a plain sort could shuffle items of equal level and lose their
    // table order.
    std::stable_sort(items.begin(), items.end(),
                     [](const ClothesDataPtr& a, const ClothesDataPtr& b) { return a->level < b->level; });
    return items;
}

// Swaps only the first "hair" in the id, so an id such as "x_hair_2" looks up "x_tail_2". An id
// without "hair" gives null, as does a tail missing from the catalogue, so callers must check the
// result.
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
    // Matches by type, not by id: any default item of the same type will do. Default ids missing
    // from the catalogue are passed over.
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

// Draws from the poses left once the previous one is taken out, then shifts the pick past the gap,
// so no redraw is needed. With previous 1 and random01 0.5, three choices give pick 1, which is
// not below 1 and becomes 2. With previous 3 no pick reaches the gap, and 0 to 2 stand as they
// are.
int DressSceneManager::NextPose(int previous, float random01) {
    // Three choices besides the previous pose (four when there is none).
    const int choices = previous >= 0 && previous <= 3 ? 3 : 4;
    // The cap matters when random01 is exactly 1, which would otherwise give an index one past the
    // last choice.
    int pick = std::min(static_cast<int>(random01 * static_cast<float>(choices)), choices - 1);
    if (choices == 3 && pick >= previous) {
        ++pick;
    }
    return pick;
}

// Falls back on editorRoleType when there is no global data, so the scene can also run by itself.
bool DressSceneManager::IsHorse() const {
    auto global = GlobalData();
    return global ? global->curActivityType == ActivityType::DressHorse : editorRoleType == ActivityType::DressHorse;
}

// --- Life cycle ---

void DressSceneManager::Start() {
    // An empty category grid is the sign that the content has not been wired in yet. This must
    // come before StartRoutine, which uses the roots, grids and buttons the content hands over.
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
    // Step 10 stands for a tip already seen, 0 for one still to be shown; PlayEnd writes the key.
    // Without a record model the tip starts from 0.
    tipStep = recordStateModel && recordStateModel->HasKey(kTipKey) ? 10 : 0;
    StartCoroutine(StartRoutine(), "DressStart");
}

// Built anew for the start and for the end of the visit instead of being stored. Both describe the
// same mission as long as the activity type stays unchanged in between.
ActivityMission DressSceneManager::VisitMission() const {
    const bool horse = IsHorse();
    ActivityMission visit(horse ? "A8" : "A7", horse ? "DressHorse" : "DressGirl",
                          horse ? ActivityType::DressHorse : ActivityType::DressGirl);
    visit.task().missionType = MissionType::EnterScene;
    visit.task().buildingType = horse ? BuildingType::HorseHouse : BuildingType::RiderHouse;
    return visit;
}

// Does nearly all its work before the single yield, in an order that matters: activity type,
// house, camera, role, interface, then event handlers.
engine::Routine DressSceneManager::StartRoutine() {
    auto global = GlobalData();
    // Any activity type other than the two dressing ones is replaced in the global data itself, so
    // that IsHorse and all that reads the type later agree on one role.
    if (global && global->curActivityType != ActivityType::DressGirl &&
        global->curActivityType != ActivityType::DressHorse) {
        global->curActivityType = editorRoleType;
    }
    const bool horse = IsHorse();
    // The building type and environment flag are set before the creator is started, since they
    // decide what it builds. A creator that is already active is started through Init, an inactive
    // one by switching it on.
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
    if (game::GameDDNAManager* ddna = game::GameDDNAManager::Instance()) {
        ddna->set_curTask(&buyTask);
    }
    visit.SetFreePlay();

    // Two cases mean there is no role: a null pointer when there is no record model, and an empty
    // optional when the record lacks this role. Both are tested together below.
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
    // For the horse the turntable is moved, for the rider the scenery is reset to the origin; the
    // other root keeps the place the scene gave it.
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
        // The routine carries on without a role: the interface and handlers are still set up,
        // which is why later code checks curRoleControl before using it.
        engine::Debug::LogError(std::string(kDressLog) + "StartRoutine: the game record has no " +
                                (horse ? "horse" : "rider") + "; nothing to dress");
    }
    // Comes after the role is created, because the style read-out counts the clothes the role is
    // wearing.
    InitSkillRequirement();
    RefreshStyle();
    CreateCategoryUis();

    // The handlers capture this reference instead of the raw pointer and test it on each call, so
    // an event that arrives after the scene is gone does nothing.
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
            // Other drag phases are ignored; only movement turns into a call of ProcessDragUi.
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
    // Waits a frame before the first animation state is requested on the new role.
    co_yield nullptr;
    if (GameRoleControl* role = curRoleControl.get()) {
        role->PlayAnimState("idle");
    }
    roleAnimTime = engine::Time::time() + static_cast<float>(engine::Random::Range(5, 10));
    // Set after roleAnimTime, because Update takes it as leave to play poses. With the time still
    // at its initial 0, a pose would be due at once.
    started = true;
    StartCoroutine(WaitForStory(), "DressStory");
}

// Adds nothing of its own: the scene's handlers are connected in StartRoutine, once the role and
// the interface exist. RemoveListeners still has to undo them.
void DressSceneManager::AddListeners() { GameGenericSceneBase::AddListeners(); }

// Assigning an empty subscription ends the old one, while the pinch and fly-in listeners must be
// removed by id. An id of 0 means not connected, and each is reset to 0, so a second call or a
// call before StartRoutine does nothing more here.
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

// Updates the skill points of both roles, not just the one dressed, then marks the tip as seen and
// reports the visit completed before the base class ends the scene.
void DressSceneManager::PlayEnd() {
    if (auto global = GlobalData()) {
        global->UpdateRoleSkillPoints(RoleType::Girl_0);
        global->UpdateRoleSkillPoints(RoleType::Horse_0);
    }
    if (recordStateModel) {
        const fw::LooseCommit guard("the dressing room's tip counts as seen; a tutorial flag");
        recordStateModel->SetData(kTipKey, 1);
    }
    ActivityMission visit = VisitMission();
    visit.SendCompleted();
    GameGenericSceneBase::PlayEnd();
}

void DressSceneManager::Update() {
    if (curRoleControl) {
        if (started && engine::Time::time() >= roleAnimTime) {
            // A pose is played about one time in three when the time comes. The next time is set
            // either way, so a missed draw is not retried on the following frame.
            if (engine::Random::value() < 0.35f) {
                PlayPoseAnim();
            }
            roleAnimTime = engine::Time::time() + static_cast<float>(engine::Random::Range(5, 10));
        }
        // A countdown in frames that rests at -1 and refreshes the read-out on reaching 0.
        // UpdateStyles sets 2, so the refresh falls on the second Update after it: 2, 1, 0, then
        // -1. Further calls in the meantime restart the count, and several changes in a row end in
        // one refresh. The count stands still while there is no role.
        if (shouldUpdateStyle > -1) {
            --shouldUpdateStyle;
        }
        if (shouldUpdateStyle == 0) {
            RefreshStyle();
        }
    }
    CenterStep();
    // Keyboard shortcuts for development builds only: T and Y put the saddle's rider on and off, U
    // plays a pose at once, without the random draw or the timer.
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

} // namespace game
