// The multiplayer A/B switch (on for everyone at start-up, or decided once per installation by the
// campaign engine and stored) and the multiplayer's message and selection popups, including a
// template that is missing.

#include "game/dress/FashionContestModule.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/BaasMPABTestUtil.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FashionContestBuildDebugData.h"
#include "online/contest/game/GameMPPopupUtil.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "online/save/game/SelectionPopup.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/PopupShowOptions.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using online::ABTestSaveData;
using online::BaasMPABTestUtil;
using online::GameMPPopupUtil;

// Answers the decision point with a scripted response (none: no answer) and keeps the save data.
class ABScriptedSupport : public online::GameMPSupportAdapter {
public:
    online::FashionContestSaveData* SaveData() override { return &save; }
    engine::Routine RequestDecisionPoint(std::string decisionPoint, std::optional<json::Tree> parameters,
                                         DecisionCallback callback) override {
        // Each question is kept as the decision point, a space and the parameters as JSON, or a
        // dash when there are none, so a test can compare the whole request as one string.
        asked.push_back(decisionPoint + " " + (parameters ? parameters->dump() : std::string("-")));
        // The answer is copied because the routine runs on after this call has returned; a test
        // may set another response in the meantime.
        std::optional<json::Tree> answer = response;
        return Answer(std::move(answer), std::move(callback));
    }
    // Static and with parameters by value, so the suspended routine refers neither to this object
    // nor to the caller's variables.
    static engine::Routine Answer(std::optional<json::Tree> answer, DecisionCallback callback) {
        // The answer comes after a yield and not inside the request. Tests therefore have to step
        // some frames before they look at the result.
        co_yield nullptr;
        callback(answer);
    }
    online::FashionContestSaveData save;
    std::optional<json::Tree> response;
    std::vector<std::string> asked;
};

// Runs the switch and the popups with the scripted adapter plugged into the bridge. Each test gets
// a new adapter, so its save data and its list of questions start fresh.
class ContestABTestAndPopupTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        support_ = std::make_shared<ABScriptedSupport>();
        online::BaaSMPBridge::Instance()->set_SupportAdapter(support_);
        manager();
    }
    void TearDown() override {
        // The flag is static and one test turns it on; left on, it would switch the contest off
        // for the tests that follow.
        online::BaaSSaveManager::set_IsForgetMe(false);
        for (auto* popup : manager().OpenPopups()) {
            // Closing without animation needs no further frames, so popups left open by a failed
            // test are dealt with before the base fixture ends.
            popup->CloseWithoutAnimation();
        }
        PopupTest::TearDown();
    }
    // An empty result means that nothing was ever stored, which differs from a stored answer of
    // "off".
    static std::optional<ABTestSaveData> Stored() {
        if (!engine::PlayerPrefs::HasKey(ABTestSaveData::kPrefsKey)) {
            return std::nullopt;
        }
        return json::FromJson<ABTestSaveData>(engine::PlayerPrefs::GetString(ABTestSaveData::kPrefsKey)).value();
    }
    // A missing object and an object without a Text both give a marker text. An empty string
    // therefore proves that the text exists and is empty, which the check of the popup title
    // relies on.
    static std::string TextAt(game::ComPopupBase* popup, const std::string& path) {
        engine::Transform* t = popup->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    std::shared_ptr<ABScriptedSupport> support_;
};

TEST_F(ContestABTestAndPopupTest, StartUpSwitchesTheMultiplayerOnForEveryoneWithoutStoring) {
    // Stores "requested, but off" first, so that the test can tell the value in the bridge, which
    // turns on, from the stored one, which has to stay off.
    ABTestSaveData::Save(ABTestSaveData{true, false});
    BaasMPABTestUtil::IgnoreABTest();
    EXPECT_TRUE(online::BaaSMPBridge::Instance()->ABTestData().ABTestEnable);
    EXPECT_TRUE(game::FashionContestModule::ABTestEnable());
    EXPECT_FALSE(Stored()->ABTestEnable) << "nothing is stored";
    // The forget-me flag outranks the switch: the bridge's value is not changed here, yet the
    // module now reports the contest as off.
    online::BaaSSaveManager::set_IsForgetMe(true);
    EXPECT_FALSE(game::FashionContestModule::ABTestEnable()) << "a forgotten player gets no contest";
}

// IgnoreABTest turns the multiplayer on for everyone in the test above, but with this server
// selected the same call leaves it off, both in the bridge and in the module.
TEST_F(ContestABTestAndPopupTest, AServerWithoutImageStoreKeepsTheMultiplayerOff) {
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    online::BaaSSaveDebugData::Editable()->serverName = "qa";
    online::BaasMPServerUtil::Init();
    BaasMPABTestUtil::IgnoreABTest();
    EXPECT_FALSE(online::BaaSMPBridge::Instance()->ABTestData().ABTestEnable);
    EXPECT_FALSE(game::FashionContestModule::ABTestEnable());
}

// Whatever the reply, the request is stored as made, so even a missing answer is final for this
// installation and is not asked for again.
TEST_F(ContestABTestAndPopupTest, TheRequestAsksTheCampaignEngineOncePerInstallation) {
    struct Case {
        const char* name;
        std::optional<json::Tree> response;
        bool enabled;
    };
    // Only the one variant name turns the multiplayer on. Another name, a number in place of a
    // text, a missing parameter and no answer at all each count as off.
    const std::vector<Case> cases = {
        {"the multiplayer variant", json::Tree{{"gldVersion", "AB_test_Multiplayer"}}, true},
        {"another variant", json::Tree{{"gldVersion", "AB_test_Other"}}, false},
        {"not a text", json::Tree{{"gldVersion", 5}}, false},
        {"no such parameter", json::Tree::object(), false},
        {"no answer", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer stored by the case before would keep RequestABTest from asking, so it is
        // removed, and the list of questions is emptied with it.
        engine::PlayerPrefs::DeleteKey(ABTestSaveData::kPrefsKey);
        support_->asked.clear();
        support_->response = c.response;
        BaasMPABTestUtil::RequestABTest();
        StepFrames(3);
        // Comparing the whole list checks the wording of the question and also that it was asked
        // exactly once.
        ASSERT_EQ(support_->asked, std::vector<std::string>{R"(needGLD {"testName":"multiplayer"})"});
        ASSERT_TRUE(Stored().has_value());
        EXPECT_TRUE(Stored()->ABTestRequested);
        EXPECT_EQ(Stored()->ABTestEnable, c.enabled);
        EXPECT_EQ(online::BaaSMPBridge::Instance()->ABTestData().ABTestEnable, c.enabled);
        // A second request keeps the stored answer and asks nothing.
        BaasMPABTestUtil::RequestABTest();
        StepFrames(3);
        EXPECT_EQ(support_->asked.size(), 1u);
        EXPECT_EQ(online::BaaSMPBridge::Instance()->ABTestData().ABTestEnable, c.enabled);
    }
}

// The answer sits in the contest save data here. RequestABTest copies both flags from there into
// the preferences and the bridge, so a player keeps the variant already given.
TEST_F(ContestABTestAndPopupTest, AnOlderInstallationsAnswerIsCarriedOverWithoutAsking) {
    support_->save.ABTestRequested = true;
    support_->save.ABTestEnable = true;
    BaasMPABTestUtil::RequestABTest();
    StepFrames(3);
    EXPECT_TRUE(support_->asked.empty());
    ASSERT_TRUE(Stored().has_value());
    EXPECT_TRUE(Stored()->ABTestRequested && Stored()->ABTestEnable);
    EXPECT_TRUE(online::BaaSMPBridge::Instance()->ABTestData().ABTestEnable);
}

// With debug settings enabled and the test switched off, no question is sent and the bridge
// reports the multiplayer as on.
TEST_F(ContestABTestAndPopupTest, TheDebugSwitchTurnsTheTestOffAndTheMultiplayerOn) {
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    online::FashionContestBuildDebugData::Editable()->ABTest = false;
    BaasMPABTestUtil::RequestABTest();
    StepFrames(3);
    EXPECT_TRUE(support_->asked.empty());
    EXPECT_TRUE(online::BaaSMPBridge::Instance()->ABTestData().ABTestEnable);
    EXPECT_FALSE(Stored()->ABTestEnable) << "the debug answer is not stored";
}

// The end callback belongs to the closing of the popup: it is still at 0 after a second on screen
// and at 1 after the button was clicked.
TEST_F(ContestABTestAndPopupTest, TheMessagePopupShowsTheGivenTextsAndEndsOnItsButton) {
    int ended = 0;
    game::ComPopupBase* popup =
        GameMPPopupUtil::ShowMessagePopup({"", "Try again later", "Ok"}, [&ended] { ++ended; });
    ASSERT_NE(popup, nullptr);
    // A second of stepping gives the popup time to open before its texts are read and its button
    // is clicked; the same wait after the click lets it close.
    StepSeconds(1.0f);
    EXPECT_EQ(popup->popupName(), "baas_bridge/MPMessagePopup");
    EXPECT_EQ(TextAt(popup, "Body/Title"), "") << "an empty title keeps the template's";
    EXPECT_EQ(TextAt(popup, "Body/Content"), "Try again later");
    EXPECT_EQ(TextAt(popup, "Body/Button0/Label"), "Ok");
    EXPECT_EQ(ended, 0);
    Click(popup, "Body/Button0");
    StepSeconds(1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(manager().OpenPopups().empty());
}

// In both cases the return value is null and the callback still runs, so a caller that waits for
// the end is not left hanging.
TEST_F(ContestABTestAndPopupTest, APopupThatCannotBeShownEndsAtOnce) {
    struct Case {
        const char* templ;
    };
    const std::vector<Case> cases = {{"baas_bridge/NoSuchPopup"}, {"Popup_NoInternet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        std::vector<int> answers;
        EXPECT_EQ(GameMPPopupUtil::ShowSelectionPopup(c.templ, nullptr, [&answers](int i) { answers.push_back(i); }),
                  nullptr);
        // No frame was stepped since the call, so the -1 must have been reported from within
        // ShowSelectionPopup itself.
        EXPECT_EQ(answers, std::vector<int>{-1});
        int ended = 0;
        EXPECT_EQ(GameMPPopupUtil::ShowMessagePopup({"t", "m", "b"}, [&ended] { ++ended; }, c.templ), nullptr);
        EXPECT_EQ(ended, 1);
        // After a further second there is still no popup, so none was opened late.
        StepSeconds(1.0f);
        EXPECT_TRUE(manager().OpenPopups().empty());
    }
}

TEST_F(ContestABTestAndPopupTest, TheSelectionPopupReportsTheClosingAsMinusOne) {
    std::vector<int> answers;
    auto options = std::make_shared<online::PopupShowOptions>();
    options->autoShow = true;
    online::SelectionPopup* popup = GameMPPopupUtil::ShowSelectionPopup(
        "baas_bridge/MPMessagePopup", options, [&answers](int i) { answers.push_back(i); });
    ASSERT_NE(popup, nullptr);
    StepSeconds(1.0f);
    popup->CloseBtnClick();
    StepSeconds(1.0f);
    // The list must hold exactly one entry, so this also shows that closing does not report twice.
    EXPECT_EQ(answers, std::vector<int>{-1});
    // A popup closed by the game rather than the player reports -1 too, once.
    answers.clear();
    popup = GameMPPopupUtil::ShowSelectionPopup("baas_bridge/MPMessagePopup", options,
                                                [&answers](int i) { answers.push_back(i); });
    ASSERT_NE(popup, nullptr);
    StepSeconds(1.0f);
    popup->CloseWithoutAnimation();
    StepSeconds(1.0f);
    EXPECT_EQ(answers, std::vector<int>{-1});
}

TEST_F(ContestABTestAndPopupTest, UpdateTextContentReplacesEveryPattern) {
    struct Case {
        std::string before;
        std::string after;
    };
    // Both places in the first text are replaced, and a text without the pattern stays as it is.
    // An empty text is a case of its own: it becomes the replacement, "Ann", although it holds no
    // pattern.
    const std::vector<Case> cases = {{"##N## and ##N##", "Ann and Ann"}, {"no pattern", "no pattern"}, {"", "Ann"}};
    auto* text = engine::GameObject::Create("T")->AddComponent<engine::Text>();
    for (const Case& c : cases) {
        text->set_text(c.before);
        GameMPPopupUtil::UpdateTextContent(text, "##N##", "Ann");
        EXPECT_EQ(text->text(), c.after);
    }
}

} // namespace
