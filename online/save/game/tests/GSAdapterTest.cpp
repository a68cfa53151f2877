// The game's answers to the cloud save: when an account may be made and a link prompt is due, which
// platforms may be linked, the link reward and its grant, the privacy requests, and what the
// bridge's settings answer when there are none.

#include "game/core/tests/GoodsTestSupport.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/save/game/BaaSSaveAdapter.h"
#include "online/save/game/BaaSSaveBridgeSettings.h"
#include "online/save/game/LinkRewardContent.h"
#include "online/save/module/RpcResponse.h"
#include "runtime/engine/app/Application.h"
#include "runtime/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Puts the player's record and the bridge settings into known states and checks what
// BaaSSaveAdapter answers from them. The level gates compare the record's level with the settings,
// while the reward goes from the settings' text to a LinkRewardContent and from there into the
// record's gems. The settings, the platform and the RPC names are shared beyond one adapter, so a
// test that changes them puts them back or clears them.
class GSAdapterTest : public goodstest::GoodsWorldTest {
protected:
    online::BaaSSaveAdapter adapter;
};

// Missing settings answer with the largest int for each level, so a gate built on them stays shut
// at level 80 or at any level short of that limit.
TEST_F(GSAdapterTest, WithoutSettingsNoLevelReachesTheAccountOrThePromptAndTheRewardIsEmpty) {
    ASSERT_EQ(online::BaaSSaveBridgeSettings::Current(), nullptr);
    EXPECT_EQ(online::BaaSSaveBridgeSettings::StartUpLevel(), std::numeric_limits<int>::max());
    EXPECT_EQ(online::BaaSSaveBridgeSettings::LinkPromptStartLevel(), std::numeric_limits<int>::max());
    EXPECT_EQ(online::BaaSSaveBridgeSettings::LinkPromptIntervalLevel(), std::numeric_limits<int>::max());
    EXPECT_FALSE(online::BaaSSaveBridgeSettings::BridgePlatformSettings().has_value());
    record().set_level(80);
    EXPECT_FALSE(adapter.IsAuthStartPointReached());
    EXPECT_FALSE(adapter.IsLinkPromptPointReached(0));
    // Adding an interval of the largest int to a last prompt at 2 would overflow, and a sum
    // wrapped to a negative number would make the prompt look due.
    EXPECT_FALSE(adapter.IsLinkPromptPointReached(2)) << "no overflow past the largest interval";
    // The adapter returns the general content type; the cast checks that an empty reward is still
    // the concrete kind and not null.
    auto reward = std::dynamic_pointer_cast<online::LinkRewardContent>(adapter.GenerateLinkRewardContent());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->gems, 0);
}

TEST_F(GSAdapterTest, TheShippedLevelsGateTheAccountAndTheLinkPrompts) {
    ASSERT_NE(online::BaaSSaveBridgeSettings::Editable(), nullptr);
    struct Case {
        int level;
        int lastPrompt;
        bool prompt;
    };
    // Prompts start at level 2 and then wait five levels: 6 after 2 is only four on, 7 after 2 is
    // five. A last prompt of 0 counts as none so far, or level 2 would have to wait until 5.
    const std::vector<Case> cases = {{2, 0, true}, {6, 2, false}, {7, 2, true}, {1, 0, false}, {1, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " after " + std::to_string(c.lastPrompt));
        record().set_level(c.level);
        EXPECT_EQ(adapter.IsLinkPromptPointReached(c.lastPrompt), c.prompt);
        EXPECT_EQ(adapter.IsAuthStartPointReached(), c.level >= 2);
    }
    auto reward = std::dynamic_pointer_cast<online::LinkRewardContent>(adapter.GenerateLinkRewardContent());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->gems, 5);
}

TEST_F(GSAdapterTest, ANegativeGemRewardInTheSettingsReadsAsNoGemsAndIsLogged) {
    auto* settings = online::BaaSSaveBridgeSettings::Editable();
    ASSERT_NE(settings, nullptr);
    const auto shipped = settings->rewardContent;
    settings->rewardContent = R"({"gems": -40})";
    record().set_diamond(30);
    auto reward = adapter.GenerateLinkRewardContent();
    // The text is put back before the first check that can end the test, so a failure cannot leave
    // the negative reward to later tests.
    settings->rewardContent = shipped;
    auto gems = std::dynamic_pointer_cast<online::LinkRewardContent>(reward);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->gems, 0);
    ExpectLogContains("-40 gems");
    // Granting -40 would turn 30 gems into -10; the reward was read as 0, so the grant changes
    // nothing.
    adapter.GrantLinkRewardContentDirectly(reward);
    EXPECT_EQ(record().diamond(), 30) << "a link reward never takes gems";
}

TEST_F(GSAdapterTest, CrossPlatformLinksFollowThisInstallationsPlatform) {
    struct Case {
        engine::RuntimePlatform current;
        const char* other;
        online::SignMode mode;
        bool linkable;
    };
    // Both the target and the sign-in mode count. From an iPhone to "gp", Apple is accepted and
    // Facebook is not, while Facebook with no target is accepted on Android alone.
    const std::vector<Case> cases = {
        {engine::RuntimePlatform::Android, "", online::SignMode::Facebook, true},
        {engine::RuntimePlatform::Android, "ios", online::SignMode::Facebook, false},
        {engine::RuntimePlatform::Android, "gp", online::SignMode::Google, true},
        {engine::RuntimePlatform::IPhonePlayer, "gp", online::SignMode::Apple, true},
        {engine::RuntimePlatform::IPhonePlayer, "gp", online::SignMode::Facebook, false},
        {engine::RuntimePlatform::IPhonePlayer, "", online::SignMode::Facebook, false},
    };
    const engine::RuntimePlatform kept = engine::Application::platform();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::RuntimePlatformName(c.current)) + " to '" + c.other + "'");
        engine::Application::set_platform(c.current);
        // A failed expectation does not stop the loop, so the platform is still put back
        // afterwards.
        EXPECT_EQ(adapter.CanLinkToPlatform(c.other, c.mode), c.linkable);
    }
    engine::Application::set_platform(kept);
}

TEST_F(GSAdapterTest, TheRewardIsGrantedIntoTheRecordAndOtherContentIsIgnored) {
    record().set_diamond(10);
    // The 10 is saved first, so a 15 in the state can come only from the grant.
    record().SaveState();
    auto reward = std::make_shared<online::LinkRewardContent>();
    reward->gems = 5;
    adapter.GrantLinkRewardContentDirectly(reward);
    // The plain base type is not a LinkRewardContent, so it adds nothing: 10 plus the one grant of
    // 5 stays 15.
    adapter.GrantLinkRewardContentDirectly(std::make_shared<online::ILinkRewardContent>());
    EXPECT_EQ(record().diamond(), 15);
    auto stored = record().GetState();
    EXPECT_EQ(stored.diamond, 15);
}

// The request ids are the configured version, an underscore and the function's name, so "v3" gives
// "v3_mp_delete_account".
TEST_F(GSAdapterTest, ThePrivacyRequestsCarryTheServersFunctionPrefixAndTheConfiguredGame) {
    online::BaasMPServerUtil::set_RPCVersion("v3");
    online::BaasMPServerUtil::set_GameName("HorseGame");
    auto deletion = adapter.PrivacyForgetMeDeleteAccountRpcRequest();
    ASSERT_NE(deletion, nullptr);
    EXPECT_EQ(deletion->RpcId, "v3_mp_delete_account");
    auto payload = json::ParseTree(deletion->PayloadJson.value_or(""));
    ASSERT_TRUE(payload.ok());
    EXPECT_EQ(payload.value().value("game_name", std::string()), "HorseGame");
    // Only the presence of the server name is checked, since this test does not set its value.
    EXPECT_TRUE(payload.value().contains("server_name"));
    const auto more = adapter.PrivacyForgetMeAdditionalRpcRequests();
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(more[0]->RpcId, "v3_collect_helpshift_forget_me_user");
    EXPECT_FALSE(more[0]->PayloadJson.has_value());
    // Both names are static, so they are cleared for the tests that follow.
    online::BaasMPServerUtil::set_RPCVersion("");
    online::BaasMPServerUtil::set_GameName("");
}

} // namespace
