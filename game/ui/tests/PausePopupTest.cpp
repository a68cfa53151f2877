// The pause popup: game time stands still while it shows and comes back however it goes (resume,
// home, or destroyed with its scene); home enters its target at normal speed; one at a time.
#include "game/ui/tests/PopupTestSupport.h"

#include "game/ui/PausePopup.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"

namespace popuptest {

// Subscribes to the popup's three static events and writes each firing into calls_ in order, so
// one vector comparison checks both which events came and their sequence. Each test opens a popup
// at a chosen time scale, leaves it one way, and compares the scale and the log with what was
// there before. The close entry carries the time scale read inside the handler, which proves the
// scale was already back when listeners were told.
class PausePopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The event's address is kept beside its token because TearDown needs both to unsubscribe.
        tokens_.push_back({&game::PausePopup::OnPopupOpen(),
                           game::PausePopup::OnPopupOpen().Subscribe([this] { calls_.push_back("open"); })});
        tokens_.push_back({&game::PausePopup::OnPopupClose(),
                           game::PausePopup::OnPopupClose().Subscribe([this] {
                               // std::to_string prints six decimals, so a scale of 0.5f is logged
                               // as "close at 0.500000" and 0.8f as "close at 0.800000".
                               calls_.push_back("close at " + std::to_string(engine::Time::timeScale()));
                           })});
        tokens_.push_back({&game::PausePopup::OnHomeButtonEvent(),
                           game::PausePopup::OnHomeButtonEvent().Subscribe([this] { calls_.push_back("home"); })});
    }
    // The handlers capture this, so they must leave the static events before the fixture goes. The
    // time scale is global too, and the last test ends with a popup still open, so it is put back
    // to 1 for whichever test runs next.
    void TearDown() override {
        for (auto& [event, token] : tokens_) {
            event->Unsubscribe(token);
        }
        engine::Time::set_timeScale(1.0f);
        PopupTest::TearDown();
    }
    // Opened while the game runs at the scale; shown and taking input afterwards.
    game::PausePopup* OpenAt(float scale) {
        // Set before the popup is created, since opening is when the popup notes the scale it must
        // give back.
        engine::Time::set_timeScale(scale);
        game::PausePopup* popup = game::PausePopup::CreatePapupPopup();
        EXPECT_NE(popup, nullptr);
        StepSeconds(1.0f);
        return popup;
    }

    std::vector<std::pair<base::Event<>*, base::EventToken>> tokens_;
    std::vector<std::string> calls_;
};

TEST_F(PausePopupTest, ResumeBringsBackTheTimeScaleItFoundAndTheBackKeyDoesTheSame) {
    for (bool byBackKey : {false, true}) {
        // Both passes share one fixture, so the second would otherwise compare against the first
        // pass's entries as well.
        calls_.clear();
        game::PausePopup* popup = OpenAt(0.5f);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(calls_, std::vector<std::string>{"open"});
        EXPECT_EQ(game::PausePopup::CreatePapupPopup(), nullptr) << "one pause popup at a time";
        if (byBackKey) {
            EXPECT_TRUE(back_->Press());
        } else {
            Click(popup, "Body/ResumeBtn");
        }
        // Its exit runs on unscaled time although game time is stopped.
        StepSeconds(1.0f);
        EXPECT_FALSE(manager().hasPopup()) << (byBackKey ? "back key" : "resume");
        // Exact float comparison holds here because the value is saved and restored, not computed.
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        EXPECT_EQ(calls_, (std::vector<std::string>{"open", "close at 0.500000"}));
    }
}

TEST_F(PausePopupTest, HomeEntersTheTargetAtNormalSpeedAndANewPopupAimsAtTheMapAgain) {
    // A target set before opening is discarded: OpenAt puts it back to Map. That is why the test
    // sets Dress a second time once the popup is up.
    game::PausePopup::ChangeChangeSceneID(studio::MirraSceneID::Dress);
    EXPECT_EQ(game::PausePopup::HomeSceneID(), studio::MirraSceneID::Dress);
    game::PausePopup* popup = OpenAt(0.5f);
    EXPECT_EQ(game::PausePopup::HomeSceneID(), studio::MirraSceneID::Map) << "opening resets the target";
    game::PausePopup::ChangeChangeSceneID(studio::MirraSceneID::Dress);
    // Drops earlier log lines so that the EnterScene line found below can come only from the home
    // click.
    ClearLog();
    Click(popup, "Body/HomeBtn");
    // No frame is stepped between the click and this check, so home, the restored scale and the
    // close all happen inside the click. The scale is 1, not the 0.5 the popup found.
    EXPECT_EQ(calls_, (std::vector<std::string>{"open", "home", "close at 1.000000"}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager().hasPopup());
    ExpectLogContains("EnterScene is Dress");
    StepFrames(1);
    EXPECT_EQ(calls_.size(), 3u) << "its destruction changes nothing more";
}

TEST_F(PausePopupTest, DestroyedWithItsSceneItStillGivesTheTimeBack) {
    // The popup is parented to this object, so destroying the object takes the popup with it and
    // no close call is made.
    auto* scene = engine::GameObject::Create("SceneCanvas");
    engine::Time::set_timeScale(0.8f);
    auto* popup = dynamic_cast<game::PausePopup*>(
        manager().ShowPopupWithBase(game::PausePopup::kTemplatePath, game::PrePopHideType::NotHide, scene->transform()));
    ASSERT_NE(popup, nullptr);
    StepFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Object::Destroy(scene);
    // Destroy takes effect as the frame runs, so the results are read after one step.
    StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.8f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"open", "close at 0.800000"}));
    EXPECT_FALSE(manager().hasPopup());
    EXPECT_NE(game::PausePopup::CreatePapupPopup(), nullptr) << "the next pause may open";
    StepFrames(1);
}

} // namespace popuptest
