/*
 * Carries a picnic from scene start to the return to the map. Start wires the content, subscribes
 * and prepares the rider, and PlayStart runs the story and then the guide. The bucket's feed event
 * leads through PlatEat to MealRoutine, which dispatches the feed signal; FeedFinish hears it and
 * CoinToFly grants everything in one commit before leaving. m_Started, m_Rewarding and
 * sceneComplete decide what a repeated signal or an early exit may still do.
 */
#include "game/care/PicnicSceneManager.h"

#include "game/care/CareActivityReward.h"
#include "game/care/MealGoods.h"
#include "game/core/PlayerAction.h"

#include "analytics/Products.h"
#include "game/care/BucketView.h"
#include "game/care/FeedGuideControl.h"
#include "game/care/FeedHorseView.h"
#include "game/care/PicnicModule.h"
#include "game/care/PicnicSceneContent.h"
#include "game/core/ClothesData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/core/util/WaitUtil.h"

HF_REGISTER_COMPONENT(game::PicnicSceneManager)

namespace game {

namespace {

engine::Vector3 PicnicSceneManagerPositionOf(const engine::Ref<engine::GameObject>& anchor) {
    return anchor ? anchor->transform()->position() : engine::Vector3::zero();
}

engine::Animator* MakeProp(const std::string& name, engine::Transform* parent) {
    engine::GameObject* prop =
        studio::MirraLoad::InstantiateOrCreate(name, parent, studio::MirraLoad::TransStayOption::Local);
    if (prop == nullptr) {
        return nullptr;
    }
    auto* animator = prop->GetComponentInChildren<engine::Animator>(true);
    return animator != nullptr ? animator : prop->AddComponent<engine::Animator>();
}

} // namespace

PicnicSceneManager::PicnicSceneManager() {
    BackSceneID = studio::MirraSceneID::Map;
    nextSceneId = studio::MirraSceneID::Map;
}

PicnicSceneManager::PicnicSceneManager(const PicnicSceneManager&) = default;

PicnicModule* PicnicSceneManager::picnicModule() const { return PicnicModule::Instance(); }

// The integer Range excludes 15, so the wait is 10 to 14 whole seconds. It must stay above 0,
// which Update reads as no timer.
float PicnicSceneManager::DrawInterval() { return static_cast<float>(engine::Random::Range(10, 15)); }

void PicnicSceneManager::Start() {
    GameGenericSceneBase::Start();
    // Content that woke before this manager existed could not be wired then, so the manager
    // fetches it now, ahead of the subscriptions that need the view.
    if (!_feedHorseView) {
        if (auto* content = engine::Object::FindObjectOfType<PicnicSceneContent>(true)) {
            PicnicSceneContent::Wire(content->gameObject(), this);
        }
    }
    std::shared_ptr<GameGlobalData> global = GlobalData();
    m_Mission.BeginContext(global.get());
    needGuide = !recordStateModel || !recordStateModel->GetBool(key);

    // The callback captures this, so the id is kept for RemoveSceneListeners to take the listener
    // off before the manager is gone.
    m_FeedListener = GameSignals::FeedSignal().AddListener([this] { FeedFinish(); });
    FeedHorseView* view = _feedHorseView.get();
    if (view != nullptr && view->bucketView) {
        m_FeedAniToken = view->bucketView->FeedAniEvent.Subscribe([this] { OnFeedAni(); });
        // Remembered separately so that the token goes back to the same bucket even if
        // _feedHorseView is rewired later.
        m_CallbackOwner = view->bucketView;
    }
    if (PicnicModule* picnic = picnicModule()) {
        // Rebuilt explicitly because the accessors build only when empty and could otherwise show
        // stock counts from an earlier build.
        picnic->GetFoodDic();
        if (view != nullptr) {
            view->InitData(picnic->AllFoodsDic(), picnic->NeedFeedDic());
        }
    } else {
        engine::Debug::LogError("PicnicSceneManager: no picnic module; the request list is empty");
    }
    if (view != nullptr) {
        view->InitFeediew();
    }
    CreateRider();
    if (roleRoot) {
        _headSet = engine::Ref<engine::Animator>(MakeProp("headset", roleRoot.get()));
        _bowl = engine::Ref<engine::Animator>(MakeProp("bowl", roleRoot.get()));
    }
    _interval = DrawInterval();
    // The previous setting has to be read before multi-touch is switched off; PlayEnd puts it
    // back.
    recordTouch = engine::Input::multiTouchEnabled();
    engine::Input::set_multiTouchEnabled(false);
    m_Started = true;
}

// The scene carries on without a rider when the record, her data or the anchor is missing: Girl
// stays null and its users check for that.
void PicnicSceneManager::CreateRider() {
    if (!recordStateModel || !recordStateModel->girl0() || !roleRoot) {
        engine::Debug::LogWarning("PicnicSceneManager: no rider to show");
        return;
    }
    GameRoleControl* girl = GameRoleControl::CreateRole(*recordStateModel->girl0(), true);
    if (girl == nullptr) {
        return;
    }
    girl->transform()->SetParent(roleRoot.get(), false);
    girl->transform()->set_localPosition(engine::Vector3::zero());
    girl->transform()->set_localEulerAngles(engine::Vector3::zero());
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(kRiderController)) {
        girl->SetAnimController(controller);
    }
    girl->RemoveDressData(ClothesType::HeadGear);
    Girl = engine::Ref<GameRoleControl>(girl);
}

void PicnicSceneManager::Update() {
    if (_interval <= 0.0f) {
        return;
    }
    _interval -= engine::Time::deltaTime();
    if (_interval <= 0.0f) {
        PlayPose();
        _interval = DrawInterval();
    }
}

void PicnicSceneManager::PlayPose() {
    ++m_Poses;
    if (GameRoleControl* girl = Girl.get()) {
        girl->SetAnimTrigger("pose");
    }
    if (engine::Animator* headSet = _headSet.get()) {
        headSet->SetTrigger("pose");
    }
}

void PicnicSceneManager::PlayStart() {
    GameGenericSceneBase::PlayStart();
    m_Mission.SendStarted();
    StartCoroutine(PrepareStartGame(), "PrepareStartGame");
}

engine::Routine PicnicSceneManager::PrepareStartGame() {
    FeedHorseView* view = _feedHorseView.get();
    if (view != nullptr && view->GuideControl) {
        view->GuideControl->NeedGuideFlowStep = needGuide;
    }
    engine::Routine story = ProcessStory();
    co_yield std::move(story);
    // Read again because the story may last many frames and the view may be gone by then.
    view = _feedHorseView.get();
    if (view == nullptr) {
        co_return;
    }
    if (FeedGuideControl* guide = view->GuideControl.get()) {
        guide->StartCoroutine(guide->CheckFtue(), "CheckFtue");
    }
    if (BucketView* bucket = view->bucketView.get()) {
        bucket->OnLoadingFinished();
    }
}

void PicnicSceneManager::OnFeedAni() { PlatEat(); }

// The rider and both props enter the same state together, and MealRoutine counts its sound delays
// from this moment.
void PicnicSceneManager::PlatEat() {
    if (GameRoleControl* girl = Girl.get()) {
        girl->PlayAnimState("eat01");
    }
    for (engine::Animator* prop : {_headSet.get(), _bowl.get()}) {
        if (prop != nullptr) {
            prop->Play("eat01");
        }
    }
    StartCoroutine(MealRoutine(), "PicnicMeal");
}

engine::Routine PicnicSceneManager::MealRoutine() {
    co_yield engine::WaitForSeconds{2.1f};
    studio::MirraAudio::PlaySound("girl_eat_bite_1");
    co_yield engine::WaitForSeconds{0.95f};
    studio::MirraAudio::PlaySound("girl_eat_bite_2");
    co_yield engine::WaitForSeconds{0.75f};
    studio::MirraAudio::PlaySound("girl_eat_end_clean_face");
    // The waits above add up to 2.1 + 0.95 + 0.75 = 3.8 s, so this one lasts 1.2 s and the meal
    // ends at 5 s. Changing an earlier wait means changing the 3.8 too.
    co_yield engine::WaitForSeconds{kMealSeconds - 3.8f};
    // FeedFinish is reached through the listener, so once PlayEnd has removed it a meal still
    // running grants nothing.
    GameSignals::FeedSignal().Dispatch();
}

// Nothing resets m_Rewarding, so a second feed signal in the same run cannot grant the reward
// twice.
void PicnicSceneManager::FeedFinish() {
    if (m_Rewarding) {
        return;
    }
    m_Rewarding = true;
    StartCoroutine(CoinToFly(), "CoinToFly");
}

engine::Routine PicnicSceneManager::CoinToFly() {
    // Set before the first wait so that leaving during the reward effects is not reported as
    // abandoned by PlayEnd.
    sceneComplete = true;
    PicnicModule* picnic = picnicModule();
    const int xp = picnic != nullptr ? picnic->GetXpReward() : 0;
    const int power = picnic != nullptr ? picnic->GetPowerReward() : 0;
    engine::Debug::Log("PicnicSceneManager->CoinToFly: XP " + std::to_string(xp) + ", RiderPower " +
                       std::to_string(power));
    // The picnic is one player action: the rewards, the goods, the building's timer and the new list
    // reach the file in one commit.
    PlayerAction meal("picnic", recordStateModel);
    meal.Commit([&] {
        CareActivityReward::FlyReward("XP", PicnicSceneManagerPositionOf(xpPos), xp, 0.0f);
        CareActivityReward::FlyReward("RiderPower", PicnicSceneManagerPositionOf(energyPos), power, 1.0f);
        FeedHorseDoneReduceFood(meal);
        // The guide is marked as seen only with a finished meal, so a player who leaves early gets
        // it again.
        if (needGuide && recordStateModel) {
            recordStateModel->SetData(key, true);
            recordStateModel->SaveState();
        }
        return true;
    });
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    analytics::Products received;
    received.AddItem("girlPower", "power", power);
    CareActivityReward::SendRewardTransaction(kRewardButton, received);
    m_Mission.SendCompleted();
    // The bar is looked up on each check, and a missing one ends the wait rather than blocking the
    // return to the map.
    engine::WaitWhile wait1{[] {
        UiRiderPowerControl* bar = UiRiderPowerControl::instance();
        return bar != nullptr && bar->isShowingEffect();
    }};
    co_yield std::move(wait1);
    if (UiRiderPowerControl* bar = UiRiderPowerControl::instance()) {
        bar->HideUiAtPosY(0.5f);
    }
    if (UiXpControl* bar = UiXpControl::instance()) {
        bar->HideUiAtPosY(0.5f);
    }
    co_yield engine::WaitForSeconds{1.0f};
    hold.Release();
    OnBackButtonClick();
}

// Consume must get the finished list before Release clears it and draws the next. Release does not
// save, so SaveState comes last to include the new list.
void PicnicSceneManager::FeedHorseDoneReduceFood(PlayerAction& meal) {
    // A copy: the release below replaces the stored list.
    const std::vector<json::Tree> list =
        recordStateModel ? recordStateModel->GirlPicnicList() : std::vector<json::Tree>{};
    MealGoods::Consume(meal, list, ActivityType::Picnic, buildingManager, "PicnicSceneManager");
    if (PicnicModule* picnic = picnicModule()) {
        picnic->Release();
    }
    if (recordStateModel) {
        recordStateModel->SaveState();
    }
}

// Runs from both PlayEnd and OnDestroy; zeroing the ids makes the second call do nothing. The
// bucket may already be destroyed, in which case only the token is dropped.
void PicnicSceneManager::RemoveSceneListeners() {
    if (m_FeedListener != 0) {
        GameSignals::FeedSignal().RemoveListener(m_FeedListener);
        m_FeedListener = 0;
    }
    if (m_FeedAniToken != 0) {
        if (BucketView* bucket = m_CallbackOwner.get()) {
            bucket->FeedAniEvent.Unsubscribe(m_FeedAniToken);
        }
        m_FeedAniToken = 0;
    }
}

void PicnicSceneManager::OnDestroy() {
    RemoveSceneListeners();
    GameGenericSceneBase::OnDestroy();
}

// Abandoned is sent only if Start ran and no reward began. The m_Started gate also protects
// multi-touch: before Start, recordTouch is only its default false, and writing it back would
// switch multi-touch off. Clearing the flag keeps a second call from reporting or restoring again.
void PicnicSceneManager::PlayEnd() {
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
