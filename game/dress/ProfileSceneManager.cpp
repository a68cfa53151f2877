/*
 * Runs the scene in which the player shapes the girl and horse avatars. Start creates both roles
 * and selects one; from there SelectRole rebuilds the categories, SelectCategory the items and the
 * camera pose, and SelectItem dresses the role. The role's static events come back to the handlers
 * here, which put on linked parts and keep the marked button in step with what is worn. Both ways
 * out pass through CheckNeedPayClothes, whose result ApplyPayResult turns into leaving or staying.
 */
#include "game/dress/ProfileSceneManager.h"

#include "framework/data/LooseCommit.h"
#include "game/care/StableTweens.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressObjectTool.h"
#include "game/dress/DressSceneManager.h"
#include "game/dress/DressUIControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/dress/ProfileSceneContent.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/profile/ProfileChangeNamePopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Ease.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <climits>

HF_REGISTER_COMPONENT(game::ProfileSceneManager)

namespace game {

namespace {

constexpr const char* kProfileLog = "ProfileSceneManager->";

void ProfileSetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// The next due time lies a whole number of seconds ahead, 5 at the least. Each avatar draws its
// own, so the two don't move in step.
float ProfileNextPoseTime() {
    return engine::Time::time() + static_cast<float>(engine::Random::Range(5, 10));
}

} // namespace

ProfileSceneManager::ProfileSceneManager(const ProfileSceneManager&) = default;

// Maps a skin to the parts put on along with it. Skins 001 and 002 share one eyebrow; 005 and 006
// list none, so choosing them puts no eyebrow on.
const std::map<std::string, std::vector<std::string>>& ProfileSceneManager::GirlSkins() {
    static const std::map<std::string, std::vector<std::string>> skins = {
        {"girl_skin_001", {"girl_body_001", "girl_head_001", "girl_eyebrow_001"}},
        {"girl_skin_002", {"girl_body_002", "girl_head_002", "girl_eyebrow_001"}},
        {"girl_skin_003", {"girl_body_003", "girl_head_003", "girl_eyebrow_003"}},
        {"girl_skin_004", {"girl_body_004", "girl_head_004", "girl_eyebrow_004"}},
        {"girl_skin_005", {"girl_body_005", "girl_head_005"}},
        {"girl_skin_006", {"girl_body_006", "girl_head_006"}},
    };
    return skins;
}

const std::map<std::string, std::vector<std::string>>& ProfileSceneManager::HorseHairs() {
    static const std::map<std::string, std::vector<std::string>> hairs = [] {
        std::map<std::string, std::vector<std::string>> made;
        // For i = 3 the ending is "_001_003", which pairs horse_hair_001_003 with
        // horse_tail_001_003. The fixed zeros suit one digit only: 10 would give "_001_0010".
        for (int i = 1; i <= 7; ++i) {
            const std::string end = "_001_00" + std::to_string(i);
            made["horse_hair" + end] = {"horse_tail" + end};
        }
        return made;
    }();
    return hairs;
}

void ProfileSceneManager::Start() {
    // An empty grid means the content has not handed its pieces over yet. They are fetched here,
    // before the base Start and the coroutine, because StartRoutine parents the avatars to these
    // roots and fills this grid.
    if (!categoryGrid) {
        if (auto* content = engine::Object::FindObjectOfType<ProfileSceneContent>(true)) {
            ProfileSceneContent::Build(content->gameObject(), this);
        }
    }
    dressStateModel = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    // A back scene chosen beforehand is kept; only None falls back to the map.
    if (BackSceneID == studio::MirraSceneID::None) {
        BackSceneID = studio::MirraSceneID::Map;
    }
    GameGenericSceneBase::Start();
    mainCam = engine::Ref<engine::Camera>(engine::Camera::main());
    StartCoroutine(StartRoutine(), "ProfileStart");
}

engine::Routine ProfileSceneManager::StartRoutine() {
    // Any activity other than the two dressing ones is replaced by editorRoleType. The value
    // decides below which avatar is shown first, and in SelectItem which missions a choice counts
    // for.
    auto global = GlobalData();
    if (global && global->curActivityType != ActivityType::DressGirl &&
        global->curActivityType != ActivityType::DressHorse) {
        global->curActivityType = editorRoleType;
    }
    // Gives an empty Ref when the record has no such avatar or the role can't be created, so later
    // code has to check the controls. The pose is zeroed after parenting, which puts the avatar
    // exactly on its root.
    const auto create = [](std::optional<RoleData>& data, engine::Transform* root, const char* controller) {
        engine::Ref<GameRoleControl> made;
        if (!data) {
            return made;
        }
        if (GameRoleControl* role = GameRoleControl::CreateRole(*data, true)) {
            role->transform()->SetParent(root, false);
            role->transform()->set_localPosition(engine::Vector3::zero());
            role->transform()->set_localEulerAngles(engine::Vector3::zero());
            if (auto* c = engine::Resources::Load<engine::RuntimeAnimatorController>(controller)) {
                role->SetAnimController(c);
            }
            made = engine::Ref<GameRoleControl>(role);
        }
        return made;
    };
    if (recordStateModel) {
        girlControl = create(recordStateModel->girl0(), girlRoot.get(), "Animator/girlPoseAnim");
        horseControl = create(recordStateModel->horse0(), horseRoot.get(), "Animator/horsePoseAnim");
    }
    // Without global data the horse is shown first.
    const bool horse = !global || global->curActivityType == ActivityType::DressHorse;
    // Must be known before SelectRole, which places the horse tab by it. With ftueIndex 3, stored
    // steps up to 3 count as first time; PlayEnd then stores 4, and 3 >= 4 is false on the next
    // visit.
    _inFirstTimeFlow = recordStateModel && ftueIndex >= recordStateModel->FlowStep();
    SelectRole(horse ? RoleType::Horse_0 : RoleType::Girl_0);
    if (_inFirstTimeFlow) {
        // The first-time flow dresses the horse only, with no way back.
        if (engine::Transform* tab = girlTabUi.get()) {
            tab->gameObject()->SetActive(false);
        }
        ProfileSetActive(backBtn.get(), false);
        shouldShowTip = true;
    }
    // The listeners join a frame after the avatars were created and the first category was opened,
    // so events raised during that set-up don't reach the handlers.
    co_yield engine::WaitForEndOfFrame{};
    engine::Ref<ProfileSceneManager> self(this);
    // The role events are static and shared by all avatars, so they carry the role and the
    // handlers check whose it is. The lambdas hold a Ref because an event may arrive when the
    // scene is gone.
    _takeOnSub = GameRoleControl::takeOnClothEvent().SubscribeScoped([self](GameRoleControl* role, ClothesDataPtr c) {
        if (ProfileSceneManager* scene = self.get()) {
            scene->OnTakeOnClothEvent(role, std::move(c));
        }
    });
    _saveSub = GameRoleControl::saveClothEvent().SubscribeScoped([self] {
        if (ProfileSceneManager* scene = self.get()) {
            scene->OnSaveClothesEvent();
        }
    });
    _rebindSub = GameRoleControl::rebindEvent().SubscribeScoped([self](GameRoleControl* role) {
        if (ProfileSceneManager* scene = self.get()) {
            scene->OnRebindEvent(role);
        }
    });
    if (global) {
        _nameSub = global->nameChangedEvent.SubscribeScoped([self](const std::string& name) {
            if (ProfileSceneManager* scene = self.get()) {
                scene->OnNameChangeEvent(name);
            }
        });
    }
    // Both times are set before started turns true. Update leaves the timers alone until then;
    // with unset times it could find a pose due at once.
    girlAnimTime = ProfileNextPoseTime();
    horseAnimTime = ProfileNextPoseTime();
    co_yield engine::WaitForEndOfFrame{};
    PlayPoseAnim(girlControl.get());
    PlayPoseAnim(horseControl.get());
    started = true;
    StartCoroutine(WaitForStory(), "ProfileStory");
}

// Replacing each handle with an empty one ends its scoped subscription, so role and name events
// stop reaching this scene before the base drops its own listeners.
void ProfileSceneManager::RemoveListeners() {
    _takeOnSub = {};
    _saveSub = {};
    _rebindSub = {};
    _nameSub = {};
    GameGenericSceneBase::RemoveListeners();
}

void ProfileSceneManager::PlayEnd() {
    // The step only ever moves forward here: a player already past ftueIndex keeps the stored
    // step, since writing ftueIndex + 1 over a later one would throw the flow back.
    if (recordStateModel && ftueIndex >= recordStateModel->FlowStep()) {
        const fw::LooseCommit guard("the first-time flow moves past the profile; a tutorial step");
        recordStateModel->set_FlowStep(ftueIndex + 1);
    }
    GameGenericSceneBase::PlayEnd();
}

void ProfileSceneManager::Update() {
    const float now = engine::Time::time();
    if (started) {
        // The pair holds a pointer to each timer, so the loop writes the new time into the member
        // itself.
        for (auto [role, time] : {std::pair{girlControl.get(), &girlAnimTime}, std::pair{horseControl.get(), &horseAnimTime}}) {
            if (role != nullptr && now >= *time) {
                // A due time plays a pose in about 35 of 100 cases. The timer is renewed either
                // way; otherwise the draw would be repeated each frame until it hit.
                if (engine::Random::value() < 0.35f) {
                    PlayPoseAnim(role);
                }
                *time = ProfileNextPoseTime();
            }
        }
    }
    CenterStep();
}

// Scrolls the item list to centerItem over two frames. UpdateItemUis sets updateIndex to 1; the
// first call here puts the grid at its start and counts down to 0, the second measures and starts
// the tween. Reading the position a frame after the buttons were made leaves time for them to be
// laid out.
void ProfileSceneManager::CenterStep() {
    engine::Transform* grid = itemGrid.get();
    if (!centerItem || grid == nullptr) {
        return;
    }
    if (updateIndex == 1) {
        grid->set_localPosition({0.0f, kGridStartY, 0.0f});
    } else if (updateIndex == 0) {
        grid->set_localPosition({0.0f, kGridStartY, 0.0f});
        float offset = 0.0f;
        if (engine::Transform* mark = centerTrans.get()) {
            // The offset is the item's height as seen from the mark. An item 300 below it gives
            // -300, so the target is 300 above the start and the grid moves up until the item
            // meets the mark.
            offset = mark->InverseTransformPoint(centerItem->position()).y;
        }
        engine::Ref<ProfileSceneManager> self(this);
        // By the time the tween ends the player may have changed category or the scene may be
        // gone, so everything is tested afresh. The hand goes on the second item, hence the
        // minimum of two, and only in the Body category while no other hand is shown.
        stabletween::LocalY(grid, grid->localPosition().y - offset, 0.5f, tween::Ease::InQuart, grid, [self] {
            ProfileSceneManager* scene = self.get();
            if (scene == nullptr || !scene->shouldShowTip || scene->handTipUi || scene->allItemBtns.size() < 2 ||
                !scene->curCateBtn || scene->curCateBtn->selfType != ClothesType::Body) {
                return;
            }
            if (auto* hand = DressObjectTool::FromTemplate<engine::Transform>(kHandTemplate, scene->allItemBtns[1]->transform())) {
                hand->set_localPosition({0.0f, -60.0f, 0.0f});
                scene->handTipUi = engine::Ref<engine::GameObject>(hand->gameObject());
            }
        });
        // Clearing the item ends the centring: further calls return at the top until UpdateItemUis
        // sets a new one.
        centerItem = {};
    }
    --updateIndex;
}

// --- Roles, categories and items ---

void ProfileSceneManager::SelectRole(RoleType type) {
    // Choosing the avatar already shown changes nothing. On the first call no role is current, so
    // the scene gets its initial categories this way.
    if (GameRoleControl* cur = curRoleControl.get(); cur != nullptr && cur->selfRoleData.roleType == type) {
        return;
    }
    const bool horse = type == RoleType::Horse_0;
    // This may be empty when the avatar could not be created; the name is then blank, and the
    // categories fall back to the girl's.
    curRoleControl = horse ? horseControl : girlControl;
    curRoleRoot = horse ? horseRoot : girlRoot;
    const auto tab = [](engine::Transform* t, bool selected, engine::Vector3 at) {
        if (t == nullptr) {
            return;
        }
        stabletween::LocalScale(t, selected ? engine::Vector3::one() : engine::Vector3{0.75f, 0.75f, 0.75f}, 0.25f,
                                tween::Ease::OutQuad);
        stabletween::LocalMove(t, selected ? at : engine::Vector3{11.0f, -30.0f, 0.0f}, 0.25f, tween::Ease::OutQuad);
        // Child 0 is the unselected look and child 1 the selected one, the order in which
        // ProfileSceneContent builds them.
        if (t->childCount() >= 2) {
            t->GetChild(0)->gameObject()->SetActive(!selected);
            t->GetChild(1)->gameObject()->SetActive(selected);
        }
    };
    tab(girlTabUi.get(), !horse, {20.0f, 9.2f, 0.0f});
    // The lone horse tab of the first-time flow sits where the two tabs would.
    tab(horseTabUi.get(), horse, {_inFirstTimeFlow ? -159.0f : -8.7f, 9.2f, 0.0f});
    if (auto global = GlobalData()) {
        global->curRoleType = type;
    }
    if (engine::Text* text = nameText.get()) {
        text->set_text(curRoleControl ? curRoleControl->selfRoleData.name : std::string());
    }
    CreateCategoryUis();
}

void ProfileSceneManager::CreateCategoryUis() {
    // Both selections are cleared along with the buttons, since SelectCategory would otherwise
    // compare with, and unmark, a button that is being destroyed.
    DressObjectTool::DestroyChildren(categoryGrid.get());
    curCateBtn = {};
    curItemBtn = {};
    const bool horse = curRoleControl && curRoleControl->selfRoleData.roleType == RoleType::Horse_0;
    // The key outlives this method: SelectCategory picks the camera point by it, and UpdateItemUis
    // the items to list.
    roleKey = horse ? "horse" : "girl";
    engine::Ref<ProfileSceneManager> self(this);
    DressCategoryBtn* first = nullptr;
    for (ClothesType type : horse ? horseClothTypes : girlClothTypes) {
        auto* button = DressObjectTool::FromTemplate<DressCategoryBtn>(kCategoryTemplate, categoryGrid.get());
        if (button == nullptr) {
            continue;
        }
        button->gameObject()->set_name("ProfileCategoryBtn_" + ClothesTypeName(type));
        button->InitUis(type, roleKey, false);
        button->onCateBtnClick = [self](DressCategoryBtn* b) {
            if (ProfileSceneManager* scene = self.get()) {
                scene->SelectCategory(b);
            }
        };
        if (first == nullptr) {
            first = button;
        }
    }
    // Opens the first category that got a button. If none did, first is null and SelectCategory
    // returns at once.
    SelectCategory(first);
}

void ProfileSceneManager::SelectCategory(DressCategoryBtn* button) {
    if (button == nullptr || button == curCateBtn.get()) {
        return;
    }
    if (DressCategoryBtn* old = curCateBtn.get()) {
        old->SetSelectStatus(false);
    }
    button->SetSelectStatus(true);
    curCateBtn = engine::Ref<DressCategoryBtn>(button);
    // The items are built from curCateBtn, so it has to be set before this call.
    UpdateItemUis();
    const bool horse = roleKey == "horse";
    // The horse has a pose of its own for the gender category and the girl one for the eyes; other
    // categories use the avatar's general point.
    engine::Transform* point = horse ? (button->selfType == ClothesType::HorseGender ? horseGenderPoint.get()
                                                                                      : horseCamPoint.get())
                                     : (button->selfType == ClothesType::Eyeball ? girlEyeCamePoint.get()
                                                                                  : girlCamPoint.get());
    engine::Camera* cam = mainCam.get();
    if (point != nullptr && cam != nullptr) {
        // The first selection sets the camera down without a glide, as there is no earlier view to
        // come from. Later ones move it over one second and turn the avatar back to zero, undoing
        // what the player turned by dragging.
        if (!cameraPosInit) {
            cam->transform()->set_position(point->position());
            cam->transform()->set_rotation(point->rotation());
            cameraPosInit = true;
        } else {
            stabletween::LocalMove(cam->transform(), point->position(), 1.0f, tween::Ease::OutQuad);
            stabletween::LocalRotate(cam->transform(), point->eulerAngles(), 1.0f, tween::Ease::OutQuad);
            if (GameRoleControl* role = curRoleControl.get()) {
                stabletween::LocalRotate(role->transform(), engine::Vector3::zero(), 0.75f, tween::Ease::OutQuad);
            }
        }
    }
}

void ProfileSceneManager::UpdateItemUis() {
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
    // -1 together with an empty centerItem means that nothing is to be centred. It is reset before
    // the buttons are made so that CenterStep can't go on with an item of the old list.
    updateIndex = -1;
    centerItem = {};
    if (engine::Transform* grid = itemGrid.get()) {
        grid->set_localPosition({0.0f, kGridStartY, 0.0f});
    }
    std::string wornId;
    if (GameRoleControl* role = curRoleControl.get()) {
        if (ClothesDataPtr worn = role->GetDressedCloth(type)) {
            wornId = worn->id;
        }
    }
    engine::Ref<ProfileSceneManager> self(this);
    for (const ClothesDataPtr& item : DressSceneManager::ListedItems(type, roleKey)) {
        auto* button = DressObjectTool::FromTemplate<DressItemBtn>(kItemTemplate, itemGrid.get());
        if (button == nullptr) {
            continue;
        }
        button->InitUis(item);
        button->onItemBtnClick = [self](DressItemBtn* b) {
            if (ProfileSceneManager* scene = self.get()) {
                scene->SelectItem(b);
            }
        };
        allItemBtns.emplace_back(button);
        // The worn item starts out marked and is the one scrolled to. The 1 gives CenterStep its
        // waiting frame.
        if (item->id == wornId) {
            button->SetSelectStatus(true);
            curItemBtn = engine::Ref<DressItemBtn>(button);
            centerItem = engine::Ref<engine::Transform>(button->transform());
            updateIndex = 1;
        }
    }
    // With nothing from this list worn, the first item is centred but not marked, so curItemBtn
    // stays empty and a tap on that item puts it on.
    if (!curItemBtn && !allItemBtns.empty()) {
        centerItem = engine::Ref<engine::Transform>(allItemBtns.front()->transform());
        updateIndex = 1;
    }
}

void ProfileSceneManager::SelectItem(DressItemBtn* button) {
    if (button == nullptr || !button->selfData) {
        return;
    }
    const ClothesDataPtr item = button->selfData;
    GameRoleControl* role = curRoleControl.get();
    // Gender is a flag of the role, not just a piece of clothing, so it is written to the live
    // horse and to the stored record alike. Any id other than "horse_gender_male" makes it female.
    if (item->type == ClothesType::HorseGender) {
        if (GameRoleControl* horse = horseControl.get()) {
            horse->selfRoleData.male = item->id == "horse_gender_male";
        }
        if (recordStateModel && recordStateModel->horse0()) {
            recordStateModel->horse0()->male = item->id == "horse_gender_male";
        }
    }
    // A second tap on the marked item takes it off, unless it still has to be bought; such an item
    // goes to the other branch and is put on again. The flag is raised before the call so that
    // OnTakeOnClothEvent lets the mark follow a replacement that the role puts on.
    if (button == curItemBtn.get() && button->itemStatus != DressItemStatus::NeedPurchase) {
        haveTakeOffCloth = true;
        if (role != nullptr) {
            if (useBasicClothes) {
                role->TakeOffClothesWithDefault(item);
            } else {
                role->TakeOffClothesWithRecord(item);
            }
        }
    } else {
        // The mark is moved here directly, so the event handler must not move it as well.
        haveTakeOffCloth = false;
        if (DressItemBtn* old = curItemBtn.get(); old != nullptr && old != button) {
            old->SetSelectStatus(false);
        }
        button->SetSelectStatus(true);
        curItemBtn = engine::Ref<DressItemBtn>(button);
        if (role != nullptr) {
            role->TakeOnCloth(item, true);
        }
        if (UiMissionControl* missions = UiMissionControl::instance()) {
            auto global = GlobalData();
            const bool girl = global && global->curActivityType == ActivityType::DressGirl;
            missions->CompleteDressMission(girl ? MissionType::DressGirl : MissionType::DressHorse, *item);
            missions->CompleteDressMission(girl ? MissionType::FashionGirl : MissionType::FashionHorse, *item);
        }
        // Following the hint once is enough: the hand goes, and CenterStep won't show it again in
        // this visit.
        if (handTipUi) {
            RemoveHand();
            shouldShowTip = false;
        }
        // The first choice makes it 1 and changes nothing; the second makes it 2, which animates
        // the complete button and starts the delayed hint.
        ++selectItemSum;
        if (selectItemSum > 1) {
            // Once a visit: the count is parked far below any later count.
            selectItemSum = INT_MIN + 1;
            if (engine::GameObject* next = nextButtonUi.get()) {
                if (auto* animator = next->GetComponent<engine::Animator>()) {
                    animator->Play("ComBtnScale");
                }
            }
            StartCoroutine(NextButtonTip(), "ProfileNextTip");
        }
    }
    // The button is read anew, because taking an item off may have moved the mark through
    // OnTakeOnClothEvent. Only an available item is saved at once; an unpaid one stays a trial
    // until CheckNeedPayClothes deals with it on leaving.
    if (curItemBtn && curItemBtn->itemStatus == DressItemStatus::Available && role != nullptr) {
        role->SaveRoleCloth();
    }
    PlayPoseAnim(role);
}

engine::Routine ProfileSceneManager::NextButtonTip() {
    co_yield engine::WaitForSeconds{kNextTipDelay};
    // A hand that is already out is reused and moved, so there is one at most. The delay is over
    // by now, so the button and the hand are both checked again.
    if (!handTipUi) {
        if (auto* hand = DressObjectTool::FromTemplate<engine::Transform>(kHandTemplate, uiRootTrans.get())) {
            handTipUi = engine::Ref<engine::GameObject>(hand->gameObject());
        }
    }
    engine::GameObject* next = nextButtonUi.get();
    if (engine::GameObject* hand = handTipUi.get(); hand != nullptr && next != nullptr) {
        hand->transform()->set_position(next->transform()->position());
    }
}

void ProfileSceneManager::RemoveHand() {
    if (engine::GameObject* hand = handTipUi.get()) {
        engine::Object::Destroy(hand);
    }
    handTipUi = {};
}

// Does two separate jobs: it completes a skin or mane with its linked parts on the current avatar,
// then moves the mark in the item list if a take-off is under way.
void ProfileSceneManager::OnTakeOnClothEvent(GameRoleControl* role, ClothesDataPtr clothes) {
    if (!clothes) {
        return;
    }
    GameRoleControl* cur = curRoleControl.get();
    if (cur != nullptr && role == cur) {
        // One branch builds an empty map, so the whole expression yields a temporary copy. The
        // reference keeps that copy alive to the end of the block, and the iterator found below
        // stays valid.
        const auto& links = clothes->type == ClothesType::Skin     ? GirlSkins()
                            : clothes->type == ClothesType::Hair   ? HorseHairs()
                                                                   : std::map<std::string, std::vector<std::string>>{};
        if (auto found = links.find(clothes->id); found != links.end()) {
            // girl_skin_002, for example, brings girl_body_002, girl_head_002 and
            // girl_eyebrow_001. No linked id is itself a key in either map, so an event for such a
            // part finds no links and the chain ends there.
            for (const std::string& id : found->second) {
                cur->TakeOnCloth(id, false);
            }
        }
    }
    if (allItemBtns.empty() || !haveTakeOffCloth) {
        return;
    }
    // The flag is good for one event. Whatever the role put on instead gets the mark if it is in
    // the list; if it isn't, no button is marked.
    haveTakeOffCloth = false;
    if (DressItemBtn* selected = curItemBtn.get()) {
        selected->SetSelectStatus(false);
    }
    curItemBtn = {};
    for (const auto& button : allItemBtns) {
        if (DressItemBtn* b = button.get(); b != nullptr && b->selfData && b->selfData->id == clothes->id) {
            b->SetSelectStatus(true);
            curItemBtn = button;
            break;
        }
    }
}

// Rebuilds the marks from what the avatar wears instead of following a single change, as several
// items may have been removed at once. With nothing worn in this category, each mark is cleared.
void ProfileSceneManager::UpdateItemSelect() {
    DressCategoryBtn* category = curCateBtn.get();
    GameRoleControl* role = curRoleControl.get();
    const ClothesDataPtr worn = category != nullptr && role != nullptr ? role->GetDressedCloth(category->selfType) : nullptr;
    curItemBtn = {};
    for (const auto& button : allItemBtns) {
        DressItemBtn* b = button.get();
        if (b == nullptr || !b->selfData) {
            continue;
        }
        const bool selected = worn && worn->id == b->selfData->id;
        b->SetSelectStatus(selected);
        if (selected) {
            curItemBtn = button;
        }
    }
}

void ProfileSceneManager::OnSaveClothesEvent() {
    if (GameRoleControl* role = curRoleControl.get()) {
        role->SaveRoleCloth();
    }
}

void ProfileSceneManager::OnRebindEvent(GameRoleControl* role) {
    // Only this scene's avatars: another scene's avatar rebinding is none of ours.
    if (role != nullptr && (role == girlControl.get() || role == horseControl.get())) {
        PlayPoseAnim(role);
    }
}

void ProfileSceneManager::OnNameChangeEvent(const std::string& name) {
    GameRoleControl* role = curRoleControl.get();
    if (role == nullptr) {
        return;
    }
    role->selfRoleData.name = name;
    if (recordStateModel) {
        // A reference to the stored avatar, so the new name lands in the record itself and
        // SaveState writes it out. The live role and the label get it separately, as neither is
        // refreshed from the record here.
        auto& stored = role->selfRoleData.roleType == RoleType::Horse_0 ? recordStateModel->horse0()
                                                                         : recordStateModel->girl0();
        if (stored) {
            stored->name = name;
        }
        recordStateModel->SaveState();
    }
    if (engine::Text* text = nameText.get()) {
        text->set_text(name);
    }
}

void ProfileSceneManager::ProcessDragUi(float deltaX, float deltaTime) {
    if (GameRoleControl* role = curRoleControl.get()) {
        engine::Vector3 e = role->transform()->localEulerAngles();
        // Dragging to the right lowers the angle. With a rotateSpeed of 10, a frame of 0.02 s and
        // a deltaX of 5, the avatar turns by 1 degree.
        e.y -= rotateSpeed * deltaTime * deltaX;
        role->transform()->set_localEulerAngles(e);
    }
}

void ProfileSceneManager::PlayPoseAnim(GameRoleControl* role) {
    if (role == nullptr) {
        return;
    }
    // The blend value picks the pose and is set before the state is played, so that the state
    // starts in the new pose and not in the previous one.
    role->SetAnimFloat("Blend", static_cast<float>(engine::Random::Range(0, 4)));
    role->PlayAnimState("poseTree", -1, 0.0f);
}

// --- Buttons and leaving ---

void ProfileSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName == "girlTabBtn") {
        SelectRole(RoleType::Girl_0);
    } else if (buttonName == "horseTabBtn") {
        SelectRole(RoleType::Horse_0);
    } else if (buttonName == "ChangeNameBtn") {
        ComPopupManager::ShowPopupOf<ProfileChangeNamePopup>(ProfileChangeNamePopup::kTemplatePath,
                                                             PrePopHideType::HideAll,
                                                             "ProfileSceneManager->ChangeNameBtn");
    } else if (buttonName == "BackBtn" || buttonName == "CompleteBtn") {
        // Both exits go through the payment check and take their name along; EnterNewScene uses it
        // in the end to tell back from forward. Names not known here go to the base.
        CheckNeedPayClothes(buttonName);
    } else {
        GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
    }
}

bool ProfileSceneManager::OnBackButtonPress() {
    // The back key must not carry tried items off unpaid: the same check as the back button.
    if (ComPopupManager* popups = ComPopupManager::Instance(); popups != nullptr && popups->hasPopup()) {
        // While a popup is open the key belongs to it, so the base handles the press and the scene
        // is not left.
        return GameGenericSceneBase::OnBackButtonPress();
    }
    if (backBtn && !backBtn->activeSelf()) {
        return true; // the first-time flow has no way back
    }
    CheckNeedPayClothes("BackBtn");
    // Returned without asking the base, whose own back handling could leave before the player has
    // settled the unpaid items.
    return true;
}

void ProfileSceneManager::CheckNeedPayClothes(const std::string& buttonName) {
    GameRoleControl* role = curRoleControl.get();
    DressUIControl::UnpaidClothes unpaid;
    if (role != nullptr) {
        // Without a record the player counts as level 1 when the unpaid items are collected.
        const int level = recordStateModel ? recordStateModel->level() : 1;
        unpaid = DressUIControl::CollectUnpaid(*role, level, dressStateModel.get());
    }
    // Both sums must be zero for the direct way out; 0 coins and 5 gems still open the popup.
    if (unpaid.coins <= 0 && unpaid.gems <= 0) {
        ApplyPayResult(DressNeedPayPopup::NothingToPay, buttonName, {});
        return;
    }
    DressNeedPayPopup* popup = DressNeedPayPopup::Create(
        unpaid.items, unpaid.coins, unpaid.gems, DressNeedPayPopup::SaveLooksOf({curRoleControl.get()}));
    if (popup == nullptr) {
        engine::Debug::LogError(std::string(kProfileLog) +
                                "CheckNeedPayClothes: the unpaid-clothes popup cannot open; the player stays");
        return;
    }
    engine::Ref<ProfileSceneManager> self(this);
    // The listener runs after this method has returned, so it takes its own copy of the list and
    // the button name.
    std::vector<ClothesDataPtr> items = unpaid.items;
    popup->closeAc.push_back([self, buttonName, items](int code) {
        if (ProfileSceneManager* scene = self.get()) {
            scene->ApplyPayResult(code, buttonName, items);
        }
    });
}

// Acts on the popup's result: nothing to pay leaves, a purchase leaves after its effect, removal
// takes the trials off and may leave, and any other code keeps the player in the scene with the
// trials still on.
void ProfileSceneManager::ApplyPayResult(int code, const std::string& buttonName,
                                         const std::vector<ClothesDataPtr>& unpaid) {
    GameRoleControl* role = curRoleControl.get();
    switch (code) {
    case DressNeedPayPopup::NothingToPay:
        EnterNewScene(buttonName);
        return;
    case DressNeedPayPopup::Buy: {
        bool effect = false;
        // Only items of the open category have buttons, so something bought in another category
        // shows no effect. If none is shown, the wait of 1.4 s is dropped.
        for (const auto& button : allItemBtns) {
            if (DressItemBtn* b = button.get(); b != nullptr && b->selfData &&
                std::any_of(unpaid.begin(), unpaid.end(), [b](const ClothesDataPtr& c) { return c->id == b->selfData->id; })) {
                b->PlayBuyEffect();
                effect = true;
            }
        }
        StartCoroutine(DelayedLeave(effect ? 1.4f : 0.0f, buttonName), "ProfileDelayedLeave");
        return;
    }
    case DressNeedPayPopup::Remove:
        // Raised before the trials come off, so that the mark can follow what the role puts on in
        // their place. UpdateItemSelect then settles the marks whichever events came.
        haveTakeOffCloth = true;
        if (role != nullptr) {
            for (const ClothesDataPtr& item : unpaid) {
                DressSceneManager::TakeOffTrial(*role, item);
            }
            role->PlayAnimState("idle");
            // Saved after the trials are gone, so the stored look holds what is left on the
            // avatar.
            role->SaveRoleCloth();
        }
        UpdateItemSelect();
        // The back button carries on to the exit. The complete button stops here, so the player
        // sees the changed look and has to press it again.
        if (buttonName == "BackBtn") {
            EnterNewScene(buttonName);
        }
        return;
    default:
        return;
    }
}

// The name is taken by value because the coroutine outlives the call that started it. Touch is
// held during the wait, so no further tap can start a second exit, and is released before the
// scene changes.
engine::Routine ProfileSceneManager::DelayedLeave(float seconds, std::string buttonName) {
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    if (seconds > 0.0f) {
        co_yield engine::WaitForSeconds{seconds};
    }
    hold.Release();
    EnterNewScene(buttonName);
}

void ProfileSceneManager::EnterNewScene(const std::string& buttonName) {
    lastLeave = buttonName;
    if (buttonName == "BackBtn") {
        OnBackButtonClick();
    } else if (buttonName == "CompleteBtn") {
        // The hint hand is removed on the way forward, before the next scene is requested. A name
        // other than these two is recorded in lastLeave and leads nowhere.
        RemoveHand();
        studio::MirraMainController::EnterScene(nextSceneId);
    }
}

} // namespace game
