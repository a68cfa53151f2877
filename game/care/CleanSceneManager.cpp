/*
 * Runs the horse washing scene. PlayStart opens the mission and InitGame finds the horse, lays
 * dirt on it and connects the brush. While the brush reports cleaning, Update lowers the dirt's
 * alpha, which is kept in the materials themselves. Once it is low enough, CleanEnd starts
 * CoinToFly, which commits the rewards and the water cost, reports them and leaves the scene. The
 * alreadyClean flag lets that ending happen once. The first-time hints run beside this as named
 * coroutines that share one hand object and one flag.
 */
#include "game/care/CleanSceneManager.h"
#include "game/care/CareActivityReward.h"
#include "game/core/PlayerAction.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/care/ShowerItemControl.h"
#include "game/care/ShowerPlayerControl.h"
#include "game/core/ActivityType.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComUiBarBase.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCAction.h"
#include "studio/ui/MCTool.h"

HF_REGISTER_COMPONENT(game::CleanSceneManager)

namespace game {

namespace {

constexpr const char* kDecalTexture = "_DecalTex1";
constexpr const char* kDecalColor = "_DecalColor";
constexpr const char* kColor = "_Color";

// A design value read safely: a missing table counts as 0 (logged).
int WashValue(int (GameActivitiesGLD::*read)(), const char* what) {
    // The getter comes in as a member pointer, so this one null check serves the water cost, the
    // experience and the energy.
    GameActivitiesGLD* table = GameAssetsControl::gameActicitiesGLD();
    if (table == nullptr) {
        engine::Debug::LogError(std::string("CleanSceneManager: the activities table is not loaded; ") + what +
                                " counts as 0");
        return 0;
    }
    return (table->*read)();
}

// The dirt material of the art, or a plain one under its name where the build ships no art.
engine::Material* LoadDirtMaterial(const std::string& name) {
    if (auto* loaded = engine::Resources::Load<engine::Material>(name)) {
        // A new material is made from the loaded one because SetDirtAlpha later writes to its
        // colour.
        return engine::Material::Create(*loaded);
    }
    engine::Material* made = engine::Material::Create(engine::Shader::Find("Standard"));
    made->set_name(name);
    // Full alpha matters here: DirtAlpha reads this colour, so the wash starts from 1.
    made->SetColor(kColor, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    return made;
}

void SetAlpha(engine::Material* material, const char* property, float alpha) {
    if (material == nullptr) {
        return;
    }
    // The whole colour is read and written back so that just the alpha changes and the tint stays.
    engine::Color c = material->GetColor(property);
    c.a = alpha;
    material->SetColor(property, c);
}

} // namespace

CleanSceneManager::CleanSceneManager() {
    m_SceneID = studio::MirraSceneID::Cleaning;
    BackSceneID = studio::MirraSceneID::Map;
    nextSceneId = studio::MirraSceneID::Map;
}

CleanSceneManager::CleanSceneManager(const CleanSceneManager&) = default;

CleanSceneManager::~CleanSceneManager() = default;

ActivityMission CleanSceneManager::WashMission() {
    ActivityMission mission(kMissionId, kMissionName, ActivityType::CleanComb);
    // Each wash reports its own start; the notebook missions hear of washing through the building.
    mission.checkNotebook = false;
    mission.canRepeatStarted = true;
    return mission;
}

void CleanSceneManager::PlayStart() {
    GameGenericSceneBase::PlayStart();
    // The lookup may also find nothing, so the hints and the commit test the record for null.
    recordStateMdel = recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    m_Mission = std::make_unique<ActivityMission>(WashMission());
    m_Mission->BeginContext();
    m_Mission->SendStarted();
    InitGame();
}

void CleanSceneManager::InitGame() {
    // A horse that is already set is kept; otherwise the holder supplies one.
    if (!roleControl) {
        if (ShowerPlayerControl* holder = playerControl.get()) {
            roleControl = engine::Ref<GameRoleControl>(holder->EnsureHorse());
        }
    }
    GameRoleControl* horse = roleControl.get();
    if (horse == nullptr) {
        engine::Debug::LogError("CleanSceneManager->InitGame: no horse to wash");
    } else {
        if (engine::Animator* anim = horse->roleAnim.get()) {
            anim->transform()->set_localPosition(engine::Vector3::zero());
            anim->transform()->set_localRotation(engine::Quaternion::identity());
        }
        horse->RemoveDressData(ClothesType::Saddle);
        horse->RemoveDressData(ClothesType::Bridle);
        horse->RemoveDressData(ClothesType::LegWarmers);
        engine::Transform* model = horse->transform();
        engine::Transform* body = model->Find(kBodyName);
        if (body == nullptr) {
            // The body's mesh comes with the art packs; without them a plain body carries the dirt.
            engine::Debug::LogWarning("CleanSceneManager->InitGame: the horse has no body mesh; a plain one "
                                      "carries the dirt");
            body = engine::GameObject::Create(kBodyName, model)->transform();
        }
        auto* bodyMesh = body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
        // What the body lacks is filled in step by step, first the renderer and then a base
        // material, because AddDirt keeps the first material and puts the dirt behind it.
        if (bodyMesh == nullptr) {
            bodyMesh = body->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
        }
        if (bodyMesh->sharedMaterial() == nullptr) {
            bodyMesh->set_sharedMaterial(engine::Material::Create(engine::Shader::Find("Standard")));
        }
        bodyRender = engine::Ref<engine::SkinnedMeshRenderer>(bodyMesh);
        // Emptied first so that a repeated InitGame does not gather the same renderers twice.
        hairRender.clear();
        tailRender = {};
        for (int i = 0; i < model->childCount(); ++i) {
            engine::Transform* child = model->GetChild(i);
            const std::string& name = child->gameObject()->name();
            // Names are matched by substring. Every direct child with hair in its name adds its
            // renderers, while the tail is taken from the first matching child that has one. A
            // name holding both words counts as hair.
            if (name.find("horse_hair") != std::string::npos) {
                for (auto* r : child->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
                    hairRender.emplace_back(r);
                }
            } else if (!tailRender && name.find("horse_tail") != std::string::npos) {
                if (auto* r = child->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
                    tailRender = engine::Ref<engine::SkinnedMeshRenderer>(r);
                }
            }
        }
        // The colour must be known before the dirt is added, since isBlackHorse picks the dirt's
        // material and texture.
        GetHorseColor();
        AddDirt();
    }
    // Read once and kept, so the cost given to the brush is the same amount that CoinToFly takes
    // and SendTransaction reports.
    WaterNeed = WashValue(&GameActivitiesGLD::GetWashingCost, "the water cost");
    if (ShowerItemControl* brush = brushControl.get()) {
        brush->InitCost(WaterNeed);
        // The handler captures a bare this, so the connection is held in a member and OnUnRegister
        // resets it.
        m_CleanConnection = brush->OnCleanEvent.SubscribeScoped([this](bool v) { OnCleanEventCallBack(v); });
    } else {
        engine::Debug::LogError("CleanSceneManager->InitGame: no brush");
    }
}

void CleanSceneManager::GetHorseColor() {
    isBlackHorse = false;
    if (GameRoleControl* horse = roleControl.get()) {
        // The body being worn is asked first; the list of clothes in the role data is the second
        // source, and one matching id there is enough.
        if (ClothesDataPtr body = horse->GetDressedCloth(ClothesType::Body)) {
            isBlackHorse = body->id == kBlackBody;
        }
        if (!isBlackHorse) {
            for (const std::string& id : horse->selfRoleData.curCloths) {
                isBlackHorse = isBlackHorse || id == kBlackBody;
            }
        }
    }
}

void CleanSceneManager::AddDirt() {
    engine::SkinnedMeshRenderer* body = bodyRender.get();
    if (body == nullptr) {
        return;
    }
    std::vector<engine::Material*> current = body->materials();
    engine::Material* first = current.empty() ? nullptr : current.front();
    engine::Material* dirt = LoadDirtMaterial(isBlackHorse ? "body_dirt_02" : "body_dirt_01");
    // Slot 0 keeps the coat and slot 1 takes the dirt, where DirtMaterial looks for it. Calling
    // this again replaces the dirt instead of stacking it: coat and old dirt become coat and new
    // dirt.
    body->set_sharedMaterials({first, dirt});
    const std::string decalName = isBlackHorse ? "hair_dirt_02" : "hair_dirt_01";
    engine::Texture2D* decal = engine::Resources::Load<engine::Texture2D>(decalName);
    // Hair and tail get no second material; their dirt is a decal drawn by the material they
    // already have, with its strength in the decal colour's alpha.
    auto dress = [&](engine::SkinnedMeshRenderer* r) {
        if (r == nullptr) {
            return;
        }
        if (engine::Material* m = r->material()) {
            m->SetTexture(kDecalTexture, decal);
            m->SetColor(kDecalColor, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    };
    for (auto& hair : hairRender) {
        dress(hair.get());
    }
    dress(tailRender.get());
}

engine::Material* CleanSceneManager::DirtMaterial() const {
    engine::SkinnedMeshRenderer* body = bodyRender.get();
    if (body == nullptr) {
        return nullptr;
    }
    std::vector<engine::Material*> materials = body->sharedMaterials();
    // A body with fewer than two materials has no dirt layer, and callers get null.
    return materials.size() > 1 ? materials[1] : nullptr;
}

float CleanSceneManager::DirtAlpha() const {
    engine::Material* dirt = DirtMaterial();
    // No dirt material reads as 0, the same as a finished wash. CheckCleaning therefore tests for
    // the material itself before it trusts this number.
    return dirt != nullptr ? dirt->GetColor(kColor).a : 0.0f;
}

void CleanSceneManager::SetDirtAlpha(float alpha) {
    // Body, hair and tail get the same alpha so they fade together, but the body keeps it in its
    // main colour and the others in the decal colour.
    SetAlpha(DirtMaterial(), kColor, alpha);
    for (auto& hair : hairRender) {
        if (hair) {
            SetAlpha(hair->material(), kDecalColor, alpha);
        }
    }
    if (tailRender) {
        SetAlpha(tailRender->material(), kDecalColor, alpha);
    }
}

void CleanSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    GameStartSetButton();
    StartCoroutine(CheckFtue(), "CheckFtue");
    // CheckCleaning divides by this, so it must not be zero.
    cleanTime = kCleanTime;
}

void CleanSceneManager::GameStartSetButton() {
    for (auto& bar : ComUiBars) {
        if (ComUiBarBase* b = bar.get()) {
            b->HideUiAtPosY(0.2f);
        }
    }
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        studio::MCAction::MoveLocalY(missions->gameObject(), kMissionBarHiddenY, 0.2f, tween::Ease::InBack);
    }
    if (engine::GameObject* panel = brushUIParent.get()) {
        studio::MCAction::MoveLocalY(panel, kBrushPanelShownY, 1.0f, tween::Ease::InOutBack);
    }
}

void CleanSceneManager::OnCleanEventCallBack(bool v) {
    // The state is kept for Update to act on every frame. Each start of cleaning also asks for the
    // second hint, and StartFtue2 turns down the repeats.
    isCleaning = v;
    if (v) {
        StartFtue2();
    }
}

void CleanSceneManager::Update() {
    if (!alreadyClean) {
        CheckCleaning();
    }
}

void CleanSceneManager::CheckCleaning() {
    // A missing dirt layer stops here too; otherwise its alpha of 0 would end the wash at once and
    // pay for it.
    if (!isCleaning || alreadyClean || DirtMaterial() == nullptr) {
        return;
    }
    const float a = DirtAlpha();
    if (a > kCleanAlpha) {
        // cleanTime is the number of seconds a fall from 1 to 0 would take, whatever the frame
        // rate. With 5 seconds and a frame of 0.02, each frame takes off 0.004.
        SetDirtAlpha(a - engine::Time::deltaTime() / cleanTime);
    } else {
        // The faint rest below the threshold is cleared in one step, so no trace of dirt stays on
        // the horse.
        SetDirtAlpha(0.0f);
        CleanEnd();
    }
}

void CleanSceneManager::SetCleanHorseEnd() {
    // Ends the wash without waiting for the brush, through the same CleanEnd as the gradual way.
    SetDirtAlpha(0.0f);
    CleanEnd();
}

void CleanSceneManager::CleanEnd() {
    // Both ways of finishing lead here, and a second pass would start CoinToFly again and grant
    // the rewards twice.
    if (alreadyClean) {
        return;
    }
    alreadyClean = true;
    // Marks the second hint as played so that a late brush event cannot bring the hand back over a
    // clean horse.
    Ftue2AlreadyPlay = true;
    StopFtue2();
    if (ShowerItemControl* brush = brushControl.get()) {
        brush->isFinish = true;
    }
    StartCoroutine(CoinToFly(), "CoinToFly");
    if (GameRoleControl* horse = roleControl.get()) {
        horse->PlayAnimState("pose04");
    }
}

engine::Routine CleanSceneManager::CoinToFly() {
    // Set before the first wait, so leaving during the reward sequence is not reported by PlayEnd
    // as an abandoned mission.
    sceneComplete = true;
    if (ShowerItemControl* brush = brushControl.get()) {
        brush->CleanEnd();
    }
    if (engine::GameObject* panel = brushUIParent.get()) {
        studio::MCAction::MoveLocalY(panel, kBrushPanelHiddenY, 1.0f, tween::Ease::InOutBack);
    }
    const int xp = WashValue(&GameActivitiesGLD::GetWashingXP, "the experience");
    const int energy = WashValue(&GameActivitiesGLD::GetWashingEnergy, "the energy");
    int satisfactionUp = 0;
    const bool energyFlew = energy >= 1;
    std::shared_ptr<GameRecordStateModel> record = recordStateMdel;
    // A start point that is not assigned gives the origin, so the reward is still granted.
    auto from = [](const engine::Ref<engine::GameObject>& point) {
        engine::GameObject* at = point.get();
        return at != nullptr ? at->transform()->position() : engine::Vector3::zero();
    };
    // The wash is one player action: the rewards, the water, the cleaning centre's timer and the
    // first-wash mark reach the file in one commit.
    PlayerAction wash("washing", record);
    wash.Commit([&] {
        if (SatisfactionManager* satisfaction = SatisfactionManager::Instance()) {
            satisfactionUp = satisfaction->IncreaseValue();
            satisfaction->DoAddActivityPoint(false);
        }
        // The experience starts at once and the energy a second later, so the two effects do not
        // begin together.
        CareActivityReward::FlyReward("XP", from(xpPos), xp, 0.0f);
        if (energyFlew) {
            CareActivityReward::FlyReward("Energy", from(energyPos), energy, 1.0f);
        }
        if (WaterNeed > 0) {
            GameGoodsControl* goods = GameGoodsControl::Instance();
            if (goods == nullptr || !goods->ReduceGoods(kWaterName, WaterNeed)) {
                engine::Debug::LogError("CleanSceneManager->CoinToFly: the wash's water could not be taken; "
                                        "the wash is not stored");
                return false;
            }
        }
        BuildingStateManager* buildings =
            buildingManager ? buildingManager.get()
                            : studio::MirraRoot::TryGetInstance<BuildingStateManager>().get();
        if (buildings != nullptr) {
            // The manager has to join the action before the timer starts, so that the timer's
            // change belongs to this commit.
            buildings->TakePartIn(wash);
            buildings->DoStartMiniGame(ActivityType::CleanComb);
        } else {
            engine::Debug::LogError(
                "CleanSceneManager->CoinToFly: no building manager; the cleaning centre's "
                "timer does not start");
        }
        if (record) {
            // Set inside the commit, so the hints stop for later visits together with the stored
            // wash.
            record->set_EndCleanHorseFirst(true);
            record->SaveState();
        }
        return true;
    });
    if (UISatisfactionControl* bar = UISatisfactionControl::instance()) {
        bar->DoUpdateState(energyFlew ? 1.5f : 1.0f);
    }
    SendTransaction(energy, satisfactionUp);

    co_yield engine::WaitForSeconds{2.0f};
    studio::MirraAudio::PlaySound("horse_sfx_after_eat");
    // Waits frame by frame until the energy effect is over. The bar is looked up again on each
    // turn because it may go away during the wait, and its absence ends the loop.
    while (UiEnergyControl* bar = UiEnergyControl::instance()) {
        if (!bar->isShowingEffect()) {
            break;
        }
        co_yield nullptr;
    }
    if (UiEnergyControl* bar = UiEnergyControl::instance()) {
        bar->HideUiAtPosY(0.5f);
    }
    if (UiXpControl* bar = UiXpControl::instance()) {
        bar->HideUiAtPosY(0.5f);
    }
    if (UISatisfactionControl* bar = UISatisfactionControl::instance()) {
        bar->HideAtPos(0.5f);
    }
    // Touch stays blocked for the last second, from the completion report until just before the
    // scene is left.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    if (m_Mission) {
        m_Mission->SendCompleted();
    }
    co_yield engine::WaitForSeconds{1.0f};
    hold.Release();
    OnBackButtonClick();
}

void CleanSceneManager::SendTransaction(int energy, int satisfaction) {
    analytics::Products received;
    // Satisfaction is listed along with energy: with energy 0 the received side is passed as null,
    // whatever the satisfaction gained.
    if (energy > 0) {
        received.AddVirtualCurrency("Energy", energy);
        received.AddItem("horseSatisfaction", "power", satisfaction);
    }
    analytics::Products spent;
    spent.AddItem(kWaterName, "resources", WaterNeed);
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    // A copy, because button refers to the shared id that is replaced for the length of this send.
    const std::string saved = button;
    button = "CleanComplete";
    const bool hasReceived = energy > 0;
    // The lambda borrows the local products by reference, so it must be called before this method
    // returns.
    auto send = [&](const MissionData* mission, const TaskData* task) {
        game::GameDDNATransactionData::LunchDDNA(hasReceived ? &received : nullptr, &spent, false, mission,
                                                      task);
    };
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->FindRelatedMissionByTask(send);
    } else {
        send(nullptr, nullptr);
    }
    game::GameDDNATransactionData::shopButtonID() = saved;
}

void CleanSceneManager::PlayEnd() {
    // Leaving before the wash was finished counts as abandoning it; the mission may be null if
    // PlayStart never ran.
    if (!sceneComplete && m_Mission) {
        m_Mission->SendAbandonedIfOpen();
    }
    GameGenericSceneBase::PlayEnd();
}

void CleanSceneManager::OnUnRegister() {
    // Disconnected before the base cleans up, so no brush event reaches a scene that is being
    // taken down.
    m_CleanConnection.Reset();
    GameGenericSceneBase::OnUnRegister();
}

// --- First-time hints ---

engine::Routine CleanSceneManager::CheckFtue() {
    // Touch is held during the one second pause before the first hint. When no hint is due, the
    // hold is released straight away.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    if (recordStateMdel && !recordStateMdel->EndCleanHorseFirst()) {
        co_yield engine::WaitForSeconds{1.0f};
        if (engine::GameObject* hand = ani.get()) {
            hand->SetActive(true);
        }
        StartFtue1();
    }
    hold.Release();
}

void CleanSceneManager::StartFtue1() {
    shouldShowTip = true;
    // Started under a name, which StopFtue1 needs to stop it.
    StartCoroutine(StartFtue1Later(), kFtue1Routine);
}

void CleanSceneManager::StopFtue1() {
    shouldShowTip = false;
    // The flag alone would be seen only at the next turn of the loop, up to 4.8 seconds later;
    // stopping the coroutine ends it during a wait.
    StopCoroutine(kFtue1Routine);
    HideHand();
}

void CleanSceneManager::StartFtue2() {
    // The hint plays at most once per scene and not on a clean horse.
    if (alreadyClean || Ftue2AlreadyPlay) {
        return;
    }
    shouldShowTip = true;
    StartCoroutine(StartFtue2Later(), kFtue2Routine);
}

void CleanSceneManager::StopFtue2() {
    // The flag and the hand are shared with the first hint, so this also ends that hint's loop at
    // its next check.
    shouldShowTip = false;
    StopCoroutine(kFtue2Routine);
    HideHand();
}

engine::Routine CleanSceneManager::StartFtue1Later() {
    // The first hint is skipped when an earlier wash is on record or when the player is already
    // cleaning.
    if ((recordStateMdel && recordStateMdel->EndCleanHorseFirst()) || isCleaning || alreadyClean) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    while (shouldShowTip) {
        engine::GameObject* hand = ani.get();
        if (hand != nullptr) {
            const engine::Vector3 brush =
                BrushPos ? BrushPos->transform()->position() : engine::Vector3::zero();
            // The brush position is used as it is, with a small offset, while the horse's position
            // below goes through SceneToUi first.
            hand->transform()->set_position(engine::Vector3{brush.x + 0.7f, brush.y + 0.7f, 0.0f});
            hand->SetActive(true);
            PlayHand("drag");
        }
        co_yield engine::WaitForSeconds{1.0f};
        // Fetched again because the hand may have been destroyed during the wait.
        if ((hand = ani.get()) != nullptr && HorsePos) {
            engine::Vector3 target = HorsePos->transform()->position();
            target.y += 1.0f;
            studio::MCAction::Move(hand, SceneToUi(target), 0.8f);
        }
        // Matches the length of the move above. With the other waits, one pass of the loop lasts
        // 1.0 + 0.8 + 1.0 + 2.0 = 4.8 seconds.
        co_yield engine::WaitForSeconds{0.8f};
        co_yield engine::WaitForSeconds{1.0f};
        co_yield engine::WaitForSeconds{2.0f};
    }
}

engine::Routine CleanSceneManager::StartFtue2Later() {
    if (recordStateMdel && recordStateMdel->EndCleanHorseFirst()) {
        co_return;
    }
    // Set before the first wait, so another brush event during the hint does not start it again.
    Ftue2AlreadyPlay = true;
    if (engine::GameObject* hand = ani.get()) {
        engine::Vector3 target = HorsePos ? HorsePos->transform()->position() : engine::Vector3::zero();
        // The offset is applied in scene units, before the conversion to the interface's position.
        target.x -= 0.15f;
        target.y += 1.1f;
        hand->transform()->set_position(SceneToUi(target));
    }
    co_yield engine::WaitForSeconds{0.5f};
    if (engine::GameObject* hand = ani.get()) {
        hand->SetActive(true);
        PlayHand("shake");
    }
    co_yield engine::WaitForSeconds{1.5f};
    HideHand();
}

engine::Vector3 CleanSceneManager::SceneToUi(engine::Vector3 world) const {
    if (studio::MirraMainController::UICamera() != nullptr) {
        return studio::MCTool::GetSceneToUIWorldPos(world);
    }
    // The scene's own canvas draws over the screen by pixels.
    engine::Camera* main = engine::Camera::main();
    // Without a main camera nothing can be projected, so the hand goes to the origin.
    if (main == nullptr) {
        return engine::Vector3::zero();
    }
    const engine::Vector3 screen = main->WorldToScreenPoint(world);
    // The depth is dropped: a screen point of (640, 360, 12) becomes (640, 360, 0).
    return {screen.x, screen.y, 0.0f};
}

void CleanSceneManager::HideHand() {
    if (engine::GameObject* hand = ani.get()) {
        hand->SetActive(false);
    }
}

void CleanSceneManager::PlayHand(const char* state) {
    if (engine::GameObject* hand = ani.get()) {
        // A hand without an animator is still shown and moved; it just plays no gesture.
        if (auto* animator = hand->GetComponent<engine::Animator>()) {
            animator->Play(state);
        }
    }
}

} // namespace game
