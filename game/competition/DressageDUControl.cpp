#include "game/competition/DressageDUControl.h"

#include "game/competition/DemandCell.h"
#include "game/competition/DemandTipPopup.h"
#include "game/competition/DressageUiTool.h"
#include "game/competition/LabelNeededControl.h"
#include "game/competition/SelectLumoraUIControl.h"
#include "game/competition/StylePlaneControl.h"
#include "game/core/GameGlobalData.h"
#include "game/dress/DressUIControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/Routine.h"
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

void SetActivity(ActivityType type) {
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        global->curActivityType = type;
    }
}

} // namespace

DressageDUControl::DressageDUControl(const DressageDUControl& other)
    : engine::MonoBehaviour(other), _completeButton(other._completeButton), _backBtn(other._backBtn),
      girTable(other.girTable), horseTable(other.horseTable), girlTabUi(other.girlTabUi),
      horseTabUi(other.horseTabUi), _dressUiControl(other._dressUiControl), m_shield(other.m_shield),
      m_stylePlane(other.m_stylePlane), _NeededControl(other._NeededControl) {}

DressageDUControl* DressageDUControl::Instance() {
    return Live().live.get();
}

void DressageDUControl::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        engine::Debug::LogWarning("DressageDUControl: a dress-up step is live already; the new one goes");
        engine::Object::Destroy(gameObject());
        return;
    }
    Live().live = engine::Ref<DressageDUControl>(this);
    engine::Transform* root = transform();
    auto button = [root](engine::Ref<engine::Button>& ref, const char* name) {
        if (!ref) {
            ref = engine::Ref<engine::Button>(DressageUiTool::ButtonChild(root, name));
        }
    };
    button(_completeButton, "CompleteButton");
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
    wire(girTable.get(), [](DressageDUControl& s) { s.SelectRole(RoleType::Girl_0, false); });
    wire(horseTable.get(), [](DressageDUControl& s) { s.SelectRole(RoleType::Horse_0, false); });
}

void DressageDUControl::OnDestroy() {
    if (Instance() == this) {
        Live().live = engine::Ref<DressageDUControl>();
    }
}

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
    m_stylePlane->SetRoles(Roles());
    m_stylePlane->UpdateStyleUi();
}

void DressageDUControl::SetAnimTrigger(std::string_view trigger) {
    for (GameRoleControl* role : Roles()) {
        role->SetAnimTrigger(trigger);
    }
}

void DressageDUControl::SetDemand(const CompetitionDemand& demand) {
    _needStructs = demand.DemandPool;
    _NeededControl->InitNeed(_needStructs);
}

void DressageDUControl::BeginDressUP() {
    gameObject()->SetActive(true);
    SelectRole(RoleType::Girl_0, true);
    InStep = true;
    CheckNeed();
    m_stylePlane->UpdateStyleUi();
    PlayGirlRandomPose();
}

void DressageDUControl::ShowUI() {
    // The wallet bars take their places from the step's layout; nothing to move headless.
}

void DressageDUControl::SelectRole(RoleType type, bool force) {
    (void)force;
    CurrentRoleType = type;
    SetActivity(type == RoleType::Girl_0 ? ActivityType::DressGirl : ActivityType::DressHorse);
    girlTabUi->SeletctUI(type == RoleType::Girl_0);
    horseTabUi->SeletctUI(type != RoleType::Girl_0);
}

bool DressageDUControl::CheckFit(const std::vector<std::string>& itemTags,
                                 const std::vector<std::string>& colors,
                                 const std::vector<std::string>& styles) {
    auto has = [&itemTags](const std::string& label) {
        return std::find(itemTags.begin(), itemTags.end(), label) != itemTags.end();
    };
    return std::all_of(colors.begin(), colors.end(), has) && std::all_of(styles.begin(), styles.end(), has);
}

void DressageDUControl::CheckNeed() {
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
            ClothesDataPtr item = girl != nullptr ? girl->GetDressedCloth(d.ClothesType) : nullptr;
            if (horse != nullptr) {
                if (ClothesDataPtr horseItem = horse->GetDressedCloth(d.ClothesType)) {
                    item = horseItem;
                }
            }
            fit = item && CheckFit(item->tagList, d.colorLabels, d.styleLabels);
        } else {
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
}

void DressageDUControl::OnChangeCloth() {
    if (InStep) {
        CheckNeed();
        m_stylePlane->UpdateStyleUi();
    }
}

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
            studio::MirraMainController::EnterScene(studio::MirraSceneID::Dressage_Competition);
        }));
    });
}

void DressageDUControl::DoBackToLastStep(std::function<void()> extra) {
    engine::Ref<DressageDUControl> self(this);
    _dressUiControl->CheckNeedPayClothes(Roles(), true, [self, extra] {
        DressageDUControl* s = self.get();
        if (s == nullptr) {
            return;
        }
        s->m_shield->SetActive(true);
        s->StartCoroutine(s->AfterDelay(kLeaveDelay, [self, extra] {
            DressageDUControl* step = self.get();
            if (step == nullptr) {
                return;
            }
            step->SetAnimTrigger("idle");
            step->InStep = false;
            SetActivity(ActivityType::None);
            step->m_shield->SetActive(false);
            step->gameObject()->SetActive(false);
            if (extra) {
                extra();
            }
            if (step->OnCloseAction) {
                step->OnCloseAction();
            }
        }));
    });
}

std::string DressageDUControl::GirlClip() const {
    GameRoleControl* girl = girlControl.get();
    if (girl == nullptr) {
        return std::string();
    }
    for (engine::Animator* animator : girl->Animators()) {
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
        if (GirlClip() == "intoscene_standby") {
            SetAnimTrigger("intoScenePose");
        }
    }
}

void DressageDUControl::PlayGirlRandomPose() {
    // One pose routine at a time: a second start would only fire the same triggers again.
    StopCoroutine("PlayGirlRandomPose");
    StartCoroutine(RandomPose(), "PlayGirlRandomPose");
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageDUControl)
