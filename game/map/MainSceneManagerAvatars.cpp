// The girl and the horse on the map: layout, the girl's idle-pose timer, showing and hiding them
// around building work, and the horse choice with its one-time charge for a body.
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/GameDressStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/MainSceneManager.h"
#include "game/map/RoleAiBehavior.h"
#include "game/map/ScreenViewChecker.h"
#include "game/map/SelectHorseData.h"
#include "game/map/FtueSelectHorsePopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Number.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kHorseTable = "Locked horses cost in gems";
constexpr int kHorseRows = 7;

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

void PlayPose(engine::Animator* animator, float blend) {
    if (animator != nullptr) {
        animator->SetFloat("poseBlend", blend);
        animator->Play("poseTree");
    }
}
} // namespace

void MainSceneManager::PickGirlPose() {
    const int step = recordStateModel ? recordStateModel->FlowStep() : 0;
    girlPose1 = step > 12 && engine::Random::value() > 0.3f;
}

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
    if (engine::Random::value() > editorRate) {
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
        PlayPose(animator, 6.0f);
        horse->SetBehaviorStatus(RoleAiBehavior::Status::GirlWhistle);
        wait = engine::Random::Range(100, 200);
    } else {
        wait = engine::Random::Range(4, 6);
    }
    roleAnimTime = now + static_cast<float>(wait);
}

bool MainSceneManager::CheckGirlIsVisible() const {
    const engine::GameObject* anchor = girl0Controler.get();
    if (anchor == nullptr) {
        return false;
    }
    const ScreenViewChecker* checker = anchor->GetComponent<ScreenViewChecker>();
    return checker == nullptr || checker->CheckVisible(engine::Camera::main()) != VisibleStatus::Invisible;
}

void MainSceneManager::InitRoleModels() {
    RoleAiBehavior* horse = horseBehavior.get();
    if (horse != nullptr) {
        horse->startAI = true;
    }
    InitCamToDefalut();
    if (engine::GameObject* anchor = girl0Controler.get()) {
        engine::Transform* t = anchor->transform();
        t->set_localPosition(girlPose1 ? engine::Vector3(-0.4f, 0.0f, 3.53f) : engine::Vector3(-0.389f, 0.0f, -3.616f));
        t->set_localEulerAngles(engine::Vector3(0.0f, girlPose1 ? 50.0f : 1.05f, 0.0f));
        anchor->SetActive(girlEnable);
        if (horse != nullptr) {
            horse->avoidPos = t->position();
        }
    }
    if (horse != nullptr) {
        if (engine::GameObject* model = horse->roleModel()) {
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

void MainSceneManager::OnAiStateStartEvent(int status) {
    if (status != static_cast<int>(RoleAiBehavior::Status::FeedHorse)) {
        return;
    }
    roleAnimTime = engine::Time::time() + static_cast<float>(engine::Random::Range(10, 15));
    if (engine::GameObject* girl = girl0Model.get()) {
        PlayPose(girl->GetComponentInChildren<engine::Animator>(true), 8.0f);
    }
    PlayPose(foodAnim.get(), 8.0f);
}

void MainSceneManager::OnMiniGameStateChangeEvent(BuildingType type, int from, int to) {
    (void)type;
    (void)from;
    if (to != static_cast<int>(BuildingState::Status::Idle) || processSelectHorse || !buildingManager) {
        return;
    }
    const bool horseWasShown = horseEnable;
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
    if (!horseWasShown && horseEnable) {
        horse->transform()->set_localPosition(engine::Vector3(4.0f, 0.016f, 9.0f));
    }
}

void MainSceneManager::OnClikcProfilePopAvatarEvent(int roleType) {
    constexpr int kHorse0 = 200;
    if (roleType != kHorse0 || processSelectHorse) {
        return;
    }
    processSelectHorse = true;
    StartCoroutine(StartSelectHorse(), "StartSelectHorse");
}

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
    for (int i = 1; i <= kHorseRows && start + i < general->RowCount(); ++i) {
        const int row = start + i;
        SelectHorseData data;
        data.name = general->CellOrEmpty(row, 0);
        int gems = 0;
        int coins = 0;
        int dialog = 0;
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
        data.dialogIndex = base::TryParseInt(general->CellOrEmpty(row, 3), dialog) ? dialog : 0;
        data.orderIndex = i - 1;
        allHorseGldDatas.push_back(std::move(data));
    }
    std::stable_sort(allHorseGldDatas.begin(), allHorseGldDatas.end(),
                     [](const SelectHorseData& a, const SelectHorseData& b) {
                         return a.diamond != b.diamond ? a.diamond < b.diamond : a.coin < b.coin;
                     });
}

bool MainSceneManager::ChargeHorseBody(const SelectHorseData& choice) {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    if (!recordStateModel || !dress || choice.lockId.empty()) {
        return false;
    }
    if (dress->IsItemPurchased(choice.lockId)) {
        return true;
    }
    GameRecordStateModel& record = *recordStateModel;
    if (choice.coin > 0 && record.coinNum() >= choice.coin) {
        record.set_coinNum(record.coinNum() - choice.coin);
    } else if (record.diamond() >= choice.diamond && (choice.coin == 0 || choice.diamond > 0)) {
        record.set_diamond(record.diamond() - choice.diamond);
    } else {
        return false;
    }
    record.SaveState();
    dress->PurchaseItem(choice.lockId);
    return true;
}

engine::Routine MainSceneManager::CreateGirlAvatar() {
    // The profile pictures come from the avatar camera, which this build does not render; the
    // routine keeps its frame so callers wait as they would for the picture.
    co_yield nullptr;
}

engine::Routine MainSceneManager::CreateHorseAvatar() {
    co_yield nullptr;
}

engine::Routine MainSceneManager::StartSelectHorse() {
    const bool lerpWas = enableLerp;
    co_yield engine::WaitForSeconds{0.25f};
    enableLerp = false;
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
    if (allHorseGldDatas.empty()) {
        ReadSelectHorseTable();
    }
    CreateSelectHorse();
    auto choice = std::make_shared<int>(-2);
    if (auto* popup = ComPopupManager::ShowPopupOf<FtueSelectHorsePopup>(FtueSelectHorsePopup::kTemplatePath,
                                                                         PrePopHideType::NotHide, "MainSceneManager")) {
        popup->horses = showHorseDatas;
        popup->selectEvent.Subscribe([choice](int index) { *choice = index; });
        engine::WaitWhile wait1{[choice] { return *choice == -2; }};
        co_yield std::move(wait1);
    }
    if (*choice >= 0 && *choice < static_cast<int>(showHorseDatas.size())) {
        const SelectHorseData picked = showHorseDatas[*choice];
        if (ChargeHorseBody(picked) && recordStateModel && recordStateModel->horse0()) {
            RoleData& record = *recordStateModel->horse0();
            record.name = picked.name;
            std::vector<std::string> kept;
            for (const std::string& cloth : record.curCloths) {
                if (cloth.find("bridle") != std::string::npos || cloth.find("saddle") != std::string::npos ||
                    cloth.find("leg") != std::string::npos) {
                    kept.push_back(cloth);
                }
            }
            for (const SelectHorseBody& body : kSelectHorseBodies) {
                if (body.name == picked.name) {
                    kept.insert(kept.begin(), {body.body, "horse_eyeball_001", "horse_gender_female", body.hair,
                                               "horse_tooth_001", body.tail});
                }
            }
            record.curCloths = std::move(kept);
            recordStateModel->SaveState();
        }
        co_yield engine::WaitForSeconds{1.0f};
    }
    showHorseDatas.clear();
    if (engine::GameObject* anchor = girl0Controler.get()) {
        anchor->SetActive(girlEnable);
    }
    if (engine::GameObject* rail = handrailModel.get()) {
        rail->SetActive(girlPose1 && girlEnable);
    }
    if ((horse = horseBehavior.get()) != nullptr && horse->roleModel() != nullptr) {
        horse->roleModel()->SetActive(horseEnable);
    }
    roleAnimTime = engine::Time::time() + 5.0f;
    processSelectHorse = false;
    enableLerp = lerpWas;
}

void MainSceneManager::CreateSelectHorse() {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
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
            offered.lockId = body.body;
            showHorseDatas.push_back(std::move(offered));
            break;
        }
    }
}

float MainSceneManager::SelectHorseSlotX(int index, int count) {
    return -static_cast<float>(count - 1) * 0.85f + static_cast<float>(index) * 1.7f;
}

} // namespace game
