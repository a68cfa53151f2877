// The girl and the horse on the map: layout, the girl's idle-pose timer, showing and hiding them
// around building work, and the horse choice with its one-time charge for a body.
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/GameDressStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneManager.h"
#include "game/map/RoleAiBehavior.h"
#include "game/map/ScreenViewChecker.h"
#include "game/map/SelectHorseData.h"
#include "game/map/FtueSelectHorsePopup.h"
#include "game/core/GameGlobalData.h"
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/world/GameRoleControl.h"
#include "online/liveops/FestivalMainSceneControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Number.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

namespace {
// Key passed to the table lookup and repeated in the log messages, so changing it here changes
// which section is read.
constexpr const char* kHorseTable = "Locked horses cost in gems";
// Upper limit on rows read after the section's start row. It equals the number of entries in
// kSelectHorseBodies, so a new horse needs a row, a body entry and a larger limit.
constexpr int kHorseRows = 7;

// The name joins an entry to its design table row and must match it exactly. The body string does
// double duty: it is the part the horse wears and the item id used to ask whether the player owns
// it.
struct SelectHorseBody {
    const char* name;
    const char* body;
    const char* hair;
    const char* tail;
    bool onlyWhenPurchased;
};
// The candidate horses: everyone is offered the first five, the last two once their body is owned.
constexpr SelectHorseBody kSelectHorseBodies[] = {
    {"Wind", "horse_body_002", "horse_hair_001_002", "horse_tail_001_002", false},
    {"Summer", "horse_body_001", "horse_hair_001_001", "horse_tail_001_001", false},
    {"Genie", "horse_body_003", "horse_hair_001_003", "horse_tail_001_003", false},
    {"Shadow", "horse_body_004", "horse_hair_001_004", "horse_tail_001_004", false},
    {"Buttercup", "horse_body_005", "horse_hair_001_005", "horse_tail_001_005", false},
    {"Darker", "horse_body_006", "horse_hair_001_006", "horse_tail_001_006", true},
    {"Storm", "horse_body_007", "horse_hair_001_007", "horse_tail_001_007", true},
};

// Sets the blend parameter before starting the pose tree. A null animator is ignored, so callers
// can pass optional props such as the headset or phone without checking them.
void PlayPose(engine::Animator* animator, float blend) {
    if (animator != nullptr) {
        animator->SetFloat("poseBlend", blend);
        animator->Play("poseTree");
    }
}
} // namespace

// Without a record the step counts as 0 and the result is false. Past step 12 the draw gives true
// about 70% of the time. The flag then decides the girl's place, the handrail and which props
// animate, so pick it before InitRoleModels runs.
void MainSceneManager::PickGirlPose() {
    const int step = recordStateModel ? recordStateModel->FlowStep() : 0;
    girlPose1 = step > 12 && engine::Random::value() > 0.3f;
}

// roleAnimTime is an absolute time, not a countdown: calls do nothing until it has passed, then
// one branch runs and sets the next time. Other methods hold the girl's current pose simply by
// pushing this value forward.
void MainSceneManager::UpdateRolePose() {
    engine::GameObject* girl = girl0Model.get();
    engine::GameObject* anchor = girl0Controler.get();
    const float now = engine::Time::time();
    if (girl == nullptr || anchor == nullptr || !anchor->activeSelf() || now < roleAnimTime) {
        return;
    }
    engine::Animator* animator = girl->GetComponentInChildren<engine::Animator>(true);
    RoleAiBehavior* horse = horseBehavior.get();
    int wait = 0;
    // The larger editorRate is, the rarer this plain idle branch becomes and the more often the
    // whistle or the short retry gets its turn.
    if (engine::Random::value() > editorRate) {
        // The draw is a whole number, so the blend lands on a pose and not between two. The
        // headset and phone below get the same value to stay in step with the girl.
        const float blend = static_cast<float>(engine::Random::Range(0, 2));
        PlayPose(animator, blend);
        if (girlPose1) {
            PlayPose(headsetAnim.get(), blend);
            PlayPose(phoneAnim.get(), blend);
            wait = engine::Random::Range(10, 14);
        } else {
            wait = engine::Random::Range(8, 10);
        }
    } else if (girlPose1 && horseEnable && horse != nullptr && horse->curStatus != RoleAiBehavior::Status::FreeWalk &&
               CheckGirlIsVisible()) {
        // Reached only when the girl is in pose 1, the horse is shown and not walking freely, and
        // she is on screen. The visibility check stands last, so it runs only once the cheaper
        // conditions hold. The long wait below keeps the whistle rare.
        PlayPose(animator, 6.0f);
        horse->SetBehaviorStatus(RoleAiBehavior::Status::GirlWhistle);
        wait = engine::Random::Range(100, 200);
    } else {
        // Nothing is played here. The short wait just brings the next draw sooner.
        wait = engine::Random::Range(4, 6);
    }
    roleAnimTime = now + static_cast<float>(wait);
}

// A missing anchor counts as not visible, but an anchor without a checker counts as visible. With
// a checker, any status other than Invisible is enough, so a partly visible girl passes too.
bool MainSceneManager::CheckGirlIsVisible() const {
    const engine::GameObject* anchor = girl0Controler.get();
    if (anchor == nullptr) {
        return false;
    }
    const ScreenViewChecker* checker = anchor->GetComponent<ScreenViewChecker>();
    return checker == nullptr || checker->CheckVisible(engine::Camera::main()) != VisibleStatus::Invisible;
}

// Applies girlPose1, girlEnable and horseEnable to the scene, so those flags must hold their final
// values before the call. Each object is optional, and a missing one skips only its own step.
void MainSceneManager::InitRoleModels() {
    RoleAiBehavior* horse = horseBehavior.get();
    if (horse != nullptr) {
        horse->startAI = true;
    }
    InitCamToDefalut();
    if (engine::GameObject* anchor = girl0Controler.get()) {
        engine::Transform* t = anchor->transform();
        // Pose 1 puts the girl at z 3.53, turned 50 degrees. The other pose puts her at z -3.616,
        // almost unturned.
        t->set_localPosition(girlPose1 ? engine::Vector3(-0.4f, 0.0f, 3.53f) : engine::Vector3(-0.389f, 0.0f, -3.616f));
        t->set_localEulerAngles(engine::Vector3(0.0f, girlPose1 ? 50.0f : 1.05f, 0.0f));
        anchor->SetActive(girlEnable);
        if (horse != nullptr) {
            // Read after the anchor has been moved, and in world space. Taken earlier, it would
            // make the horse avoid the girl's previous place.
            horse->avoidPos = t->position();
        }
    }
    if (horse != nullptr) {
        if (engine::GameObject* model = horse->roleModel()) {
            // Only the model is centred on its parent. The behaviour object keeps its own position
            // on the map.
            model->transform()->set_localPosition(engine::Vector3::zero());
            model->SetActive(horseEnable);
        }
    }
    if (engine::GameObject* rail = handrailModel.get()) {
        rail->SetActive(girlPose1 && girlEnable);
    }
    if (engine::GameObject* girl = girl0Model.get()) {
        if (engine::Animator* animator = girl->GetComponentInChildren<engine::Animator>(true)) {
            animator->Play("standby");
        }
    }
    if (horse != nullptr && horse->roleAnimator() != nullptr) {
        horse->roleAnimator()->Play("standby");
    }
}

// The status arrives as a plain integer and is compared with the enum value. Any state other than
// FeedHorse leaves the girl and her timer alone.
void MainSceneManager::OnAiStateStartEvent(int status) {
    if (status != static_cast<int>(RoleAiBehavior::Status::FeedHorse)) {
        return;
    }
    // Pushes the idle timer out by at least 10 seconds, so UpdateRolePose does not replace the
    // feeding pose at once. The girl and the food get the same blend, 8, to move together.
    roleAnimTime = engine::Time::time() + static_cast<float>(engine::Random::Range(10, 15));
    if (engine::GameObject* girl = girl0Model.get()) {
        PlayPose(girl->GetComponentInChildren<engine::Animator>(true), 8.0f);
    }
    PlayPose(foodAnim.get(), 8.0f);
}

void MainSceneManager::OnMiniGameStateChangeEvent(BuildingType type, int from, int to) {
    (void)type;
    (void)from;
    // Only a change to Idle can free an avatar from building work. During the horse choice the
    // event is dropped, because the handler would switch on models that StartSelectHorse has
    // hidden.
    if (to != static_cast<int>(BuildingState::Status::Idle) || processSelectHorse || !buildingManager) {
        return;
    }
    // Kept before the flag is recomputed, so the end of the method can tell a horse that has just
    // returned from one that was there all along.
    const bool horseWasShown = horseEnable;
    // Both flags are asked afresh from the building manager instead of being switched on, so an
    // avatar still busy at another building stays hidden.
    horseEnable = buildingManager->HorseWorkBuilding() == nullptr;
    girlEnable = buildingManager->GirlWorkBuilding() == nullptr;
    if (engine::GameObject* anchor = girl0Controler.get()) {
        anchor->SetActive(girlEnable);
    }
    if (engine::GameObject* rail = handrailModel.get()) {
        rail->SetActive(girlPose1 && girlEnable);
    }
    RoleAiBehavior* horse = horseBehavior.get();
    if (horse == nullptr) {
        return;
    }
    if (engine::GameObject* model = horse->roleModel()) {
        if (horseEnable) {
            model->transform()->set_localPosition(engine::Vector3::zero());
        }
        model->SetActive(horseEnable);
    }
    // Only a horse going from hidden to shown is put at the return spot. One that was already
    // visible keeps the place it has walked to.
    if (!horseWasShown && horseEnable) {
        horse->transform()->set_localPosition(engine::Vector3(4.0f, 0.016f, 9.0f));
    }
}

void MainSceneManager::OnClikcProfilePopAvatarEvent(int roleType) {
    constexpr int kHorse0 = 200;
    if (roleType != kHorse0 || processSelectHorse) {
        return;
    }
    // Set before the coroutine starts, so a second click during its opening delay is ignored.
    // StartSelectHorse clears it at the end.
    processSelectHorse = true;
    StartCoroutine(StartSelectHorse(), "StartSelectHorse");
}

// Rebuilds the price list from scratch. If the table is not loaded the list stays empty, and
// StartSelectHorse tries again the next time the choice opens.
void MainSceneManager::ReadSelectHorseTable() {
    allHorseGldDatas.clear();
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (general == nullptr || !general->isLoaded()) {
        engine::Debug::LogError(std::string("MainSceneManager: no design table for ") + kHorseTable);
        return;
    }
    const int start = general->GetStartIndexByName(kHorseTable);
    if (start < 0) {
        return;
    }
    // Starts at 1 to step over the section's own row and stops at the row limit or the table's
    // end. With start 40 it reads rows 41 to 47, or 41 to 44 if the table has 45 rows.
    for (int i = 1; i <= kHorseRows && start + i < general->RowCount(); ++i) {
        const int row = start + i;
        SelectHorseData data;
        data.name = general->CellOrEmpty(row, 0);
        int gems = 0;
        int coins = 0;
        int dialog = 0;
        // Both prices must parse, and zero is a valid price. One unreadable cell drops the whole
        // row.
        const bool pricesRead = base::TryParseInt(general->CellOrEmpty(row, 1), gems) &&
                                base::TryParseInt(general->CellOrEmpty(row, 2), coins);
        if (data.name.empty() || !pricesRead || gems < 0 || coins < 0) {
            // A broken price must not make a horse free or charge a negative amount.
            engine::Debug::LogError(std::string("MainSceneManager: bad row in ") + kHorseTable + ": " +
                                    std::to_string(row));
            continue;
        }
        data.diamond = gems;
        data.coin = coins;
        // Unlike the prices, the dialog number is optional: an unreadable cell becomes 0 and the
        // row is kept.
        data.dialogIndex = base::TryParseInt(general->CellOrEmpty(row, 3), dialog) ? dialog : 0;
        // Records the place in the table before sorting. A skipped row leaves a gap in the
        // numbers.
        data.orderIndex = i - 1;
        allHorseGldDatas.push_back(std::move(data));
    }
    // Sorts by gems, then by coins, and the stable sort keeps table order for equal prices. As
    // gems and coins, (50, 0), (0, 300), (0, 100) becomes (0, 100), (0, 300), (50, 0).
    std::stable_sort(allHorseGldDatas.begin(), allHorseGldDatas.end(),
                     [](const SelectHorseData& a, const SelectHorseData& b) {
                         return a.diamond != b.diamond ? a.diamond < b.diamond : a.coin < b.coin;
                     });
}

// Works out the price first, then pays, unlocks the body and runs the caller's take step inside
// one action. Returns false without charging if a model is missing, the lock id is empty or the
// player cannot afford either price.
bool MainSceneManager::ChargeHorseBody(const SelectHorseData& choice, const std::function<bool()>& take) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    if (!recordStateModel || !dress || choice.lockId.empty()) {
        return false;
    }
    GameRecordStateModel& record = *recordStateModel;
    // A body already owned keeps this zero price, so choosing it again costs nothing but still
    // goes through the commit and the take step.
    PlayerPrice price{PayCurrency::Coin, 0};
    if (!dress->IsItemPurchased(choice.lockId)) {
        // Coins are preferred when a coin price exists and the player can meet it; otherwise gems
        // are tried. For a price of 500 coins or 20 gems, 600 coins pays in coins, 400 coins with
        // 25 gems pays 20 gems, and 400 coins with 10 gems is refused.
        if (choice.coin > 0 && record.coinNum() >= choice.coin) {
            // The last condition stops a coin-only horse from becoming free: with 500 coins and 0
            // gems as the price, too few coins must not fall through to a payment of 0 gems. A
            // horse with both prices at zero does pass.
            price = {PayCurrency::Coin, choice.coin};
        } else if (record.diamond() >= choice.diamond && (choice.coin == 0 || choice.diamond > 0)) {
            price = {PayCurrency::Diamond, choice.diamond};
        } else {
            return false;
        }
    }
    // The price, the owned body and the horse taking it reach the file in one commit.
    PlayerAction action("choose the horse " + choice.name, recordStateModel);
    // The dress model joins the action because the purchase changes it as well as the player
    // record.
    action.TakePart(dress);
    // The steps run in order, and the first one to fail returns false, so a failed payment or save
    // never reaches the take step.
    return action.Commit([&] {
        if (!action.Pay(price)) {
            return false;
        }
        if (!dress->IsItemPurchased(choice.lockId)) {
            dress->PurchaseItem(choice.lockId, false);
            if (!dress->SaveState()) {
                return false;
            }
        }
        // An empty take function counts as success, for a purchase with nothing further to store.
        return !take || take();
    });
}

namespace {
// Where a temporary avatar stands while its picture is taken: far below the map.
const engine::Vector3 kAvatarStage{0.0f, -100.0f, 0.0f};

// Returns null if the role cannot be created. Otherwise the caller must destroy the role's game
// object once the picture is taken.
GameRoleControl* CreateStagedRole(const RoleData& data) {
    GameRoleControl* role = GameRoleControl::CreateRole(data, true);
    if (role != nullptr) {
        role->transform()->set_position(kAvatarStage);
    }
    return role;
}
} // namespace

// Starts new pictures on each call but builds the girl and the horse only if they are missing, so
// repeated calls do not duplicate the map models.
void MainSceneManager::CreateRole() {
    if (engine::Camera* cam = avatarCam.get()) {
        cam->set_farClipPlane(10.0f);
    }
    StartCoroutine(CreateGirlAvatar(), "CreateGirlAvatar");
    StartCoroutine(CreateHorseAvatar(), "CreateHorseAvatar");
    if (!girl0Model && recordStateModel && recordStateModel->girl0()) {
        if (GameRoleControl* girl = GameRoleControl::CreateRole(*recordStateModel->girl0(), true)) {
            if (engine::GameObject* anchor = girl0Controler.get()) {
                girl->transform()->SetParent(anchor->transform(), false);
            }
            girl->transform()->set_localPosition(engine::Vector3::zero());
            girl->transform()->set_localEulerAngles(engine::Vector3::zero());
            // Two handles to the same girl: the game object serves placing and animation, the
            // control serves dress changes.
            girl0Model = engine::Ref<engine::GameObject>(girl->gameObject());
            girl0Control = engine::Ref<GameRoleControl>(girl);
        }
    }
    if (RoleAiBehavior* horse = horseBehavior.get(); horse != nullptr && horse->roleModel() == nullptr) {
        // The new horse is left inactive. It appears when InitRoleModels or a later building event
        // applies horseEnable.
        RecreateHorse(false);
    }
}

// Changes the clothes on the girl's map model only. The pictures started at the end are built from
// the saved record, so the record must already hold the new clothes for them to match.
void MainSceneManager::UpdateRoleDress(const std::vector<ClothesData>& clothes) {
    GameRoleControl* girl = girl0Control.get();
    if (girl == nullptr) {
        return;
    }
    for (const ClothesData& item : clothes) {
        girl->TakeOnCloth(std::make_shared<const ClothesData>(item), false);
    }
    // Done after the loop, so headgear that came in with the list is taken off as well.
    girl->RemoveDressData(ClothesType::HeadGear);
    if (engine::Camera* cam = avatarCam.get()) {
        cam->set_farClipPlane(10.0f);
    }
    StartCoroutine(CreateGirlAvatar(), "CreateGirlAvatar");
    StartCoroutine(CreateHorseAvatar(), "CreateHorseAvatar");
}

// Replaces the map horse with one built from the current record. The new model stays hidden unless
// show is set and horseEnable allows it.
void MainSceneManager::RecreateHorse(bool show) {
    RoleAiBehavior* behavior = horseBehavior.get();
    // Falls back to the behaviour's model when no control handle is held, so a horse created
    // another way is also replaced and not doubled.
    engine::GameObject* old = horse0Control ? horse0Control->gameObject()
                                            : (behavior != nullptr ? behavior->roleModel() : nullptr);
    if (old != nullptr) {
        // Detached first: the behaviour looks for its model among its children before the old one is freed.
        old->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(old);
    }
    // Cleared before the early returns, so no handle to the destroyed horse remains when a new one
    // cannot be made.
    horse0Control = {};
    if (!recordStateModel || !recordStateModel->horse0()) {
        return;
    }
    GameRoleControl* horse = GameRoleControl::CreateRole(*recordStateModel->horse0(), true);
    if (horse == nullptr) {
        return;
    }
    horse0Control = engine::Ref<GameRoleControl>(horse);
    if (behavior != nullptr) {
        horse->transform()->SetParent(behavior->transform(), false);
    }
    horse->transform()->set_localPosition(engine::Vector3::zero());
    horse->transform()->set_localEulerAngles(engine::Vector3::zero());
    if (behavior != nullptr) {
        // Must follow the parenting above, since the behaviour finds its model among its children.
        behavior->InitRole();
    }
    horse->gameObject()->SetActive(false);
    SetHorseDefaultHair();
    StartCoroutine(CreateHorseAvatar(), "CreateHorseAvatar");
    if (show && horseEnable) {
        horse->gameObject()->SetActive(true);
        if (behavior != nullptr) {
            behavior->SetBehaviorStatus(RoleAiBehavior::Status::Idle);
            behavior->startAI = true;
        }
    }
}

// Carries the worn hair and tail into the horse's default clothes. If the defaults hold
// horse_hair_001_002 and the horse wears horse_hair_001_004, the stored default becomes
// horse_hair_001_004. Other entries, such as the body, stay as the global data gave them.
void MainSceneManager::SetHorseDefaultHair() {
    auto global = GlobalData();
    if (!global || !recordStateModel || !recordStateModel->horse0()) {
        return;
    }
    // A local copy, so the edits below do not touch the global defaults.
    std::optional<std::vector<std::string>> defaults = global->GetDefaultRoleClothData(RoleType::Horse_0);
    if (!defaults) {
        return;
    }
    RoleData& horse = *recordStateModel->horse0();
    for (const std::string& cloth : horse.curCloths) {
        for (std::string& entry : *defaults) {
            const bool hair = cloth.find("horse_hair") != std::string::npos &&
                              entry.find("horse_hair") != std::string::npos;
            const bool tail = cloth.find("horse_tail") != std::string::npos &&
                              entry.find("horse_tail") != std::string::npos;
            if (hair || tail) {
                if (hair) {
                    engine::Debug::Log("pId:" + entry + "\tcloth:" + cloth);
                }
                entry = cloth;
                // Each worn part replaces at most one default, the first of its kind.
                break;
            }
        }
    }
    horse.defaultCloths = std::move(*defaults);
}

// Photographs a temporary copy of the girl, so the map model is neither moved nor changed. The
// copy is destroyed and the camera switched off even when no profile view exists to take the
// picture.
engine::Routine MainSceneManager::CreateGirlAvatar() {
    if (!recordStateModel || !recordStateModel->girl0() || !avatarCam) {
        co_return;
    }
    // Held by Ref because the object may be destroyed while the coroutine is suspended. That is
    // why the role and camera are tested again after the yield.
    engine::Ref<GameRoleControl> role(CreateStagedRole(*recordStateModel->girl0()));
    if (!role) {
        co_return;
    }
    engine::Ref<engine::Camera> cam = avatarCam;
    cam->set_enabled(true);
    // Lets a frame pass with the camera on before the picture is taken.
    co_yield nullptr;
    if (UiProfileControl* profile = UiProfileControl::instance(); profile != nullptr && role && cam) {
        profile->TakeShotAvatar(role.get(), cam.get());
    }
    if (role) {
        engine::Object::Destroy(role->gameObject());
    }
    if (cam) {
        cam->set_enabled(false);
    }
}

// Follows the same path as the girl's picture, then lends the same copy and camera to the
// satisfaction display for a second set of shots.
engine::Routine MainSceneManager::CreateHorseAvatar() {
    if (!recordStateModel || !recordStateModel->horse0() || !avatarCam) {
        co_return;
    }
    engine::Ref<GameRoleControl> role(CreateStagedRole(*recordStateModel->horse0()));
    if (!role) {
        co_return;
    }
    engine::Ref<engine::Camera> cam = avatarCam;
    cam->set_enabled(true);
    co_yield nullptr;
    if (UiProfileControl* profile = UiProfileControl::instance(); profile != nullptr && role && cam) {
        // The horse's picture texture is the caller's; the file is what the views read.
        if (engine::Texture2D* picture = profile->TakeShotAvatar(role.get(), cam.get())) {
            engine::Object::Destroy(picture);
        }
    }
    UISatisfactionControl* satisfaction = UISatisfactionControl::instance();
    if (satisfaction != nullptr && role && cam) {
        engine::Coroutine faces = satisfaction->TakeShotAvatar(role.get(), cam.get());
        // The role and camera must outlive the nested coroutine, so this one waits for it before
        // cleaning up. The handle is captured by value for the wait to hold.
        engine::WaitUntil wait1{[faces] { return faces.IsFinished(); }};
        co_yield std::move(wait1);
    }
    if (role) {
        engine::Object::Destroy(role->gameObject());
    }
    if (cam) {
        cam->set_enabled(false);
    }
}

// Runs the whole choice: hides the map avatars, shows the line-up, waits for the popup, charges
// and dresses the horse, then restores the scene. Every path after the first delay must reach the
// restoring part, or processSelectHorse stays set and later clicks are ignored.
engine::Routine MainSceneManager::StartSelectHorse() {
    const bool lerpWas = enableLerp;
    co_yield engine::WaitForSeconds{0.25f};
    enableLerp = false;
    // The camera looks at the line-up of candidates and comes back where it was afterwards.
    engine::Ref<engine::Transform> rig(CameraRig());
    const engine::Vector3 rigPos = rig ? rig->localPosition() : engine::Vector3::zero();
    const engine::Vector3 rigEuler = rig ? rig->localEulerAngles() : engine::Vector3::zero();
    if (engine::Transform* t = rig.get()) {
        t->set_localPosition(engine::Vector3(-1.86f, 1.95f, -4.5f));
        // Only the pitch changes; the other two angles keep their saved values.
        t->set_localEulerAngles(engine::Vector3(10.0f, rigEuler.y, rigEuler.z));
    }
    if (engine::GameObject* anchor = girl0Controler.get()) {
        anchor->SetActive(false);
    }
    if (engine::GameObject* rail = handrailModel.get()) {
        rail->SetActive(false);
    }
    RoleAiBehavior* horse = horseBehavior.get();
    if (horse != nullptr && horse->roleModel() != nullptr) {
        horse->roleModel()->SetActive(false);
    }
    // The table is read once and reused; only an empty list triggers another read.
    if (allHorseGldDatas.empty()) {
        ReadSelectHorseTable();
    }
    CreateSelectHorse();
    // -2 means no answer yet, so the popup can still send -1 as an answer that picks nothing. The
    // value is shared because the popup's handler and the wait condition both hold it. If the
    // popup does not open, it stays -2 and the purchase is skipped.
    auto choice = std::make_shared<int>(-2);
    if (auto* popup = ComPopupManager::ShowPopupOf<FtueSelectHorsePopup>(FtueSelectHorsePopup::kTemplatePath,
                                                                         PrePopHideType::NotHide, "MainSceneManager")) {
        // The popup answers with an index into this list, so showHorseDatas must not change until
        // the choice has been read.
        popup->horses = showHorseDatas;
        popup->selectEvent.Subscribe([choice](int index) { *choice = index; });
        engine::WaitWhile wait1{[choice] { return *choice == -2; }};
        co_yield std::move(wait1);
    }
    if (*choice >= 0 && *choice < static_cast<int>(showHorseDatas.size())) {
        const SelectHorseData picked = showHorseDatas[*choice];
        // Runs inside the commit made by ChargeHorseBody, after payment and unlocking. Capturing
        // picked by reference works because the call finishes before picked goes out of scope.
        const auto wear = [this, &picked] {
            if (!recordStateModel || !recordStateModel->horse0()) {
                return true;
            }
            RoleData& record = *recordStateModel->horse0();
            record.name = picked.name;
            std::vector<std::string> kept;
            for (const std::string& cloth : record.curCloths) {
                // Tack and leg wear survive the change of horse; every other part belongs to the
                // old one and is dropped.
                if (cloth.find("bridle") != std::string::npos || cloth.find("saddle") != std::string::npos ||
                    cloth.find("leg") != std::string::npos) {
                    kept.push_back(cloth);
                }
            }
            for (const SelectHorseBody& body : kSelectHorseBodies) {
                if (body.name == picked.name) {
                    // The new horse's parts go in front of the kept tack. Choosing Shadow with a
                    // saddle on gives horse_body_004, the shared eyes and gender, its hair, the
                    // teeth, its tail, then the saddle.
                    kept.insert(kept.begin(), {body.body, "horse_eyeball_001", "horse_gender_female", body.hair,
                                               "horse_tooth_001", body.tail});
                }
            }
            record.curCloths = std::move(kept);
            // The save result is passed on, so a failed save makes the commit fail too.
            return recordStateModel->SaveState();
        };
        if (ChargeHorseBody(picked, wear)) {
            // Rebuilt only after a successful charge, and left hidden while the line-up is still
            // standing.
            RecreateHorse(false);
        }
        co_yield engine::WaitForSeconds{1.0f};
    }
    DestroySelectHorses();
    showHorseDatas.clear();
    if (engine::GameObject* anchor = girl0Controler.get()) {
        anchor->SetActive(girlEnable);
    }
    if (engine::GameObject* rail = handrailModel.get()) {
        rail->SetActive(girlPose1 && girlEnable);
    }
    // Fetched again because the coroutine has been suspended since the first lookup and the model
    // may have been replaced.
    if ((horse = horseBehavior.get()) != nullptr && horse->roleModel() != nullptr) {
        horse->roleModel()->SetActive(horseEnable);
    }
    roleAnimTime = engine::Time::time() + 5.0f;
    // Clicks and building events count again from here. Nothing below suspends the coroutine, so
    // the camera is back in place before another choice can start.
    processSelectHorse = false;
    if (engine::Transform* t = rig.get()) {
        t->set_localPosition(rigPos);
        t->set_localEulerAngles(rigEuler);
    }
    if (auto* festival = engine::Object::FindObjectOfType<online::FestivalMainSceneControl>()) {
        festival->HideDecorateInChooseHorse(false);
    }
    // Restored last, after the rig is back at its saved position.
    enableLerp = lerpWas;
}

// Builds one model per available body, then pairs the price rows with them to fill showHorseDatas.
// It needs allHorseGldDatas to be read beforehand, and the order offered is that list's price
// order.
void MainSceneManager::CreateSelectHorse() {
    if (auto* festival = engine::Object::FindObjectOfType<online::FestivalMainSceneControl>()) {
        festival->HideDecorateInChooseHorse(true);
    }
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    for (const SelectHorseBody& body : kSelectHorseBodies) {
        auto existing = selectHorseDic.find(body.name);
        // A live model from an earlier call is reused, while an entry whose model has been
        // destroyed is built again.
        if ((existing != selectHorseDic.end() && existing->second) ||
            (body.onlyWhenPurchased && !(dress && dress->IsItemPurchased(body.body)))) {
            continue;
        }
        RoleData data = GameRoleControl::CreateSuperHorseData();
        data.name = body.name;
        data.curCloths = {body.body, "horse_eyeball_001", "horse_gender_female",
                          body.hair, "horse_tooth_001",   body.tail};
        GameRoleControl* model = GameRoleControl::CreateRole(data, true);
        if (model == nullptr) {
            continue;
        }
        model->transform()->SetParent(transform(), false);
        model->transform()->set_localEulerAngles(engine::Vector3(0.0f, -180.0f, 0.0f));
        selectHorseDic[body.name] = engine::Ref<GameRoleControl>(model);
    }
    horseModels.clear();
    showHorseDatas.clear();
    for (const SelectHorseData& data : allHorseGldDatas) {
        for (const SelectHorseBody& body : kSelectHorseBodies) {
            if (body.name != data.name) {
                continue;
            }
            if (body.onlyWhenPurchased && !(dress && dress->IsItemPurchased(body.body))) {
                break;
            }
            SelectHorseData offered = data;
            // The lock id is what ChargeHorseBody checks and unlocks. It starts as the listed body
            // and is replaced by the id of the body the model actually wears, if there is one.
            offered.lockId = body.body;
            auto model = selectHorseDic.find(body.name);
            if (model != selectHorseDic.end() && model->second) {
                if (ClothesDataPtr worn = model->second->GetDressedCloth(ClothesType::Body)) {
                    offered.lockId = worn->id;
                }
                horseModels.push_back(model->second);
            }
            showHorseDatas.push_back(std::move(offered));
            break;
        }
    }
    // Placed only once the number of models is known, because centring the row depends on it.
    const int count = static_cast<int>(horseModels.size());
    for (int i = 0; i < count; ++i) {
        if (GameRoleControl* model = horseModels[static_cast<size_t>(i)].get()) {
            model->transform()->set_localPosition(engine::Vector3(SelectHorseSlotX(i, count), 0.0f, 0.0f));
        }
    }
}

// A model already destroyed elsewhere yields null and is skipped. Both containers refer to the
// same models, so they are cleared together.
void MainSceneManager::DestroySelectHorses() {
    for (auto& [name, model] : selectHorseDic) {
        if (GameRoleControl* role = model.get()) {
            engine::Object::Destroy(role->gameObject());
        }
    }
    selectHorseDic.clear();
    horseModels.clear();
}

float MainSceneManager::SelectHorseSlotX(int index, int count) {
    return -static_cast<float>(count - 1) * 0.85f + static_cast<float>(index) * 1.7f;
}

} // namespace game
