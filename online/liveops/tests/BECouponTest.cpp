// Coupons on the map: granted once, kept before the map, refused when malformed, unknown or used,
// and never granted when their use could not be saved; the backend save that holds them.
#include "analytics/MirraFlurry.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BESaveData.h"
#include "online/liveops/GameTopRewardManager.h"
#include "testing/money/MoneyJournalDB.h"

#include "runtime/engine/io/File.h"

#include "runtime/engine/app/SystemInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace {

using online::BESaveData;
using online::GameTopRewardManager;
using Result = GameTopRewardManager::CouponResult;

// Listed in the unexpired group below, so this key can be claimed once in each test.
constexpr const char* kKey = "SPRING-2027-GEMS";

// Puts every test on the map with one claimable coupon group and one expired group, and records
// each couponCheck event as "result:key:source" in checks_.
class BECouponTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        online::BERawData data;
        online::BECouponGroupData group;
        group.groupId = "spring";
        group.coupons = {kKey, "OTHER-KEY-1"};
        // One claim pays both grants, 40 gems and 25 coins, which are the amounts the tests add to
        // their starting values.
        group.grants = {game::BEGrantData{"Gem", 40, {}, {}, {}}, game::BEGrantData{"Coin", 25, {}, {}, {}}};
        online::BECouponGroupData expired;
        expired.groupId = "old";
        expired.coupons = {"OLD-KEY-2019"};
        // An end already past: OLD-KEY-2019 is listed and still has to be refused. The spring
        // group sets no end and stays claimable.
        expired.endTime = 1000;
        data.couponGroups = {group, expired};
        online::BEEventControl::Instance()->ApplyRawData({online::RawDataSourceType::Remote, data});
        GameTopRewardManager::set_HasEnterMainScene(true);
        analytics::MirraFlurry::set_EventListener([this](const std::string& name, const auto& parameters) {
            if (name == "couponCheck") {
                // Both at() and any_cast throw when a parameter is missing or is not a
                // std::string, so a change to the event's shape does not go unnoticed.
                checks_.push_back(std::any_cast<std::string>(parameters.at("couponResult")) + ":" +
                                  std::any_cast<std::string>(parameters.at("couponKey")) + ":" +
                                  std::any_cast<std::string>(parameters.at("couponSource")));
            }
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is removed first; an event sent later would
        // write to a destroyed checks_.
        analytics::MirraFlurry::set_EventListener(nullptr);
        GoodsWorldTest::TearDown();
    }

    Result Show(const std::string& key = kKey) { return GameTopRewardManager::Instance()->ShowCoupon(key, "deepLink"); }
    // The used coupons as the next start reads them.
    std::vector<std::string> SavedCoupons() {
        // Reads the backend save's file and not the object in memory. No file means no coupons,
        // while text that cannot be parsed gives a marker entry, so that a check for an empty list
        // fails on a damaged file.
        auto text = engine::File::ReadAllText(BESaveData::FilePath());
        if (!text) {
            return {};
        }
        auto read = json::FromJson<online::BESaveRecord>(*text);
        return read.ok() ? read.value().usedCoupons : std::vector<std::string>{"<unreadable>"};
    }
    // Goes through the stored record, so a reward that exists only in memory does not count.
    int Gems() { return Reloaded().diamond; }
    // The coupons the stored game record holds as used.
    std::vector<std::string> RecordCoupons() {
        const auto& strings = Reloaded().stringKeyValueDic;
        // The list is JSON text inside one string value of the record; a missing key means that no
        // coupon was used yet.
        const std::string* text = strings.get(GameTopRewardManager::kUsedCouponsKey);
        if (text == nullptr) {
            return {};
        }
        auto read = json::FromJson<std::vector<std::string>>(*text);
        return read.ok() ? read.value() : std::vector<std::string>{"<unreadable>"};
    }

    std::vector<std::string> checks_;
};

TEST_F(BECouponTest, ACouponIsGrantedOnceAndThenReportedUsed) {
    const int gems = Gems();
    const int coins = Reloaded().coinNum;
    EXPECT_EQ(Show(), Result::Success);
    EXPECT_EQ(Gems(), gems + 40);
    EXPECT_EQ(Reloaded().coinNum, coins + 25);
    EXPECT_EQ(RecordCoupons(), std::vector<std::string>{kKey}) << "marked used in the reward's record";
    // A coupon that arrives while another one's popup is on screen is ignored, so the popup has to
    // go before the second try can answer Used.
    CloseAllPopups();
    EXPECT_EQ(Show(), Result::Used);
    EXPECT_EQ(Gems(), gems + 40) << "nothing more";
    // The analytics event carries the code by its ends only.
    const std::string shown = engine::SystemInfo::MaskSecret(kKey);
    EXPECT_EQ(checks_,
              (std::vector<std::string>{"success:" + shown + ":deepLink", "used:" + shown + ":deepLink"}));
    EXPECT_FALSE(LogContains(kKey)) << "the key is masked in every log line";
}

// The mark and the reward are one commit: a full disk stores neither and the check answers failed;
// killed after any commit, the next start has both or neither.
TEST_F(BECouponTest, AFailedCommitGrantsNothingAndAllowsOneLaterClaim) {
    const int gems = Gems();
    {
        moneytest::MoneyJournalDB journal(*db);
        journal.set_diskFull(true);
        // The record borrows the journal, which wraps the real database and ends with this block.
        // The real database is therefore put back before the closing brace, or the record would
        // keep a dangling pointer.
        record()._gameDB = inject::NonOwning<fw::IGameDB>(&journal);
        EXPECT_EQ(Show(), Result::Failed);
        record()._gameDB = inject::NonOwning<fw::IGameDB>(db.get());
    }
    EXPECT_EQ(Gems(), gems) << "no reward without the coupon stored as used";
    EXPECT_EQ(record().diamond(), gems) << "and none in memory";
    EXPECT_TRUE(RecordCoupons().empty());
    // The failure tip counts as showing too; left open, it would turn the retry into Ignored.
    CloseAllPopups();

    EXPECT_EQ(Show(), Result::Success);
    CloseAllPopups();
    EXPECT_EQ(Show(), Result::Used);
    EXPECT_EQ(Gems(), gems + 40) << "granted exactly once";
    EXPECT_EQ(RecordCoupons(), std::vector<std::string>{kKey});
}

TEST_F(BECouponTest, AKilledCouponCheckStoresTheMarkWithTheRewardOrLeavesTheCouponOpen) {
    // With kill 0 no commit is stored: no mark, gems unchanged, and the later claim adds 40. With
    // kill 1 the first commit is stored: mark and 40 gems are both there, and the later claim
    // answers Used. Either way the round ends at gems + 40.
    for (int kill = 0; kill <= 1; ++kill) {
        SCOPED_TRACE("killed after commit " + std::to_string(kill));
        const int gems = Gems();
        // The first round ends with its key used, so the second round needs a fresh one from the
        // same group.
        const std::string key = kill == 0 ? kKey : "OTHER-KEY-1";
        {
            moneytest::MoneyJournalDB journal(*db);
            journal.set_killAfterSaves(kill);
            record()._gameDB = inject::NonOwning<fw::IGameDB>(&journal);
            // The result is not looked at, because only what reached the database counts after a
            // kill.
            Show(key);
            record()._gameDB = inject::NonOwning<fw::IGameDB>(db.get());
        }
        CloseAllPopups();
        const std::vector<std::string> marks = RecordCoupons();
        const bool marked = std::find(marks.begin(), marks.end(), key) != marks.end();
        // If the mark and the reward were separate commits, the kill after the first would leave
        // one without the other, and this check or the next would fail.
        EXPECT_EQ(marked, kill >= 1);
        EXPECT_EQ(Gems(), marked ? gems + 40 : gems);
        // The next start: a coupon whose reward was not stored can still be claimed, once.
        record().Load();
        EXPECT_EQ(Show(key), marked ? Result::Used : Result::Success);
        CloseAllPopups();
        EXPECT_EQ(Gems(), gems + 40);
    }
}

TEST_F(BECouponTest, ACouponInTheBackendSavesListCountsAsUsed) {
    const int gems = Gems();
    // Marks the coupon in the backend save only. The game record does not list it, so the answer
    // Used shows that either list is enough on its own.
    BESaveData::Instance().MarkCouponUsed(kKey);
    EXPECT_EQ(Show(), Result::Used);
    EXPECT_EQ(Gems(), gems);
    BESaveData::Instance().UnmarkCouponUsed(kKey);
}

TEST_F(BECouponTest, ACouponBeforeTheMapIsKeptAndShownByTheMapStartUp) {
    GameTopRewardManager::set_HasEnterMainScene(false);
    const int gems = Gems();
    EXPECT_EQ(Show(), Result::Stored);
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(checks_.empty()) << "nothing is checked before the map";
    GameTopRewardManager::set_HasEnterMainScene(true);
    // Same outcome as a direct claim on the map: the kept key goes through the check and pays its
    // 40 gems now.
    EXPECT_EQ(GameTopRewardManager::Instance()->ShowCachedCoupon(), Result::Success);
    EXPECT_EQ(Gems(), gems + 40);
    // The kept coupon is forgotten once shown, so a later map start does not try it again.
    EXPECT_FALSE(GameTopRewardManager::Instance()->PendingCouponData().has_value());
}

// The name becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits or underscores.
struct RefusedCase {
    const char* name;
    const char* key;
};

class CouponRefusedTest : public BECouponTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(CouponRefusedTest, IsInvalidAndGrantsNothing) {
    const int gems = Gems();
    EXPECT_EQ(Show(GetParam().key), Result::Invalid);
    EXPECT_EQ(Gems(), gems);
    // This is the backend save's file; a refused key must not be written there as used.
    EXPECT_TRUE(SavedCoupons().empty());
    // An assert and not an expect, because the next line reads the first element.
    ASSERT_EQ(checks_.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the masked key out of the comparison.
    EXPECT_EQ(checks_[0].rfind("invalid:", 0), 0u);
}

// Unknown is well formed but in no group, Expired is in a group that has ended, and the other
// three are malformed by length or characters. All of them get the same answer, Invalid.
INSTANTIATE_TEST_SUITE_P(Keys, CouponRefusedTest,
                         ::testing::Values(RefusedCase{"Unknown", "NOT-A-COUPON"}, RefusedCase{"Expired", "OLD-KEY-2019"},
                                           RefusedCase{"TooShort", "ab"}, RefusedCase{"BadChars", "SPRING'; DROP"},
                                           RefusedCase{"TooLong", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}),
                         [](const auto& info) { return std::string(info.param.name); });

class BESaveDataTest : public hftest::EngineFixture {};

struct BadSaveCase {
    const char* name;
    const char* text;
};

class BESaveResetTest : public BESaveDataTest, public ::testing::WithParamInterface<BadSaveCase> {};

// A cloud copy that cannot be read must change neither the save in memory nor its file. The mark
// is saved first so that there is a file to lose.
TEST_P(BESaveResetTest, AnUnreadableCloudCopyKeepsTheUsedCoupons) {
    BESaveData& save = BESaveData::Instance();
    save.MarkCouponUsed("KEEP-ME-1");
    ASSERT_TRUE(save.Save());
    EXPECT_FALSE(BESaveData::ResetFromJson(GetParam().text));
    EXPECT_TRUE(BESaveData::Instance().IsCouponUsed("KEEP-ME-1"));
    // The restart drops the save in memory, so the check after it reads the file. The instance is
    // fetched again because the earlier reference belongs to the world that ended.
    RestartEngine();
    EXPECT_TRUE(BESaveData::Instance().IsCouponUsed("KEEP-ME-1")) << "the next start still has it";
}

// The texts fail at different points: cut-off JSON, valid JSON with an array on top, an object
// whose field has the wrong type, and no text at all.
INSTANTIATE_TEST_SUITE_P(Texts, BESaveResetTest,
                         ::testing::Values(BadSaveCase{"NotJson", "{\"usedCoupons\": ["},
                                           BadSaveCase{"NotAnObject", "[\"KEEP-ME-1\"]"},
                                           BadSaveCase{"WrongKind", "{\"usedCoupons\": 5}"},
                                           BadSaveCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BESaveDataTest, AReadableCloudCopyReplacesTheSaveAndReportsTheSave) {
    int saves = 0;
    BESaveData::set_OnSaveAction([&] { ++saves; });
    BESaveData::Instance().MarkCouponUsed("LOCAL-ONLY");
    EXPECT_TRUE(BESaveData::ResetFromJson(R"({"usedCoupons": ["CLOUD-KEY1"], "switchedOffEvents": [7]})"));
    // The one save counted is the reset's own; marking LOCAL-ONLY before it reports none.
    EXPECT_EQ(saves, 1);
    RestartEngine();
    const BESaveData& save = BESaveData::Instance();
    EXPECT_TRUE(save.IsCouponUsed("CLOUD-KEY1"));
    // The cloud copy replaces the local list and is not merged with it, so a mark made only here
    // is gone.
    EXPECT_FALSE(save.IsCouponUsed("LOCAL-ONLY"));
    EXPECT_TRUE(save.IsEventSwitchedOff(7));
    // Compares the exact text, which fixes the field names, their order and the compact form of
    // the save.
    EXPECT_EQ(save.Json(), R"({"usedCoupons":["CLOUD-KEY1"],"switchedOffEvents":[7]})");
}

TEST_F(BESaveDataTest, AnUnreadableFileIsKeptAsideAndTheGameStartsEmpty) {
    // The broken file is in place before this test first asks for the save, which is when it gets
    // read.
    ASSERT_TRUE(engine::File::WriteAllText(BESaveData::FilePath(), "{broken"));
    EXPECT_TRUE(BESaveData::Instance().Record().usedCoupons.empty());
    // The unreadable text stays available under another name, so a later save of the empty record
    // does not destroy it.
    EXPECT_TRUE(engine::File::Exists(BESaveData::FilePath() + ".bad"));
}

} // namespace
