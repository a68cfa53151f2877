// The photo stage's submission: the cost is checked before anything is uploaded and charged only
// after the server accepted the entry; a refused entry (an expired contest, code 100) leads back to
// the map once its popup closed; a failed or faulted write keeps the stage, charges nothing and
// gives touch back. Checked on the stored wallet, as the next start reads it.
#include "game/core/GameRecordStateModel.h"
#include "game/dress/CPSubmitControl.h"
#include "game/dress/MapFashionContestItemView.h"
#include "game/dress/MapFashionContestPopup.h"
#include "online/contest/game/MPContestNotificationData.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "game/dress/tests/FCContestSupport.h"
#include "online/client/NakamaRpcInfo.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPContestBridge.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <stdexcept>
#include <string>

namespace fctest {
namespace {

// Expired and NetworkFailure both report RpcError. They differ in that Expired carries a server
// response with code 100 and NetworkFailure carries no response. Faulted gives no result at all,
// just a task that ends in an exception.
enum class SubmitAnswer { Success, Expired, NetworkFailure, Faulted };

// Plays the server with tasks that are already finished. Submission is replaced at the protected
// write, so the base class's handling around it still runs as in the game.
class ScriptedSubmitBridge : public online::MPContestBridge {
public:
    SubmitAnswer answer = SubmitAnswer::Success;
    // Counts attempts, refused and faulted ones included, since it rises before the answer is
    // chosen. Zero therefore proves that nothing was sent.
    int writes = 0;
    // Stays null until a test sets it, which stands for a server without contest data.
    std::shared_ptr<online::ContestMenuData> menu;
    std::int64_t nextSeconds = 0;
    int menuRequests = 0;

    async::Task<std::shared_ptr<online::ContestMenuData>> RequestOpenContestDataAsync() override {
        ++menuRequests;
        return async::Task<std::shared_ptr<online::ContestMenuData>>::FromResult(menu);
    }
    async::Task<std::int64_t> RequestNextContestTimeAsync() override {
        return async::Task<std::int64_t>::FromResult(nextSeconds);
    }

protected:
    async::Task<std::shared_ptr<online::MultiplayerWriteResultData>> WriteContestWorkToServer(
        const online::MPContestSubmitData&) override {
        using Result = std::shared_ptr<online::MultiplayerWriteResultData>;
        ++writes;
        if (answer == SubmitAnswer::Faulted) {
            // The exception travels inside the task instead of being thrown by the call, so it
            // reaches the code that waits for the result.
            return async::Task<Result>::FromException(std::make_exception_ptr(std::runtime_error("socket closed")));
        }
        auto result = std::make_shared<online::MultiplayerWriteResultData>();
        if (answer == SubmitAnswer::Success) {
            result->Status = online::MultiplayerWriteResultStatus::Success;
        } else {
            result->Status = online::MultiplayerWriteResultStatus::RpcError;
        }
        // Completed means the call itself went through, and the refusal lies in the payload. Code
        // 100 is the one GetErrorInfo turns into the expired text.
        if (answer == SubmitAnswer::Expired) {
            auto info = std::make_shared<online::NakamaRpcInfo>();
            info->set_Status(online::ResultStatus::Completed);
            online::RpcResponsePayload payload;
            payload.Code = static_cast<online::ServerGrpcStatusCode>(100);
            result->rpcResponse = std::make_shared<online::RpcResponse>(info, payload);
        }
        return async::Task<Result>::FromResult(result);
    }
};

// Runs the photo stage in the fixture's world against the scripted bridge. Leaving for the map and
// opening the gem store are counted instead of carried out.
class FCContestSubmitTest : public FCContestWorldTest {
protected:
    void SetUp() override {
        // The base world comes first, and the scripted bridge is then put in place of whatever
        // contest bridge it uses. A new one for each test starts with zero counts and the Success
        // answer.
        FCContestWorldTest::SetUp();
        bridge_ = std::make_shared<ScriptedSubmitBridge>();
        online::BaaSMPBridge::Instance()->set_ContestBridge(bridge_);
    }

    // Makes a photo stage that is ready to submit. The selected contest goes into the cache before
    // the control exists, and one frame lets the control start before its submit data is filled by
    // hand.
    game::CPSubmitControl& Stage(bool premium) {
        online::FashionContestItemData contest;
        contest.id = premium ? "premium-7" : "normal-3";
        contest.metadata = premium ? R"({"contest_type":"premium"})" : "{}";
        contest.end_date = "2099-01-01T00:00:00Z";
        online::BaaSMPBridge::Instance()->ContestCache().selectContestData = contest;
        auto* object = engine::GameObject::Create("CPSubmit");
        auto* control = object->AddComponent<game::CPSubmitControl>();
        control->OnLeaveToMap = [this] { ++leftToMap_; };
        control->OnOpenGemStore = [this] { ++gemStoreOpened_; };
        StepFrames(1);
        // The pictures of a taken photo.
        control->m_SubmitData.texturePhoto = engine::Texture2D::Create(4, 4);
        control->m_SubmitData.textureLeaderboard = engine::Texture2D::Create(4, 4);
        control->m_SubmitData.textureGirl = engine::Texture2D::Create(4, 4);
        control->m_SubmitData.textureHorse = engine::Texture2D::Create(4, 4);
        control->m_SubmitData.roleData = R"({"girl":{"dress":[]},"horse":{"dress":[]}})";
        control->m_SubmitData.contestData = contest;
        // Called last, once the pictures, the role data and the contest it prepares for writing
        // are in place.
        control->m_SubmitData.InitWriteData();
        control_ = control;
        return *control;
    }
    // Three seconds of frames let the whole submission play out, so callers can check the end
    // state straight away.
    void Finish(game::CPSubmitControl& control) {
        control.GoSubmit();
        StepSeconds(3.0f);
    }
    game::GameRecordStateModel& Record() { return *binder().GetInstance<game::GameRecordStateModel>(); }
    // Starts the game again before reading, so the count comes from the store and not from memory.
    // Call it last in a test, since objects made before the restart shouldn't be relied on after
    // it.
    int StoredEnergy() {
        StartAgain();
        return module().saveData()->votingData->EnergyCount;
    }

    std::shared_ptr<ScriptedSubmitBridge> bridge_;
    engine::Ref<game::CPSubmitControl> control_;
    int leftToMap_ = 0;
    int gemStoreOpened_ = 0;
};

// Also checks that the contest is marked as played in the cache, which the contest list uses for
// its order.
TEST_F(FCContestSubmitTest, AnAcceptedNormalEntryTakesOneBlueEnergyAfterTheWriteAndReturnsToTheMap) {
    game::CPSubmitControl& control = Stage(false);
    Finish(control);
    EXPECT_EQ(bridge_->writes, 1);
    EXPECT_FALSE(control.InSubmit());
    EXPECT_EQ(leftToMap_, 1);
    EXPECT_TRUE(control.LastErrorText().empty());
    EXPECT_TRUE(online::BaaSMPBridge::Instance()->ContestCache().GetPlayedStatus("normal-3"));
    EXPECT_EQ(StoredEnergy(), kFCBlueEnergyDefault - 1);
}

TEST_F(FCContestSubmitTest, APremiumEntryNeedsTenGems) {
    struct Case {
        int gems;
        int writes;
        int gemsAfter;
    };
    // 9 gems stop the entry before the upload and stay untouched, while 10 are just enough and
    // leave 0.
    for (const Case c : {Case{9, 0, 9}, Case{10, 1, 0}}) {
        SCOPED_TRACE(c.gems);
        // The bridge and the counter live through both rounds, so they are reset to count one
        // round at a time.
        bridge_->writes = 0;
        leftToMap_ = 0;
        Record().set_diamond(c.gems);
        game::CPSubmitControl& control = Stage(true);
        Finish(control);
        EXPECT_EQ(bridge_->writes, c.writes) << "nothing is uploaded without the gems";
        EXPECT_EQ(Record().diamond(), c.gemsAfter);
        // An accepted write leads to the map once and a missing write not at all, so the number of
        // writes serves as the expected count.
        EXPECT_EQ(leftToMap_, c.writes);
        // This counter is deliberately not reset: the 9-gem round raises it to 1, and it must
        // still be 1 after the 10-gem round.
        EXPECT_EQ(gemStoreOpened_, 1) << "the gems store opens only for the short wallet";
        // The finished stage is removed, and a frame is stepped for the removal, so it can't react
        // to the next round's gems.
        engine::Object::Destroy(control.gameObject());
        StepFrames(1);
    }
    EXPECT_EQ(StoredEnergy(), kFCBlueEnergyDefault) << "a premium entry takes no blue energy";
}

TEST_F(FCContestSubmitTest, GemsBoughtOnThePhotoStageTurnThePremiumPriceFromRedToWhite) {
    Record().set_diamond(9);
    game::CPSubmitControl& control = Stage(true);
    auto* price = engine::GameObject::Create("Price", control.transform())->AddComponent<engine::Text>();
    control.m_ButtonSubmitDiamondText = engine::Ref<engine::Text>(price);
    // The text was attached after the stage had started, so the gem count is set again to have the
    // stage colour it.
    Record().set_diamond(9);
    EXPECT_EQ(price->color(), engine::Color::red()) << "9 gems: short of the price";
    Record().set_diamond(25);  // bought in the store
    EXPECT_EQ(price->color(), engine::Color::white());
}

// The three failures differ in what the player reads and in where closing the popup leads. An
// expired contest can't be tried again, so it alone goes back to the map.
TEST_F(FCContestSubmitTest, FailedWritesChargeNothingAndSayWhy) {
    struct Case {
        SubmitAnswer answer;
        std::string text;
        int leftToMap;
    };
    const Case cases[] = {
        {SubmitAnswer::Expired, "The contest has expired. Go back and enjoy other open contests!", 1},
        {SubmitAnswer::NetworkFailure, "Failed to connect server", 0},
        // A faulted write task still ends the wait: the stage does not stay frozen.
        {SubmitAnswer::Faulted, "Failed to connect server", 0},
    };
    for (const Case& c : cases) {
        // Two cases share one text, so the answer's number is added to tell them apart in a
        // failure message.
        SCOPED_TRACE(c.text + " " + std::to_string(static_cast<int>(c.answer)));
        bridge_->answer = c.answer;
        leftToMap_ = 0;
        game::CPSubmitControl& control = Stage(false);
        Finish(control);
        EXPECT_FALSE(control.InSubmit()) << "the busy state ends";
        EXPECT_FALSE(control.InConsume());
        EXPECT_EQ(control.LastErrorText(), c.text);
        game::ComPopupBase* popup = control.ErrorPopup();
        ASSERT_NE(popup, nullptr) << "the player is told";
        // Checked before the popup is closed. Leaving at once would take the message away before
        // the player could read it, even for the expired contest.
        EXPECT_EQ(leftToMap_, 0) << "the stage waits for the popup";
        {
            engine::Transform* content = popup->transform()->Find("Body/Content");
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(content->gameObject()->GetComponent<engine::Text>()->text(), c.text);
            // Skipping the closing animation means a single frame is enough for what follows the
            // popup.
            popup->CloseWithoutAnimation();
        }
        StepFrames(1);
        EXPECT_EQ(leftToMap_, c.leftToMap);
        // The energy is compared in memory after each failure and once more from the store at the
        // end, so a charge that is saved but not shown would also be noticed.
        EXPECT_EQ(online::BaaSMPBridge::Instance()->CurrEnergyCount(), kFCBlueEnergyDefault);
        engine::Object::Destroy(control.gameObject());
        StepFrames(1);
    }
    EXPECT_EQ(StoredEnergy(), kFCBlueEnergyDefault);
}

// The energy is emptied before the stage is made, and the check has to stop the entry ahead of the
// write, not merely refuse it afterwards.
TEST_F(FCContestSubmitTest, WithoutBlueEnergyNothingIsUploaded) {
    module().saveData()->votingData->EnergyCount = 0;
    game::CPSubmitControl& control = Stage(false);
    Finish(control);
    EXPECT_EQ(bridge_->writes, 0);
    EXPECT_EQ(leftToMap_, 0);
}

// The return value tells whether the stage used up the press. False hands it on to the scene, true
// keeps it here.
TEST_F(FCContestSubmitTest, BackOnThePhotoStageClosesAnOpenPhotoViewFirst) {
    game::CPSubmitControl& control = Stage(false);
    auto* shot = engine::GameObject::Create("ShotView", control.transform());
    control.m_ShotRoot = shot;
    shot->SetActive(false);
    EXPECT_FALSE(control.OnBackButtonPress()) << "no photo view: the scene goes back to dressing";
    shot->SetActive(true);
    // The flag is set by hand in place of the pop-in animation. The press is still used up, so the
    // scene doesn't leave, but the view stays open until the flag is cleared.
    control.m_InShowScreenShot = true;
    EXPECT_TRUE(control.OnBackButtonPress());
    EXPECT_TRUE(shot->activeSelf()) << "nothing happens while the view pops in";
    control.m_InShowScreenShot = false;
    EXPECT_TRUE(control.OnBackButtonPress());
    EXPECT_FALSE(shot->activeSelf());
}

// Reuses the scripted bridge and the wallet helpers of the submit fixture for the contest list.
class FCContestListTest : public FCContestSubmitTest {
protected:
    // The popup's children are wired before the first frame is stepped, so they are there when the
    // request is answered. m_NextTimeRoot is not set here, so tests of the countdown build their
    // own popup.
    game::MapFashionContestPopup& OpenList() {
        auto* root = engine::GameObject::Create("MapFashionContestPopup");
        auto* popup = root->AddComponent<game::MapFashionContestPopup>();
        popup->m_EmptyTip = engine::GameObject::Create("EmptyTip", root->transform());
        popup->m_EmptyTip->SetActive(false);
        popup->m_ContestRoot = engine::GameObject::Create("ContestRoot", root->transform())->transform();
        popup->m_PlayedRoot = engine::GameObject::Create("PlayedRoot", root->transform())->transform();
        // Ten frames leave time for the menu request to be answered and the rows to be built.
        StepFrames(10);
        return *popup;
    }
    // A normal contest gets empty metadata here, because a missing contest type counts as normal.
    static online::FashionContestItemData ListContest(std::string id, bool premium) {
        online::FashionContestItemData item;
        item.id = std::move(id);
        item.metadata = premium ? R"({"contest_type":"premium"})" : "{}";
        item.end_date = "2099-01-01T00:00:00Z";
        return item;
    }
};

// The bridge's menu is still null. The request must nevertheless end, or the popup would keep
// waiting and its tip would not appear.
TEST_F(FCContestListTest, WithoutContestDataTheListShowsItsEmptyTip) {
    game::MapFashionContestPopup& popup = OpenList();
    EXPECT_EQ(bridge_->menuRequests, 1);
    EXPECT_TRUE(popup.EmptyTipShown());
    EXPECT_TRUE(popup.Rows().empty());
    EXPECT_FALSE(popup.InRequestMenuData());
}

TEST_F(FCContestListTest, RowsUnplayedFirstAndAnEntryChecksItsCost) {
    bridge_->menu = std::make_shared<online::ContestMenuData>();
    // The server's order puts the premium contest first and the played one in the middle, so the
    // expected rows can't come about without sorting.
    bridge_->menu->contestList = {ListContest("premium", true), ListContest("played", false),
                                  ListContest("normal", false)};
    bridge_->menu->playedDict = {{"played", true}};
    game::MapFashionContestPopup& popup = OpenList();
    std::vector<std::string> rows;
    for (const auto& row : popup.Rows()) {
        rows.push_back(row->itemData.id);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"normal", "premium", "played"}));
    EXPECT_FALSE(popup.EmptyTipShown());
    EXPECT_TRUE(online::MPContestNotificationData::Load().has_value()) << "kept for the reminders";

    // Entering is refused on the gem count alone and leaves no selected contest behind. With 10
    // gems the contest is selected, but the gems stay, because the charge belongs to the accepted
    // submission.
    Record().set_diamond(9);
    popup.EnterContest(ListContest("premium", true));
    EXPECT_FALSE(online::BaaSMPBridge::Instance()->ContestCache().selectContestData.has_value())
        << "9 gems do not enter a premium contest";
    Record().set_diamond(10);
    popup.EnterContest(ListContest("premium", true));
    ASSERT_TRUE(online::BaaSMPBridge::Instance()->ContestCache().selectContestData.has_value());
    EXPECT_EQ(online::BaaSMPBridge::Instance()->ContestCache().selectContestData->id, "premium");
    EXPECT_EQ(Record().diamond(), 10) << "nothing is charged before the entry is accepted";
}

TEST_F(FCContestListTest, ARowWhoseContestEndsWhileShownGoesWithinASecondAndTheListIsAskedAgain) {
    bridge_->menu = std::make_shared<online::ContestMenuData>();
    online::FashionContestItemData soon = ListContest("soon", false);
    // The end lies 100 seconds ahead, far enough that the row can't run out while the list opens.
    soon.end_date = base::DateTime::UtcNow().AddSeconds(100).ToString("o");
    bridge_->menu->contestList = {soon, ListContest("played", false)};
    bridge_->menu->playedDict = {{"played", true}};
    game::MapFashionContestPopup& popup = OpenList();
    ASSERT_EQ(popup.Rows().size(), 2u);
    // A Ref can be tested after its object is destroyed, which the check below needs because the
    // row may be gone by then.
    engine::Ref<game::MapFashionContestItemView> row = popup.Rows()[0];
    ASSERT_EQ(row->itemData.id, "soon");
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(bridge_->menuRequests, 1);

    // Moving the contest clock by 200 seconds puts it about 100 seconds past the end without
    // waiting. The following 1.1 seconds of frames cover one refresh of the rows' countdown.
    Record().set_timeOffset(200);  // the contest clock passes the end
    StepSeconds(1.1f);
    EXPECT_TRUE(!row || !row->gameObject()->activeSelf()) << "the ended contest's row is gone";
    // With "soon" ended, the one open contest left has been played, and that is what makes the
    // popup ask a second time.
    EXPECT_EQ(bridge_->menuRequests, 2) << "every open contest played: the list is asked again";
    // Gives the second answer time to become rows. The answer still contains "soon", so the popup
    // has to drop it by the clock.
    StepFrames(2);
    std::vector<std::string> shown;
    for (const auto& left : popup.Rows()) {
        // Rows may be destroyed or just hidden, so both are skipped and what the player sees is
        // compared.
        if (left && left->gameObject()->activeSelf()) {
            shown.push_back(left->itemData.id);
        }
    }
    EXPECT_EQ(shown, std::vector<std::string>{"played"});
}

TEST_F(FCContestListTest, EveryContestPlayedShowsTheNextContestCountdown) {
    bridge_->menu = std::make_shared<online::ContestMenuData>();
    bridge_->menu->contestList = {ListContest("played", false)};
    bridge_->menu->playedDict = {{"played", true}};
    // 26 hours is 93600 seconds, or 1 day and 2 hours.
    bridge_->nextSeconds = 26 * 3600;
    auto* root = engine::GameObject::Create("MapFashionContestPopup");
    auto* popup = root->AddComponent<game::MapFashionContestPopup>();
    popup->m_EmptyTip = engine::GameObject::Create("EmptyTip", root->transform());
    popup->m_NextTimeRoot = engine::GameObject::Create("NextTime", root->transform());
    popup->m_NextTimeRoot->SetActive(false);
    popup->m_TextNextTime =
        engine::GameObject::Create("Text", popup->m_NextTimeRoot->transform())->AddComponent<engine::Text>();
    StepFrames(10);
    EXPECT_TRUE(popup->m_NextTimeRoot->activeSelf());
    // Just the day is compared, since the frames stepped so far may already have taken the time
    // below a full 2 hours, turning "1d 2h" into "1d 1h".
    EXPECT_EQ(popup->m_TextNextTime->text().substr(0, 3), "1d ");
    EXPECT_FALSE(popup->EmptyTipShown());
}

// The number of seconds comes from the server and can be too large to add to a date. It must then
// still give a countdown, while a negative one means there is nothing to wait for.
TEST_F(FCContestListTest, ANextContestAnswerAtOrPastTheCalendarStillCountsDown) {
    struct Case {
        const char* what;
        std::int64_t seconds;
        bool countdown;
    };
    const Case cases[] = {
        {"the largest 64-bit count", std::numeric_limits<std::int64_t>::max(), true},
        {"past the calendar", 400000LL * 365 * 86400, true},
        {"negative-huge", std::numeric_limits<std::int64_t>::min(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bridge_->menu = std::make_shared<online::ContestMenuData>();
        bridge_->menu->contestList = {ListContest("played", false)};
        bridge_->menu->playedDict = {{"played", true}};
        bridge_->nextSeconds = c.seconds;
        auto* root = engine::GameObject::Create("MapFashionContestPopup");
        auto* popup = root->AddComponent<game::MapFashionContestPopup>();
        popup->m_EmptyTip = engine::GameObject::Create("EmptyTip", root->transform());
        popup->m_NextTimeRoot = engine::GameObject::Create("NextTime", root->transform());
        popup->m_NextTimeRoot->SetActive(false);
        popup->m_TextNextTime = engine::GameObject::Create("Text", popup->m_NextTimeRoot->transform())
                                    ->AddComponent<engine::Text>();
        StepFrames(10);
        // Runs past one second so the countdown's refresh is covered too, not just its first text.
        StepSeconds(1.1f);
        EXPECT_EQ(popup->m_NextTimeRoot->activeSelf(), c.countdown);
        if (c.countdown) {
            EXPECT_FALSE(popup->m_TextNextTime->text().empty()) << "the countdown names its time";
            // The day form is expected, since a wait this long must not fall back to hours,
            // minutes and seconds.
            EXPECT_NE(popup->m_TextNextTime->text().find("d "), std::string::npos);
            EXPECT_FALSE(popup->EmptyTipShown());
        } else {
            EXPECT_TRUE(popup->EmptyTipShown()) << "nothing to count down: the empty tip";
        }
        // Removes this round's popup so that it can't take part in the next round's requests.
        engine::Object::Destroy(root);
        StepFrames(1);
    }
}

} // namespace
} // namespace fctest

namespace fctest {

// No gem bar exists in this world, so the charge and its saving can't depend on one being there to
// show the change.
TEST_F(FCContestSubmitTest, AnAcceptedPremiumEntryWithoutAGemBarIsStoredWithItsGemsTakenAtOnce) {
    Record().set_diamond(25);
    // Stores the 25 gems first. If the charge stayed in memory, the restart would bring back 25
    // instead of 25 - 10 = 15.
    Record().SaveState();
    game::CPSubmitControl& control = Stage(true);
    Finish(control);
    ASSERT_EQ(bridge_->writes, 1);
    EXPECT_EQ(leftToMap_, 1);
    StartAgain(); // killed after the entry: the next start reads the file
    EXPECT_EQ(Record().diamond(), 15) << "the accepted entry's gems are in the stored record";
}

} // namespace fctest
