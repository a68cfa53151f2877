/*
 * Runs a dress-up screen for two avatars that share one dress panel. InitRole and SetDemand supply
 * the avatars and the demand cells, then BeginDressUP or SetBegin opens the step, and tabs or taps
 * lead to SelectRole, which points the panel at one avatar. While InStep is set, a clothes change
 * reported by the panel reaches CheckNeed, whose result isAllFit decides whether the complete
 * button opens the tip or goes on to payment. The complete and back buttons both wait for the
 * panel's payment check and then a short delay. Callbacks hold a Ref to the step and test it
 * before use.
 */
#include "game/competition/DressageDUControl.h"

#include "game/competition/DemandCell.h"
#include "game/competition/DemandTipPopup.h"
#include "game/competition/DressageUiTool.h"
#include "game/competition/LabelNeededControl.h"
#include "game/competition/SelectLumoraUIControl.h"
#include "game/competition/StylePlaneControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/ToolUnit.h"
#include "game/dress/DressUIControl.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/ui/ComAnimTool.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/TransformSearch.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {

struct DressageDUInstance {
    engine::Ref<DressageDUControl> live;
};

DressageDUInstance& Live() {
    return studio::detail::World<DressageDUInstance>();
}

std::shared_ptr<GameGlobalData> Global() {
    return studio::MirraRoot::TryGetInstance<GameGlobalData>();
}

void SetActivity(ActivityType type) {
    if (auto global = Global()) {
        global->curActivityType = type;
    }
}

// The object named `name` under root, searched depth first; null when none.
engine::GameObject* MakeShadow(GameRoleControl* role, const char* name, engine::Vector3 position,
                               engine::Vector3 euler, engine::Vector3 scale) {
    engine::Transform* bone = engine::FindDescendant(role->transform(), "Bip001");
    // Parented to the bone "Bip001" so that the shadow follows it; without that bone it hangs on
    // the avatar's own transform with the same local offsets.
    auto* shadow = engine::GameObject::Create(name, bone != nullptr ? bone : role->transform());
    shadow->transform()->set_localPosition(position);
    shadow->transform()->set_localEulerAngles(euler);
    shadow->transform()->set_localScale(scale);
    return shadow;
}

} // namespace

DressageDUControl::DressageDUControl(const DressageDUControl&) = default;

DressUIControl* DressageDUControl::UIControl() const {
    return _dressUiControl.get();
}

DressageDUControl* DressageDUControl::Instance() {
    return Live().live.get();
}

void DressageDUControl::Awake() {
    // A duplicate leaves before any wiring is done. Its later OnDestroy doesn't touch Live(),
    // since that clears the entry only for the registered step.
    if (Instance() != nullptr && Instance() != this) {
        engine::Debug::LogWarning("DressageDUControl: a dress-up step is live already; the new one goes");
        engine::Object::Destroy(gameObject());
        return;
    }
    Live().live = engine::Ref<DressageDUControl>(this);
    InitUI();
    // The avatar control's class events reach the panel while the step lives, registered or not.
    engine::Ref<DressageDUControl> self(this);
    _subscriptions.push_back(GameRoleControl::takeOnClothEvent().SubscribeScoped(
        [self](GameRoleControl* role, ClothesDataPtr item) {
            if (DressageDUControl* s = self.get(); s != nullptr && s->_dressUiControl) {
                s->_dressUiControl->OnTakeOnClothEvent(role, std::move(item));
            }
        }));
    _subscriptions.push_back(GameRoleControl::saveClothEvent().SubscribeScoped([self] {
        if (DressageDUControl* s = self.get(); s != nullptr && s->_dressUiControl) {
            s->_dressUiControl->OnSaveClothesEvent();
        }
    }));
    // Subscribes on the panel that InitUI finds, so InitUI has to run first.
    _subscriptions.push_back(_dressUiControl->OnClothChange.SubscribeScoped([self] {
        if (DressageDUControl* s = self.get()) {
            s->OnChangeCloth();
        }
    }));
    fw::GameView::Awake();
}

void DressageDUControl::InitUI() {
    engine::Transform* root = transform();
    // A reference that is already set is kept; only empty ones are looked up by child name.
    auto button = [root](engine::Ref<engine::Button>& ref, const char* name) {
        if (!ref) {
            ref = engine::Ref<engine::Button>(DressageUiTool::ButtonChild(root, name));
        }
    };
    if (!CompleteButton) {
        CompleteButton = engine::Ref<engine::GameObject>(DressageUiTool::Child(root, "CompleteButton"));
    }
    if (!_completeButton) {
        _completeButton = engine::Ref<engine::Button>(DressageUiTool::ButtonChild(CompleteButton->transform(), "Button"));
    }
    button(_backBtn, "BackBtn");
    button(girTable, "GirlTab");
    button(horseTable, "HorseTab");
    auto part = [root]<class T>(engine::Ref<T>& ref, const char* name) {
        if (!ref) {
            engine::GameObject* go = DressageUiTool::Child(root, name);
            T* c = go->GetComponent<T>();
            ref = engine::Ref<T>(c != nullptr ? c : go->AddComponent<T>());
        }
    };
    part(girlTabUi, "GirlTabUi");
    part(horseTabUi, "HorseTabUi");
    part(_dressUiControl, "DressUI");
    part(m_stylePlane, "StylePlane");
    part(_NeededControl, "NeededControl");
    if (!m_shield) {
        m_shield = engine::Ref<engine::GameObject>(DressageUiTool::Child(root, "Shield"));
    }
    m_shield->SetActive(false);
    engine::Ref<DressageDUControl> self(this);
    auto wire = [self](engine::Button* b, std::function<void(DressageDUControl&)> act) {
        b->onClick().AddListener([self, act] {
            if (DressageDUControl* s = self.get()) {
                act(*s);
            }
        });
    };
    wire(_completeButton.get(), [](DressageDUControl& s) { s.CheckNeedPayClothes(); });
    wire(_backBtn.get(), [](DressageDUControl& s) { s.DoBackToLastStep(); });
    // The tabs don't force, so pressing the tab of the avatar already shown doesn't rebuild its
    // category list.
    wire(girTable.get(), [](DressageDUControl& s) { s.SelectRole(RoleType::Girl_0, false); });
    wire(horseTable.get(), [](DressageDUControl& s) { s.SelectRole(RoleType::Horse_0, false); });
}

void DressageDUControl::AddListeners() {
    // Zero stands for no listener, which keeps a second call from subscribing twice; the signal is
    // optional and may be absent.
    if (TapGestureSignal && _tapListener == 0) {
        engine::Ref<DressageDUControl> self(this);
        _tapListener = TapGestureSignal->AddListener([self](gestures::TapGesture tap) {
            if (DressageDUControl* s = self.get()) {
                s->OnSceneTap(tap);
            }
        });
    }
}

void DressageDUControl::RemoveListeners() {
    if (TapGestureSignal && _tapListener != 0) {
        TapGestureSignal->RemoveListener(_tapListener);
    }
    _tapListener = 0;
}

void DressageDUControl::OnDestroy() {
    _subscriptions.clear();
    if (Instance() == this) {
        Live().live = engine::Ref<DressageDUControl>();
    }
    fw::GameView::OnDestroy();
}

// Girl first, then horse, with an absent avatar left out, so callers get up to two entries and no
// nulls.
std::vector<GameRoleControl*> DressageDUControl::Roles() const {
    std::vector<GameRoleControl*> roles;
    if (GameRoleControl* g = girlControl.get()) {
        roles.push_back(g);
    }
    if (GameRoleControl* h = horseControl.get()) {
        roles.push_back(h);
    }
    return roles;
}

void DressageDUControl::InitRole(GameRoleControl* girl, GameRoleControl* horse) {
    girlControl = engine::Ref<GameRoleControl>(girl);
    horseControl = engine::Ref<GameRoleControl>(horse);
    girlAni = girl != nullptr ? girl->roleAnim : engine::Ref<engine::Animator>();
    horseAni = horse != nullptr ? horse->roleAnim : engine::Ref<engine::Animator>();
    MakeShadows();
    m_stylePlane->SetRoles(Roles());
    m_stylePlane->UpdateStyleUi();
}

void DressageDUControl::MakeShadows() {
    if (alreadySetShadow) {
        return;
    }
    GameRoleControl* girl = girlControl.get();
    GameRoleControl* horse = horseControl.get();
    if (girl == nullptr || horse == nullptr) {
        return;
    }
    // Set only once both avatars are there, so an earlier InitRole with one missing doesn't use up
    // the single chance.
    alreadySetShadow = true;
    _horseShadow = engine::Ref<engine::GameObject>(
        MakeShadow(horse, "horseShadow", {-1.07f, 0, 0.5f}, {180, 90, 70}, {1.42f, 3.17f, 1}));
    _girlShadow = engine::Ref<engine::GameObject>(
        MakeShadow(girl, "girlShadow", {0, 0.15f, -0.9f}, {-175, 0, 105}, engine::Vector3::one()));
}

void DressageDUControl::SetAnimTrigger(std::string_view trigger) {
    for (GameRoleControl* role : Roles()) {
        role->SetAnimTrigger(trigger);
    }
}

void DressageDUControl::SetDemand(const CompetitionDemand& demand) {
    _needStructs = demand.DemandPool;
    // Builds the cells but doesn't judge them; CheckNeed does that when the step opens or clothes
    // change, so the demand has to be set before opening.
    _NeededControl->InitNeed(_needStructs);
}

void DressageDUControl::OpenStep(RoleType type, bool force) {
    gameObject()->SetActive(true);
    if (!_dressUiControl->dressStateModel) {
        // The panel gets its model before SelectRole can make it build its list. A model it
        // already has is kept; next in line is the injected one, then the one from the root.
        _dressUiControl->dressStateModel =
            dressStateModel ? dressStateModel : studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    }
    SelectRole(type, force);
    CheckNeed();
    m_stylePlane->UpdateStyleUi();
    // Raised after the first CheckNeed, so clothes events fired during the setup don't judge the
    // cells a second time.
    InStep = true;
    PlayGirlRandomPose();
}

void DressageDUControl::BeginDressUP() {
    OpenStep(RoleType::Girl_0, true);
}

void DressageDUControl::SetBegin(RoleType type) {
    OpenStep(type, false);
}

void DressageDUControl::ShowUI() {
    auto place = [](ComUiBarBase* bar, engine::Transform* at) {
        if (bar != nullptr && at != nullptr) {
            bar->transform()->set_position(at->position());
        }
    };
    place(ComUiBarBase::InstanceOf<UiCoinControl>(), _coinBarPos.get());
    place(ComUiBarBase::InstanceOf<UiDiamondControl>(), _diamondBarPos.get());
    if (UiEnergyControl* energy = ComUiBarBase::InstanceOf<UiEnergyControl>()) {
        engine::Vector3 p = energy->transform()->localPosition();
        p.x = 80;
        energy->transform()->set_localPosition(p);
    }
}

void DressageDUControl::SetNeedActive(bool active) {
    if (_NeededControl) {
        _NeededControl->gameObject()->SetActive(active);
    }
}

void DressageDUControl::SelectRole(RoleType type, bool force) {
    CurrentRoleType = type;
    // Set ahead of the early return, so the activity type is renewed even when the avatar stays
    // the same.
    SetActivity(type == RoleType::Girl_0 ? ActivityType::DressGirl : ActivityType::DressHorse);
    DressUIControl* panel = _dressUiControl.get();
    GameRoleControl* current = panel->curRoleControl.get();
    // The avatar is on the panel already, so tabs and guide stay as they are. With force, as
    // BeginDressUP passes it, the category list is still rebuilt.
    if (current != nullptr && current->selfRoleData.roleType == type) {
        if (force) {
            panel->CreateCategoryUis();
        }
        return;
    }
    GameRoleControl* role = (type == RoleType::Girl_0 ? girlControl : horseControl).get();
    // May be null when InitRole got no such avatar: the tabs still switch, but no list is built,
    // and a later call for this role doesn't stop at the check above.
    panel->curRoleControl = engine::Ref<GameRoleControl>(role);
    panel->roleKey = type == RoleType::Girl_0 ? ClothesDefine::girl : ClothesDefine::horse;
    girlTabUi->SeletctUI(type == RoleType::Girl_0);
    horseTabUi->SeletctUI(type != RoleType::Girl_0);
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    auto global = Global();
    const bool contest = global && global->CurSceneID() == studio::MirraSceneID::ContestPreparation;
    // The guide shows only outside the contest preparation and while the record's flag isn't set.
    // With no record the flag counts as unset, and with no global data the scene doesn't count as
    // the contest.
    panel->SetGuide(!(record && record->GetBool(kGuideKey)) && !contest);
    if (role != nullptr) {
        panel->CreateCategoryUis();
    }
}

bool DressageDUControl::CheckFit(const std::vector<std::string>& itemTags,
                                 const std::vector<std::string>& colors,
                                 const std::vector<std::string>& styles) {
    auto has = [&itemTags](const std::string& label) {
        return std::find(itemTags.begin(), itemTags.end(), label) != itemTags.end();
    };
    // all_of is true for an empty list, so a demand without colours puts no limit on colour. Tags
    // {red, cute} meet colours {red} with styles {}, but not colours {red, blue}.
    return std::all_of(colors.begin(), colors.end(), has) && std::all_of(styles.begin(), styles.end(), has);
}

void DressageDUControl::CheckNeed() {
    // Starts true and each cell can only lower it, so an empty demand list counts as met.
    isAllFit = true;
    GameRoleControl* girl = girlControl.get();
    GameRoleControl* horse = horseControl.get();
    for (const engine::Ref<DemandCell>& ref : _NeededControl->demandCells) {
        DemandCell* cell = ref.get();
        if (cell == nullptr) {
            continue;
        }
        const LabelDemandStruct& d = cell->data;
        bool fit = false;
        if (d.NamesClothesType()) {
            // A type both can wear is judged on the horse's item when the horse wears one.
            ClothesDataPtr item = girl != nullptr ? girl->GetDressedCloth(d.ClothesType) : nullptr;
            if (horse != nullptr) {
                if (ClothesDataPtr horseItem = horse->GetDressedCloth(d.ClothesType)) {
                    item = horseItem;
                }
            }
            fit = item && CheckFit(item->tagList, d.colorLabels, d.styleLabels);
        } else {
            // One item must carry all the labels; a colour on one item and a style on another
            // don't add up. Once the horse meets the demand, the girl is skipped through fit.
            for (GameRoleControl* role : {horse, girl}) {
                if (role == nullptr || fit) {
                    continue;
                }
                for (const ClothesDataPtr& item : role->dressedClothList) {
                    if (item && CheckFit(item->tagList, d.colorLabels, d.styleLabels)) {
                        fit = true;
                        break;
                    }
                }
            }
        }
        cell->SetFit(fit);
        isAllFit = isAllFit && fit;
    }
    completeButtonState = isAllFit ? "ComBtnScale" : "ComBtnNone";
    if (CompleteButton) {
        if (auto* anim = CompleteButton->GetComponent<ComAnimTool>()) {
            anim->PlayAnimState(completeButtonState);
        }
    }
}

void DressageDUControl::OnChangeCloth() {
    if (InStep) {
        CheckNeed();
        m_stylePlane->UpdateStyleUi();
    }
}

// Both parameters are taken by value, as the coroutine frame then keeps its own copies; a
// reference could dangle across the wait.
engine::Routine DressageDUControl::AfterDelay(float seconds, std::function<void()> action) {
    co_yield engine::WaitForSeconds{seconds};
    action();
}

void DressageDUControl::CheckNeedPayClothes() {
    if (!isAllFit) {
        DemandTipPopup::Create(_needStructs);
        return;
    }
    engine::Ref<DressageDUControl> self(this);
    _dressUiControl->CheckNeedPayClothes(Roles(), false, [self] {
        DressageDUControl* s = self.get();
        if (s == nullptr) {
            return;
        }
        s->m_shield->SetActive(true);
        s->StartCoroutine(s->AfterDelay(kLeaveDelay, [self] {
            if (DressageDUControl* step = self.get()) {
                step->m_shield->SetActive(false);
            }
            // Stands outside the check, so entering the scene doesn't depend on the Ref still
            // finding the step when the delay ends.
            studio::MirraMainController::EnterScene(studio::MirraSceneID::Dressage_Competition);
        }));
    });
}

void DressageDUControl::Leave(const std::function<void()>& extra) {
    SetAnimTrigger("idle");
    gameObject()->SetActive(false);
    InStep = false;
    SetActivity(ActivityType::None);
    m_shield->SetActive(false);
    if (extra) {
        // Runs before OnCloseAction, and both find the step hidden and InStep false.
        extra();
    }
    if (OnCloseAction) {
        OnCloseAction();
    }
}

void DressageDUControl::DoBackToLastStep(std::function<void()> extra) {
    engine::Ref<DressageDUControl> self(this);
    // Unlike the complete button, this path doesn't look at isAllFit, so the step can be left with
    // demands unmet. extra is copied into both callbacks so that it lasts through payment and
    // delay.
    _dressUiControl->CheckNeedPayClothes(Roles(), true, [self, extra] {
        DressageDUControl* s = self.get();
        if (s == nullptr) {
            return;
        }
        s->m_shield->SetActive(true);
        s->StartCoroutine(s->AfterDelay(kLeaveDelay, [self, extra] {
            if (DressageDUControl* step = self.get()) {
                step->Leave(extra);
            }
        }));
    });
}

// Skips what DoBackToLastStep does first, the payment check and the delay, and differs from Leave
// in that the object stays active and no extra action runs.
void DressageDUControl::FCDoBack() {
    SetAnimTrigger("idle");
    InStep = false;
    SetActivity(ActivityType::None);
    m_shield->SetActive(false);
    if (OnCloseAction) {
        OnCloseAction();
    }
}

void DressageDUControl::UpdateSelectUI() {
    _dressUiControl->UpdateItemSelect();
}

std::string DressageDUControl::GirlClip() const {
    GameRoleControl* girl = girlControl.get();
    if (girl == nullptr) {
        return std::string();
    }
    for (engine::Animator* animator : girl->Animators()) {
        // Takes the first clip found on layer 0. An empty result, from no girl or no clip, matches
        // none of the names the callers compare with.
        for (const engine::AnimatorClipInfo& info : animator->GetCurrentAnimatorClipInfo(0)) {
            if (info.clip != nullptr) {
                return info.clip->name();
            }
        }
    }
    return std::string();
}

engine::Routine DressageDUControl::RandomPose() {
    for (;;) {
        co_yield engine::WaitForSeconds{static_cast<float>(engine::Random::Range(3, 15))};
        // Checked after the wait. In another clip this round passes without a pose and a new wait
        // is drawn, so the loop never ends by itself; it has to be stopped from outside.
        if (GirlClip() == "intoscene_standby") {
            SetAnimTrigger("intoScenePose");
        }
    }
}

void DressageDUControl::PlayGirlRandomPose() {
    // One pose routine at a time: a second one would only fire the same triggers again.
    StopCoroutine("PlayGirlRandomPose");
    // The name is what StopCoroutine finds the routine by, so both strings have to stay the same.
    StartCoroutine(RandomPose(), "PlayGirlRandomPose");
}

void DressageDUControl::PlayTouchGirl() {
    // Keeps quick taps from sending the trigger again while the touch plays. An empty clip name
    // differs too, so the trigger is then sent.
    if (GirlClip() != "intoscene_touch_g") {
        SetAnimTrigger("touchGirl");
    }
}

void DressageDUControl::PlayTouchHorse() {
    // The horse's touch is judged by the girl's clip as well; SetAnimTrigger sends each trigger to
    // both avatars.
    if (GirlClip() != "intoscene_touch_h") {
        SetAnimTrigger("touchHorse");
    }
}

void DressageDUControl::OnSceneTap(const gestures::TapGesture& tap) {
    // A tap that lands on the UI must not also pick the avatar behind it, and without a camera
    // there is no ray to cast.
    if (!InStep || ToolUnit::IsUITouched() || !_camera) {
        return;
    }
    engine::RaycastHit hit;
    const engine::Ray ray = _camera->ScreenPointToRay({tap.Position.x, tap.Position.y, 0});
    if (!engine::Physics::Raycast(ray, hit, kTapDistance, kTapLayerMask) || hit.collider == nullptr) {
        return;
    }
    // While the girl is in this clip, a tap on an avatar does nothing, neither selection nor
    // touch.
    if (GirlClip() == "intoscene") {
        return;
    }
    OnAvatarHit(hit.collider->gameObject()->name());
}

void DressageDUControl::OnAvatarHit(const std::string& colliderName) {
    if (colliderName == "girlCollider") {
        SelectRole(RoleType::Girl_0, false);
        PlayTouchGirl();
    } else if (colliderName == "horseCollider") {
        SelectRole(RoleType::Horse_0, false);
        PlayTouchHorse();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageDUControl)
