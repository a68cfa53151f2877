// The interstitial and rewarded-ad show commands on their request signals, over the scripted
// location manager and ad service: what they answer, in which order, and what they ask.
#include "framework/data/SettingsStateModel.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/publishing/ShowInterstitialCommand.h"
#include "framework/services/publishing/ShowRewardedAdsCommand.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "testing/ads/ScriptedLocationManager.h"
#include "testing/ads/ScriptedRewardedAds.h"

#include <gtest/gtest.h>

namespace publishingtest {
namespace {

using fw::ApplicationLocation;

// Wires both show commands into an injection context over the test database and writes every
// answer signal into trace_ as a short text, so a test compares order as well as content. A test
// scripts the fakes, dispatches a request signal, which runs the command bound to it, and then
// reads the trace. The fakes are shared: the context hands them to the commands while the fixture
// keeps typed pointers to script and question them. gtest builds a new fixture for each test, so
// trace_ starts empty.
class PublishingCommandsTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        // The base goes first because the database bound below comes from it.
        GameDbTest::SetUp();
        root_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(root_);
        auto& b = context_->injectionBinder();
        // The context does not own the database, so it must be gone before the base fixture takes
        // the database down; TearDown keeps that order.
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        // Signals are singletons so that the listeners added below and the commands meet on the
        // same object. With one object per lookup, an answer would be raised on a signal nobody
        // listens to and trace_ would stay empty.
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<fw::SyncConfigsSignal>().ToSingleton();
        b.Bind<fw::SettingsStateModel>().ToSingleton();
        b.Bind<fw::RequestInterstitialSignal>().ToSingleton();
        b.Bind<fw::InterstitialShownSignal>().ToSingleton();
        b.Bind<fw::InterstitialDoneSignal>().ToSingleton();
        b.Bind<fw::RequestRewardedAdsSignal>().ToSingleton();
        b.Bind<fw::RewardedAdResultSignal>().ToSingleton();
        locations_ = std::make_shared<adstest::ScriptedLocationManager>();
        b.Bind<fw::ILocationManager>().ToValue(std::static_pointer_cast<fw::ILocationManager>(locations_));
        videos_ = std::make_shared<adstest::ScriptedRewardedAds>();
        b.Bind<fw::IRewardedAds>().ToValue(std::static_pointer_cast<fw::IRewardedAds>(videos_));
        videos_->Observe(b.GetInstance<fw::RequestRewardedAdsSignal>());
        context_->commandBinder().Bind<fw::RequestInterstitialSignal>().To<fw::ShowInterstitialCommand>();
        context_->commandBinder().Bind<fw::RequestRewardedAdsSignal>().To<fw::ShowRewardedAdsCommand>();
        // A result becomes a text such as "shown GameOver failed". The location is dereferenced
        // without a check, so each result must carry one, even when the request was dispatched
        // with null.
        b.GetInstance<fw::InterstitialShownSignal>()->AddListener([this](const fw::LocationResult& r) {
            trace_.push_back("shown " + r.location->Name() + (r.success ? " ok" : " failed"));
        });
        b.GetInstance<fw::InterstitialDoneSignal>()->AddListener([this](const fw::LocationResult& r) {
            trace_.push_back("done " + r.location->Name());
        });
        b.GetInstance<fw::RewardedAdResultSignal>()->AddListener(
            [this](bool watched, const fw::GameElementData& reward) {
                trace_.push_back(reward.key + (watched ? " watched" : " not watched"));
            });
    }
    void TearDown() override {
        context_.reset();
        GameDbTest::TearDown();
    }
    template <class T> std::shared_ptr<T> Get() { return context_->injectionBinder().GetInstance<T>(); }
    // The key does double duty: it picks the fake's script, and the reward handed back carries it,
    // so the trace entry begins with it, as in "watch watched".
    void RequestVideo(const std::string& key) {
        Get<fw::RequestRewardedAdsSignal>()->Dispatch(fw::GameElementData(fw::GameElementType::State, key, 0));
    }

    engine::GameObject* root_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<adstest::ScriptedLocationManager> locations_;
    std::shared_ptr<adstest::ScriptedRewardedAds> videos_;
    std::vector<std::string> trace_;
};

TEST_F(PublishingCommandsTest, AnInterstitialWithoutPlacementShowsBetweenScenesAndEndsOnItsClose) {
    locations_->SetScript(ApplicationLocation::SceneTransitions(), {true, true, false});
    // Null stands for a request without a placement; the command then falls back to
    // SceneTransitions, which is why that location is the one scripted.
    Get<fw::RequestInterstitialSignal>()->Dispatch(nullptr);
    EXPECT_EQ(trace_, std::vector<std::string>{"shown sceneTransitions ok"});
    locations_->Close(ApplicationLocation::SceneTransitions());
    // The second close must add nothing: the trace below still holds a single "done
    // sceneTransitions".
    locations_->Close(ApplicationLocation::SceneTransitions());
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown sceneTransitions ok", "done sceneTransitions"}));
}

TEST_F(PublishingCommandsTest, InterstitialAnswersByPlacementAndSetting) {
    struct Case {
        const char* name;
        bool ready;
        bool noAds;
        std::vector<std::string> trace;
        int opened;
    };
    // A placement that is not ready is still opened once and gets both answers, so whoever waits
    // for "done" can go on. With no ads bought the setting wins over readiness: ready is true, yet
    // the location is opened 0 times and no "shown" is raised.
    const std::vector<Case> cases = {
        {"not ready: failed at once", false, false, {"shown GameOver failed", "done GameOver"}, 1},
        {"no ads bought: only done, nothing asked", true, true, {"done GameOver"}, 0},
    };
    for (const Case& c : cases) {
        trace_.clear();
        // A new manager for each case starts the Opened count at zero. Swapping the binding only
        // works because the command gets its manager when the request is dispatched, not when the
        // command was bound in SetUp.
        locations_ = std::make_shared<adstest::ScriptedLocationManager>();
        context_->injectionBinder().Unbind<fw::ILocationManager>();
        context_->injectionBinder().Bind<fw::ILocationManager>().ToValue(
            std::static_pointer_cast<fw::ILocationManager>(locations_));
        locations_->SetReady(ApplicationLocation::GameOver(), c.ready);
        // The settings model is a singleton that lives through all cases, so the value is written
        // on each pass instead of being left from the last one.
        Get<fw::SettingsStateModel>()->SetNoAds(c.noAds);
        Get<fw::RequestInterstitialSignal>()->Dispatch(ApplicationLocation::GameOver());
        EXPECT_EQ(trace_, c.trace) << c.name;
        EXPECT_EQ(locations_->Opened(ApplicationLocation::GameOver()), c.opened) << c.name;
    }
}

TEST_F(PublishingCommandsTest, ARewardedAdAnswersOnceWithWhatTheServiceReported) {
    videos_->SetScript("watch", {true, false});
    videos_->SetScript("skip", {false, false});
    // With the second value true the answer is held back: "later" is missing from the first trace
    // check and arrives only with Finish, whose argument decides watched or not.
    videos_->SetScript("later", {true, true});
    RequestVideo("watch");
    RequestVideo("skip");
    RequestVideo("later");
    EXPECT_EQ(trace_, (std::vector<std::string>{"watch watched", "skip not watched"}));
    videos_->Finish(true);
    EXPECT_EQ(trace_.back(), "later watched");

    trace_.clear();
    // Both requests end as "not watched", but by different paths: the first fails during the show,
    // the second finds the service not ready and never reaches a show, hence the count of 0.
    videos_->FailNextShow();
    RequestVideo("fails");
    videos_->ready = false;
    RequestVideo("not ready");
    EXPECT_EQ(trace_, (std::vector<std::string>{"fails not watched", "not ready not watched"}));
    EXPECT_EQ(videos_->Shows("not ready"), 0);
}

} // namespace
} // namespace publishingtest
