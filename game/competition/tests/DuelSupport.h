#pragma once
// The dressage duel's world for tests: the popup world with the game record, the game save (whose
// dressage sub-record holds the tournament), the global data and the process's duel data bound; a
// league of riders, a paid and selected competition card; the duel scene (manager and content) put
// on stage with the analytics event and the scene switch recorded; and helpers that report the end
// of a rider's or camera's animation state as the animators would.

#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/competition/DressageMiniGameData.h"
#include "game/competition/MiniGamePlayerControl.h"
#include "game/competition/MiniGameSceneContent.h"
#include "game/competition/MiniGameSceneManager.h"
#include "game/competition/MiniGameTournament.h"
#include "game/competition/MiniGameTrotPop.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/ui/ComAnimStateEvent.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorStateInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/data/MirraGlobalData.h"

#include <string>
#include <vector>

namespace dueltest {

struct SentCompetition {
    std::string buttonId;
    analytics::CompetitionDDNAParameter data;
};

class DuelWorldTest : public popuptest::PopupTest {
protected:
    static constexpr int kCardIndex = 2;
    static constexpr int kRewardMedals = 15;
    static constexpr int kCardRestMinutes = 45;

    void SetUp() override {
        PopupTest::SetUp();
        binder().Bind<fw::StartSignal>().ToSingleton();
        binder().Bind<fw::StartSceneSignal>().ToSingleton();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        data_ = std::make_shared<game::DressageMiniGameData>();
        binder().Bind<game::DressageMiniGameData>().ToValue(data_);
        game::MiniGameTournament::SetCurrent(nullptr);
        std::vector<int> league;
        for (int i = 0; i < 49; ++i) {
            league.push_back(60 - i);
        }
        Save().set_PlayerDataList(comptest::Riders(league));
        Save().set_DressageRewardCount(10);
        Save().set_CurRank(49);
        // The week's three cards; the entered one (kCardIndex) rests kCardRestMinutes after a run.
        std::vector<game::CompetitionDemand> week(3);
        for (auto& card : week) {
            card.CoolDownTime = 30;
            card.RewardCount = kRewardMedals;
        }
        week[kCardIndex].CoolDownTime = kCardRestMinutes;
        Save().set_CurCompetitionData(week);
        SaveTree()["HavePurchaseList"] = json::Tree::array({kCardIndex});
        game::MiniGameTournament::Current().Select(kCardIndex, {"Spring", kRewardMedals, {}}, "L0_C2");
    }
    void TearDown() override {
        game::MiniGameTournament::SetCurrent(nullptr);
        PopupTest::TearDown();
    }

    game::GameSaveModule& SaveModule() { return *binder().GetInstance<game::GameSaveModule>(); }
    json::Tree& SaveTree() { return SaveModule().DressageSaveData(); }
    game::DressageCompetiitonSaveData Save() { return game::DressageCompetiitonSaveData(SaveTree()); }
    game::GameRecordStateModel& Record() { return *binder().GetInstance<game::GameRecordStateModel>(); }
    // The tournament as the next start reads it: the stored game save.
    json::Tree StoredTournament() {
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        return SaveTree();
    }

    // The duel scene on stage, started (its matching under way).
    game::MiniGameSceneManager& StartDuel() {
        scene_ = engine::GameObject::Create("SceneManager")->AddComponent<game::MiniGameSceneManager>();
        scene_->sendCompetitionEvent = [this](const std::string& id,
                                              const analytics::CompetitionDDNAParameter& d) {
            sent_.push_back({id, d});
        };
        scene_->enterDressageScene = [this] { ++dressageEntered_; };
        engine::GameObject::Create("DuelScene")->AddComponent<game::MiniGameSceneContent>();
        StepFrames(2);
        scene_->OnLoadingFinished();
        StepFrames(1);
        return *scene_;
    }
    bool Ran(const std::string& step) const {
        for (const auto& s : scene_->steps) {
            if (s == step) {
                return true;
            }
        }
        return false;
    }
    // The end of an animation state on the named object's animator, as its state behaviour reports it.
    void StateEnds(engine::Animator* animator, const std::string& state) {
        ASSERT_NE(animator, nullptr) << state;
        game::ComAnimStateEvent::animStateExitEvent().Invoke(*animator, engine::AnimatorStateInfo{}, state);
    }
    void RiderStateEnds(const std::string& state) {
        StateEnds(scene_->playerControl->m_grilAni.get(), state);
    }
    void CameraStateEnds(const std::string& state) {
        auto* any = engine::GameObject::Find("MainCamera")->AddComponent<engine::Animator>();
        StateEnds(any, state);
    }
    // Through the match, the entrance and the countdown, up to the first figure's bar.
    void PlayToFirstFigure() {
        StepSeconds(7.0f); // portraits and the match popup (at most 6.5 s)
        ASSERT_TRUE(Ran("entrance"));
        StepSeconds(5.2f);
        ASSERT_TRUE(Ran("walk to centre"));
        CameraStateEnds("CameraWalkToCenter2");
        ASSERT_TRUE(Ran("ready"));
        StepSeconds(2.8f + 3.1f); // ready, countdown
        ASSERT_TRUE(Ran("figure 1"));
        StepSeconds(0.6f); // the bar rises, the pin starts
    }
    // One figure: the tap with the pin at a position, the badge, the rider's figure ending.
    void TapAndRide(float pin, const std::string& figureEnd = "DressageShort") {
        game::MiniGameTrotPop* pop = scene_->trotPop.get();
        ASSERT_NE(pop, nullptr);
        ASSERT_TRUE(pop->tapActive);
        pop->pin = pin;
        pop->MaskButtonClick();
        StepSeconds(1.0f);
        RiderStateEnds(figureEnd);
    }
    // Three figures and the turn, the slow-down and the salute, up to the score popup.
    void PlayFigures(float pin) {
        TapAndRide(pin);
        ASSERT_TRUE(Ran("turn"));
        RiderStateEnds("DressageTurnRight");
        ASSERT_TRUE(Ran("figure 2"));
        StepSeconds(0.6f);
        TapAndRide(pin);
        ASSERT_TRUE(Ran("figure 3"));
        StepSeconds(0.6f);
        TapAndRide(pin, "DressageRound");
        ASSERT_TRUE(Ran("slow-down"));
        RiderStateEnds("playerTrotEnd");
        StepSeconds(3.7f);
        ASSERT_TRUE(Ran("scores"));
    }

    std::shared_ptr<game::GameGlobalData> global_;
    std::shared_ptr<game::DressageMiniGameData> data_;
    game::MiniGameSceneManager* scene_ = nullptr;
    std::vector<SentCompetition> sent_;
    int dressageEntered_ = 0;
};

} // namespace dueltest
