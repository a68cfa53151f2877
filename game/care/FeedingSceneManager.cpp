/*
 * Carries one feeding from the scene's start to the return to the map. Start connects the panel,
 * the food lists and the horse; PlayStart then runs the story and sets out a bucket. The bucket
 * view's event plays the 3D bucket, and the feed signal starts ShowWin, which leads into
 * CoinToFly, where the rewards are granted and the goods taken. m_Started and sceneComplete tell
 * PlayEnd what to restore and whether to report the mission abandoned.
 */
#include "game/care/FeedingSceneManager.h"

#include "game/care/CareActivityReward.h"
#include "game/care/MealGoods.h"

#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "analytics/Products.h"
#include "game/care/BucketObjectControl.h"
#include "game/care/BucketView.h"
#include "game/care/FeedGuideControl.h"
#include "game/care/FeedHorseView.h"
#include "game/care/FeedModule.h"
#include "game/care/FeedingSceneContent.h"
#include "game/core/ClothesData.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ObjectShow.h"
#include "game/world/ColliderConfig.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::FeedingSceneManager)

namespace game {

namespace {

// A missing object or animator is passed over, so the timed sequence below carries on without that
// animation.
void Trigger(const engine::Ref<engine::GameObject>& object, const char* trigger) {
    if (engine::GameObject* go = object.get()) {
        if (auto* animator = go->GetComponent<engine::Animator>()) {
            animator->SetTrigger(trigger);
        }
    }
}

// Without an anchor the reward still flies, starting from the world's origin.
engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& anchor) {
    return anchor ? anchor->transform()->position() : engine::Vector3::zero();
}

} // namespace

FeedingSceneManager::FeedingSceneManager() {
    BackSceneID = studio::MirraSceneID::Map;
    nextSceneId = studio::MirraSceneID::Map;
}

// The run state and the listener ids sit in the fresh-on-copy bases, so a copy starts with none
// and cannot remove the original's listeners.
FeedingSceneManager::FeedingSceneManager(const FeedingSceneManager&) = default;

FeedModule* FeedingSceneManager::feedModule() const { return FeedModule::Instance(); }

// The order matters: the panel must be wired before its event is subscribed to, and it must have
// its food lists before InitFeediew.
void FeedingSceneManager::Start() {
    GameGenericSceneBase::Start();
    // Covers content that woke while no manager existed and so was built without being wired.
    if (!_feedHorseView) {
        if (auto* content = engine::Object::FindObjectOfType<FeedingSceneContent>(true)) {
            FeedingSceneContent::Wire(content->gameObject(), this);
        }
    }
    std::shared_ptr<GameGlobalData> global = GlobalData();
    m_Mission.BeginContext(global.get());

    // The callbacks capture this, so both ids are kept and must be removed before the manager goes
    // away.
    m_FeedListener = GameSignals::FeedSignal().AddListener([this] { FeedFinish(); });
    FeedHorseView* view = _feedHorseView.get();
    if (view != nullptr && view->bucketView) {
        m_FeedAniToken = view->bucketView->FeedAniEvent.Subscribe([this] { OnFeedAni(); });
        // The token belongs to this bucket view. Remembering the view itself keeps the removal
        // right even if _feedHorseView is wired to another panel later.
        m_CallbackOwner = view->bucketView;
    }

    if (FeedModule* feed = feedModule()) {
        feed->GetFoodDic();
        if (view != nullptr) {
            view->BaseAllFoodsDic = feed->AllFoodsDic();
            view->BaseNeedFeedDic = feed->NeedFeedDic();
        }
    } else {
        engine::Debug::LogError("FeedingSceneManager: no feed module; the plan is empty");
    }
    if (view != nullptr) {
        // Runs without a feed module too, so the panel is still set up, with the lists it already
        // had.
        view->InitFeediew();
    }

    CreateHorse();
    if (global) {
        if (GameData* data = GameData::Instance()) {
            data->gameSkillPoint = global->getSkillPointForReward(RoleType::Girl_0, RoleSkillType::Xp);
        }
    }
    // Multi-touch is off for the length of the scene. If it was on at entry, recordTouch holds
    // true and PlayEnd switches it back on.
    recordTouch = engine::Input::multiTouchEnabled();
    engine::Input::set_multiTouchEnabled(false);
    // Set last, so a PlayEnd that comes before this point neither reports an abandoned mission nor
    // writes back a touch setting that was never read.
    m_Started = true;
}

// A missing record, anchor or horse costs only the horse: the scene goes on, and ShowWin checks
// horse0Control before it asks for the eating animation.
void FeedingSceneManager::CreateHorse() {
    if (!recordStateModel || !recordStateModel->horse0() || !roleRoot) {
        engine::Debug::LogWarning(std::string("FeedingSceneManager: no horse to show (") +
                                  (!recordStateModel ? "no record" : !roleRoot ? "no anchor" : "no horse") + ")");
        return;
    }
    GameRoleControl* horse = GameRoleControl::CreateRole(*recordStateModel->horse0(), true);
    if (horse == nullptr) {
        return;
    }
    // Attached without keeping its world position, then zeroed, so the horse stands exactly on the
    // anchor and turns with it. Its local scale is left alone.
    horse->transform()->SetParent(roleRoot.get(), false);
    horse->transform()->set_localPosition(engine::Vector3::zero());
    horse->transform()->set_localEulerAngles(engine::Vector3::zero());
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(kHorseController)) {
        horse->SetAnimController(controller);
    }
    ColliderConfig::AddCollider(horse->gameObject());
    ColliderConfig::SetLayer(horse->gameObject(), engine::LayerMask::NameToLayer("Player"));
    // The horse is shown at the trough without its saddle, bridle and leg warmers.
    for (ClothesType type : {ClothesType::Saddle, ClothesType::Bridle, ClothesType::LegWarmers}) {
        horse->RemoveDressData(type);
    }
    horse0Control = engine::Ref<GameRoleControl>(horse);
}

void FeedingSceneManager::PlayStart() {
    GameGenericSceneBase::PlayStart();
    m_Mission.SendStarted();
    StartCoroutine(PrepareStartGame(), "PrepareStartGame");
}

// Decides on the guide, waits for the story to end, then starts the guide and the bucket.
engine::Routine FeedingSceneManager::PrepareStartGame() {
    FeedHorseView* view = _feedHorseView.get();
    if (view != nullptr && view->GuideControl) {
        // Read before the story, so the guide goes by the step the player arrived with. Steps 0 to
        // 2 need the guide; step 3, which CoinToFly sets after the first meal, does not. Without a
        // record no guide is asked for.
        view->GuideControl->NeedGuideFlowStep = recordStateModel && recordStateModel->FlowStep() < 3;
    }
    engine::Routine story = ProcessStory();
    co_yield std::move(story);
    // The panel may have been destroyed while the story ran, so the pointer is fetched again
    // instead of reusing the one from before the wait.
    view = _feedHorseView.get();
    if (view == nullptr) {
        co_return;
    }
    if (FeedGuideControl* guide = view->GuideControl.get()) {
        // Runs as the guide's own coroutine and is not waited for, so the bucket becomes ready at
        // the same time.
        guide->StartCoroutine(guide->CheckFtue(), "CheckFtue");
    }
    if (BucketView* bucket = view->bucketView.get()) {
        bucket->OnLoadingFinished();
    }
    StartActivity();
}

// Clears away any earlier bucket copy, puts a new one in play and brings the food heap back to its
// starting state.
void FeedingSceneManager::StartActivity() {
    if (engine::GameObject* old = tempBuket.get()) {
        if (auto* control = old->GetComponentInChildren<BucketObjectControl>(true)) {
            if (control->appleParent) {
                // Destroyed separately, so the apples go even when their parent no longer hangs
                // under the bucket.
                engine::Object::Destroy(control->appleParent.get());
            }
        }
        engine::Object::Destroy(old);
        tempBuket = {};
    }
    if (engine::GameObject* original = buket.get()) {
        engine::GameObject* copy = studio::MirraLoad::Instantiate(original, original->transform()->parent(),
                                                                  studio::MirraLoad::TransStayOption::Local);
        if (copy != nullptr) {
            // The template is inactive and its clone would be too. The panel is then given the
            // copy, so the template stays unused for the next round.
            copy->SetActive(true);
            tempBuket = engine::Ref<engine::GameObject>(copy);
            if (_feedHorseView && _feedHorseView->bucketView) {
                _feedHorseView->bucketView->bucketObj3d = tempBuket;
            }
        }
    }
    // ShowWin hides the heap and its animator may have moved or scaled it, so all three are put
    // back.
    if (engine::GameObject* heap = gainPiece.get()) {
        heap->transform()->set_localScale(engine::Vector3::one());
        heap->transform()->set_localPosition(engine::Vector3::zero());
        heap->SetActive(true);
    }
}

// Shrinks the copy to 0.8 of its size and plays the pour on its first child. A missing copy or
// control is logged and the pour is skipped.
void FeedingSceneManager::OnFeedAni() {
    engine::GameObject* copy = tempBuket.get();
    if (copy == nullptr) {
        engine::Debug::LogError("FeedingSceneManager->OnFeedAni: no bucket in play");
        return;
    }
    copy->transform()->set_localScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    BucketObjectControl* control = nullptr;
    if (copy->transform()->childCount() > 0) {
        control = copy->transform()->GetChild(0)->gameObject()->GetComponent<BucketObjectControl>();
    }
    if (control == nullptr) {
        engine::Debug::LogError("FeedingSceneManager->OnFeedAni: the bucket has no bucket object");
        return;
    }
    control->BucketAniPlay();
}

void FeedingSceneManager::FeedFinish() {
    // While winCroutine is set, further feed signals are ignored; a second run would grant the
    // rewards again.
    if (winCroutine) {
        return;
    }
    winCroutine = StartCoroutine(ShowWin(), "ShowWin");
}

// Plays the win on fixed waits. Counted from the start, the pour begins at 0.3 s, the heap rises
// at 0.7, the particles stop at 2.5, the trough food replaces the heap at 2.7, the pour is hidden
// at 3.0, the horse starts eating at 4.3, the pieces start their countdown at 4.8, the eating
// sound plays at 5.3 and the rewards come at 12.5. Changing one wait shifts everything after it.
engine::Routine FeedingSceneManager::ShowWin() {
    co_yield engine::WaitForSeconds{0.3f};
    SetShown(pourParticle, true);
    SetShown(pourSmokeParticle, true);
    studio::MirraAudio::PlaySound("grain_ready_pour");
    if (engine::GameObject* pour = pourParticle.get()) {
        // The tween works through a Ref and tests it on every step, because the pour object can be
        // destroyed during the 1.3 seconds. Its target is the manager, which is how OnDestroy can
        // kill it.
        engine::Ref<engine::Transform> t(pour->transform());
        tween::Tween::To([t] { return t ? t->localPosition() : engine::Vector3::zero(); },
                         [t](engine::Vector3 v) {
                             if (t) {
                                 t->set_localPosition(v);
                             }
                         },
                         engine::Vector3(-0.1746826f, 1.39f, -1.287088f), 1.3f)
            .SetEase(tween::Ease::OutSine)
            .SetTarget(this);
    }
    co_yield engine::WaitForSeconds{0.4f};
    Trigger(gainPiece, "FoodUp");
    co_yield engine::WaitForSeconds{1.8f};
    if (engine::GameObject* pour = pourParticle.get()) {
        // Stops at four or at the child count, whichever is smaller. The objects are hidden half a
        // second later, which gives particles already in the air time to fade.
        for (int i = 0; i < 4 && i < pour->transform()->childCount(); ++i) {
            if (auto* particles = pour->transform()->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>()) {
                particles->Stop();
            }
        }
    }
    co_yield engine::WaitForSeconds{0.2f};
    SetShown(gainPiece, false);
    SetShown(disapearPropbj, true);
    co_yield engine::WaitForSeconds{0.3f};
    SetShown(pourParticle, false);
    SetShown(pourSmokeParticle, false);
    co_yield engine::WaitForSeconds{1.3f};
    if (GameRoleControl* horse = horse0Control.get()) {
        horse->SetAnimTrigger("startEat");
    }
    co_yield engine::WaitForSeconds{0.5f};
    // Not waited for: the food shrinks while this routine goes on to the sound and the long wait.
    StartCoroutine(FeedPropReduceAni(), "FeedPropReduceAni");
    co_yield engine::WaitForSeconds{0.5f};
    studio::MirraAudio::PlaySound("horse_eat_grain");
    Trigger(gainPiece, "pieceTrigger");
    co_yield engine::WaitForSeconds{7.2f};
    StartCoroutine(CoinToFly(), "CoinToFly");
}

// Takes the pieces away in array order, at 0.5, 1.3, 2.1, 2.9 and 3.7 seconds after it starts. The
// parent goes together with the last piece. In ShowWin's time that is 8.5 s, well before the
// rewards at 12.5 s.
engine::Routine FeedingSceneManager::FeedPropReduceAni() {
    co_yield engine::WaitForSeconds{0.5f};
    for (size_t i = 0; i < disapearPropbjArr.size(); ++i) {
        SetShown(disapearPropbjArr[i], false);
        if (i + 1 == disapearPropbjArr.size()) {
            SetShown(disapearPropbj, false);
        } else {
            co_yield engine::WaitForSeconds{0.8f};
        }
    }
}

engine::Routine FeedingSceneManager::CoinToFly() {
    // From here on, leaving no longer counts as abandoning. The commit follows before the first
    // wait, so a player who leaves during the effects has already been paid.
    sceneComplete = true;
    GameActivitiesGLD* table = GameAssetsControl::gameActicitiesGLD();
    // Without the table both amounts are 0, and the meal still uses up the goods and finishes.
    const int xp = table != nullptr ? table->GetFeedXp() : 0;
    const int power = table != nullptr ? table->GetFeedEnergy() : 0;
    int satisfactionGain = 0;
    bool showDialog = false;
    // The meal is one player action: the rewards, the goods, the feeding house's timer and the new
    // plan reach the file in one commit, so a stop part way neither pays it twice nor eats it free.
    PlayerAction meal("feeding", recordStateModel);
    // The block fills satisfactionGain and showDialog by reference; the report and the ending
    // below read them, so they must stay after the commit.
    meal.Commit([&] {
        if (SatisfactionManager* satisfaction = SatisfactionManager::Instance()) {
            satisfactionGain = satisfaction->IncreaseValue();
            satisfaction->DoAddActivityPoint(false);
        }
        engine::Debug::Log("FeedingSceneManager->CoinToFly: XP " + std::to_string(xp) + ", HorsePower " +
                           std::to_string(power) + ", satisfaction +" + std::to_string(satisfactionGain));
        CareActivityReward::FlyReward("XP", PositionOf(xpPos), xp, 0.0f);
        CareActivityReward::FlyReward("HorsePower", PositionOf(energyPos), power, 1.0f);
        // True for the first meal only: a player at step 2 moves to 3 and gets the dialog, and at
        // the next meal 3 <= 2 fails.
        if (recordStateModel && recordStateModel->FlowStep() <= 2) {
            recordStateModel->set_FlowStep(3);
            recordStateModel->SaveState();
            showDialog = true;
        }
        FeedHorseDoneReduceFood(meal);
        return true;
    });
    if (UISatisfactionControl* gauge = UISatisfactionControl::instance()) {
        gauge->DoUpdateState(1.5f);
    }
    analytics::Products received;
    received.AddItem("horsePower", "power", power);
    received.AddItem("horseSatisfaction", "power", satisfactionGain);
    CareActivityReward::SendRewardTransaction(kRewardButton, received);

    studio::MirraAudio::PlaySound("horse_sfx_after_eat");
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();

    // Waits for the horse power bar's effect to end; with no bar it goes straight on. The bars are
    // looked up again afterwards, because they may have gone during the wait.
    engine::WaitWhile wait1{[] {
        UiHorsePowerControl* bar = UiHorsePowerControl::instance();
        return bar != nullptr && bar->isShowingEffect();
    }};
    co_yield std::move(wait1);
    if (UiHorsePowerControl* bar = UiHorsePowerControl::instance()) {
        bar->HideUiAtPosY(0.5f);
    }
    if (UiXpControl* bar = UiXpControl::instance()) {
        bar->HideUiAtPosY(0.5f);
    }
    if (UISatisfactionControl* gauge = UISatisfactionControl::instance()) {
        gauge->HideAtPos(0.5f);
    }
    game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Feeding_complete);
    m_Mission.SendCompleted();

    if (showDialog) {
        // Touch is given back before the dialog opens, so the player can answer it. The scene then
        // stays until neither a dialog nor another popup is open.
        hold.Release();
        ComDialogPopup::ShowDialog(kFirstFeedDialog);
        engine::WaitWhile wait2{[] {
            ComPopupManager* popups = ComPopupManager::Instance();
            return ComDialogPopup::curDialogPop() != nullptr || (popups != nullptr && popups->hasPopup());
        }};
        co_yield std::move(wait2);
    } else {
        // With no dialog to answer, touch stays held for one more second, until just before the
        // scene is left.
        co_yield engine::WaitForSeconds{1.0f};
        hold.Release();
    }
    OnBackButtonClick();
}

// The goods of the old plan are consumed before the release puts a new plan in its place, and the
// save comes last so that it includes the new one. Without a record the list is empty.
void FeedingSceneManager::FeedHorseDoneReduceFood(PlayerAction& meal) {
    // A copy: the release below replaces the stored list.
    const std::vector<json::Tree> list =
        recordStateModel ? recordStateModel->FeedPlanList() : std::vector<json::Tree>{};
    MealGoods::Consume(meal, list, ActivityType::FeedHorse, buildingManager, "FeedingSceneManager");
    if (FeedModule* feed = feedModule()) {
        feed->Release();
    }
    if (recordStateModel) {
        recordStateModel->SaveState();
    }
}

// Called from both PlayEnd and OnDestroy. Clearing each id to 0 makes the second call do nothing.
void FeedingSceneManager::RemoveSceneListeners() {
    if (m_FeedListener != 0) {
        GameSignals::FeedSignal().RemoveListener(m_FeedListener);
        m_FeedListener = 0;
    }
    if (m_FeedAniToken != 0) {
        // The bucket view can be destroyed before the manager. The cast then gives null, there is
        // nothing to unsubscribe from, and the token is still cleared.
        if (auto* bucket = dynamic_cast<BucketView*>(m_CallbackOwner.get())) {
            bucket->FeedAniEvent.Unsubscribe(m_FeedAniToken);
        }
        m_FeedAniToken = 0;
    }
}

void FeedingSceneManager::OnDestroy() {
    RemoveSceneListeners();
    // Ends the pour tween, whose target is this object.
    tween::Tween::Kill(this);
    GameGenericSceneBase::OnDestroy();
}

// m_Started is read for the report and the touch setting before it is cleared, so a second call
// sends and restores nothing.
void FeedingSceneManager::PlayEnd() {
    if (m_Started && !sceneComplete) {
        m_Mission.SendAbandoned();
    }
    RemoveSceneListeners();
    if (m_Started) {
        engine::Input::set_multiTouchEnabled(recordTouch);
    }
    m_Started = false;
    GameGenericSceneBase::PlayEnd();
}

} // namespace game
