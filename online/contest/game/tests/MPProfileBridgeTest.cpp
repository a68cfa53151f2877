// The contest players' public profiles against the local game server: the player's main record
// and wardrobe written readable by anyone and read back by another player, the local wardrobe for
// the player's own id, other players' records read defensively (a bad record skipped), and the
// player's own profile shown with the device's current values.

#include "online/contest/game/MPProfileBridge.h"
#include "game/core/LevelSaveData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/contest/game/FashioncontestNakamaData.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/contest/game/MPProfileAdapter.h"
#include "online/contest/game/tests/MPLeaderboardBridgeSupport.h"
#include "online/save/game/BaaSSaveAdapter.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mpleaderboardtest {
namespace {

class MPProfileBridgeTest : public ContestServerTest {
protected:
    // The base part comes first, because the game's models and save have to exist before they are
    // filled. The values set here are the device's current ones that the tests expect back, such
    // as level 7 and the name "Riley".
    void SetUp() override {
        ContestServerTest::SetUp();
        game::RoleData rider;
        rider.name = "Riley";
        game::RoleData horse;
        horse.name = "Comet";
        auto record = binder().GetInstance<game::GameRecordStateModel>();
        record->set_girl0(rider);
        record->set_horse0(horse);
        record->set_level(7);
        record->jumpSkill() = json::Tree{{"level", 3}, {"curXp", 40}, {"maxLv", 15}};
        // Read, change and write back: LevelSaveData is a copy, so the two counts reach the save
        // only through Write.
        game::LevelSaveData levels = game::LevelSaveData::Read(save().LevelSaveData());
        levels.CompetitionCount = 5;
        levels.CompleteCount = 2;
        levels.Write(save().LevelSaveData());
        // Stands in for the wardrobe on the device. The source is static, so TearDown has to
        // remove it or it would carry over into other tests.
        online::GameMPSupportAdapter::set_ClothesIdsSource([] {
            return std::vector<std::string>{"hat_1", "top_2"};
        });
    }
    void TearDown() override {
        online::GameMPSupportAdapter::set_ClothesIdsSource(nullptr);
        ContestServerTest::TearDown();
    }

    online::MPProfileBridge& Profiles() { return Bridge().ProfileBridge(); }

    // The object as the server keeps it for that reader (permissions applied); none when unreadable.
    std::optional<gameserver::local::StorageObject>
    StoredFor(const std::string& readerId, const std::string& ownerId, const std::string& key) {
        // Asks the server's store directly, past client and bridge, so a test sees what was really
        // kept. A private object and an absent one look alike here: both give an empty list.
        auto objects = server->Store().ReadObjects(readerId, {{"user_profile", key, ownerId, ""}});
        if (objects.empty()) {
            return std::nullopt;
        }
        return objects.front();
    }
};

TEST_F(MPProfileBridgeTest, TheOwnMainRecordAndWardrobeAreWrittenReadableByAnyone) {
    auto other = SignIn("contest-reader-device");
    // Returns nothing to wait for, so the test steps until the object can be read by the other
    // player.
    online::FCPlayerDataControl::UploadProfileRoleData();
    ASSERT_TRUE(StepUntil([&] {
        return StoredFor(other->UserId(), own->UserId(), "profile_main").has_value();
    })) << "another player reads the main record";
    const auto main = *StoredFor(other->UserId(), own->UserId(), "profile_main");
    // Anyone may read the object, but only its owner may write it.
    EXPECT_EQ(main.permissionRead, 2);
    EXPECT_EQ(main.permissionWrite, 1);
    auto read = json::FromJson<online::GameProfileMainData>(main.value);
    ASSERT_TRUE(read.ok()) << main.value;
    EXPECT_EQ(read.value().id, own->UserId());
    EXPECT_EQ(read.value().roleName, "Riley");
    EXPECT_EQ(read.value().horseName, "Comet");
    EXPECT_EQ(read.value().roleLevel, 7);
    // The two counts come from the level save, where CompetitionCount is 5 and CompleteCount is 2;
    // the latter becomes competitionWin.
    EXPECT_EQ(read.value().competitionCount, 5);
    EXPECT_EQ(read.value().competitionWin, 2);
    ASSERT_TRUE(read.value().jump);
    // Level and experience come from the JSON tree that SetUp put in the jump skill.
    EXPECT_EQ(read.value().jump->level, 3);
    EXPECT_EQ(read.value().jump->curXp, 40);

    EXPECT_TRUE(
        Await(Profiles().WriteWardrobeDataAsync(online::FashionContestWardrobeData{{"hat_1", "top_2"}})));
    const auto wardrobe = StoredFor(other->UserId(), own->UserId(), "profile_wardrobe");
    ASSERT_TRUE(wardrobe);
    EXPECT_EQ(wardrobe->permissionRead, 2);

    // The other player's view through the bridge.
    Manager().set_PreferredAuthInfo(other);
    // Session and user id are changed together. If the id still named the first player, the
    // request below would be answered from the local wardrobe and would not test the server's
    // copy.
    online::FCNakamaKey::set_UserID(other->UserId());
    auto ids = Await(Profiles().RequestWardrobeDataAsync(own->UserId()));
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, (std::vector<std::string>{"hat_1", "top_2"}));
    EXPECT_FALSE(Await(Profiles().RequestWardrobeDataAsync(SignIn("contest-bare-device")->UserId())))
        << "a player without a wardrobe object gives none";
}

TEST_F(MPProfileBridgeTest, TheOwnWardrobeIsTheLocalOneWithoutAskingTheServer) {
    // Both faults must still be pending after the loop: a request for the own wardrobe that went
    // to the server would use one up and come back empty.
    server->Faults().FailNext("POST /v2/storage", 400, 2);
    // An empty id counts as the player's own.
    for (const std::string& id : {std::string(), own->UserId()}) {
        auto ids = Await(Profiles().RequestWardrobeDataAsync(id));
        ASSERT_TRUE(ids) << "id '" << id << "'";
        EXPECT_EQ(*ids, (std::vector<std::string>{"hat_1", "top_2"}));
    }
    auto other = SignIn("contest-wardrobe-device");
    // The object does exist on the server, so the empty answer below can only come from the failed
    // read.
    WriteProfile(other, "profile_wardrobe", R"({"ids":["x"]})");
    EXPECT_FALSE(Await(Profiles().RequestWardrobeDataAsync(other->UserId()))) << "the failed read gives none";
}

TEST_F(MPProfileBridgeTest, AnotherPlayersBadRecordsAreSkippedAndTheRestIsRead) {
    struct Case {
        const char* name;
        std::string main;
        std::string work;
        std::string point;
        bool hasMain;
        bool hasWork;
        std::int64_t resultPoint;
    };
    // One record is spoilt at a time, so a case shows that the others survive it; the last case
    // spoils all three. The unknown field "extra" in the first case must do no harm.
    const Case cases[] = {
        {"all readable", R"({"roleName":"Ava","roleLevel":4,"extra":1})", R"({"workID":"w9"})",
         R"({"data":40})", true, true, 40},
        {"main of the wrong kinds", R"({"roleName":["Ava"]})", R"({"workID":"w9"})", R"({"data":40})", false,
         true, 40},
        {"work not JSON", R"({"roleName":"Ava"})", "w9", R"({"data":40})", true, false, 40},
        {"point not an integer", R"({"roleName":"Ava"})", R"({"workID":"w9"})", R"({"data":"forty"})", true,
         true, 0},
        {"main not an object", "[1,2]", "null", "{}", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        online::ServerStorageDatas datas;
        // Besides the three real records, the list carries an unknown key, an empty key and, after
        // the loop, a null entry; the reader has to step over them.
        for (const auto& [key, value] :
             std::vector<std::pair<std::string, std::string>>{{"profile_main", c.main},
                                                              {"profile_work", c.work},
                                                              {"leaderboard_achievement_point", c.point},
                                                              {"unknown_key", "{}"},
                                                              {"", "{}"}}) {
            datas.push_back(std::make_shared<online::NakamaStorageData>("user_profile", key, value));
        }
        datas.push_back(nullptr);
        auto profile = online::MPProfileAdapter::ReadProfileData(datas);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->mainData.has_value(), c.hasMain);
        EXPECT_EQ(profile->workData.has_value(), c.hasWork);
        // No likes record is in the list, yet the part is there with zeros, so callers can read it
        // without a check. The score behaves alike: an unreadable point gives 0 and not a missing
        // part.
        ASSERT_TRUE(profile->awesomeData);
        EXPECT_EQ(profile->awesomeData->total_contests, 0);
        ASSERT_TRUE(profile->leaderBoardData);
        EXPECT_EQ(profile->leaderBoardData->result_point, c.resultPoint);
        if (c.hasMain) {
            EXPECT_EQ(profile->mainData->roleName, "Ava");
        }
    }
}

TEST_F(MPProfileBridgeTest, TheOwnProfileShowsTheCurrentValuesAndAnotherPlayersIsLeftAsItIs) {
    online::MPPlayerProfileData ownSet;
    ownSet.userID = own->UserId();
    ownSet.mainData = online::GameProfileMainData{};
    ownSet.mainData->id = own->UserId();
    ownSet.mainData->roleName = "Old Name";
    ownSet.mainData->roleLevel = 1;
    // A copy that differs in its ids alone, so any difference after the two calls is owed to the
    // id.
    online::MPPlayerProfileData otherSet = ownSet;
    otherSet.userID = "someone-else";
    otherSet.mainData->id = "someone-else";

    online::MPProfileBridge::CoverOwnProfileData(ownSet);
    online::MPProfileBridge::CoverOwnProfileData(otherSet);
    EXPECT_EQ(ownSet.mainData->roleName, "Riley");
    EXPECT_EQ(ownSet.mainData->horseName, "Comet");
    EXPECT_EQ(ownSet.mainData->roleLevel, 7);
    EXPECT_EQ(ownSet.mainData->competitionCount, 5);
    // Name, horse, level and counts are replaced, but the id stays.
    EXPECT_EQ(ownSet.mainData->id, own->UserId());
    EXPECT_EQ(otherSet.mainData->roleName, "Old Name");
    EXPECT_FALSE(otherSet.leaderBoardData);
}

TEST_F(MPProfileBridgeTest, AnotherPlayersProfileIsReadWhatItsOwnerMadeReadable) {
    auto other = SignIn("contest-profile-owner");
    WriteProfile(other, "profile_main", R"({"id":"x","roleName":"Ava","roleLevel":9,"jump":{"level":2}})");
    WriteProfile(other, "profile_work", R"({"workID":"w7","workUrl":"players/ava/w7.jpg"})");
    WriteProfile(other, "profile_awesome", R"({"total_contests":2,"total_likes":7})");
    WriteProfile(other, "leaderboard_achievement_point", R"({"data":40})");

    // Asked by the signed-in player about somebody else, so only objects that the owner made
    // public can come back.
    auto profile = Await(Profiles().RequestProfileData(other->UserId()));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->userID, other->UserId());
    ASSERT_TRUE(profile->mainData && profile->workData && profile->awesomeData && profile->leaderBoardData);
    EXPECT_EQ(profile->mainData->roleName, "Ava");
    EXPECT_EQ(profile->mainData->jump->level, 2);
    EXPECT_EQ(profile->workData->workID, "w7");
    // 7 likes over 2 contests give 3, rounded down.
    EXPECT_EQ(profile->awesomeData->GetAwesome(), 3);
    EXPECT_EQ(profile->leaderBoardData->result_point, 40);
    // The next two requests fetch a single record each and must agree with the full profile.
    auto main = Await(Profiles().RequestProfileMainData(other->UserId()));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->roleLevel, 9);
    auto work = Await(Profiles().RequestProfileWorkData(other->UserId()));
    ASSERT_TRUE(work);
    EXPECT_EQ(work->workUrl, "players/ava/w7.jpg");

    // A record kept private, and a record that cannot be read, leave only the rest.
    WriteProfile(other, "profile_work", R"({"workID":"w8"})", 1);
    // The name is an object where a string belongs, which makes the main record unreadable. The
    // work record was rewritten as private just before, so the two parts go missing for different
    // reasons.
    WriteProfile(other, "profile_main", R"({"roleName":{"first":"Ava"}})");
    auto partial = Await(Profiles().RequestProfileData(other->UserId()));
    ASSERT_TRUE(partial);
    EXPECT_FALSE(partial->mainData);
    EXPECT_FALSE(partial->workData);
    // The score was left untouched and has to come through although two neighbours are gone.
    EXPECT_EQ(partial->leaderBoardData->result_point, 40);
    EXPECT_FALSE(Await(Profiles().RequestProfileMainData(other->UserId())))
        << "the unreadable record gives none";

    EXPECT_FALSE(Await(Profiles().RequestProfileData(SignIn("contest-no-profile")->UserId())))
        << "a player without any object has no profile";
    // The player still has a readable score, so only the failed request can explain the empty
    // answer.
    server->Faults().FailNext("POST /v2/storage", 400);
    EXPECT_FALSE(Await(Profiles().RequestProfileData(other->UserId()))) << "a failed read gives none";
}

TEST_F(MPProfileBridgeTest, TheLocalLikesAndScoreFollowTheServer) {
    WriteProfile(own, "profile_awesome", R"({"total_contests":2,"total_likes":7})");
    // The result tells whether the device's copy changed: true for the first values, false when
    // the server still has the same ones, and true again below, where only total_contests goes
    // from 2 to 3.
    EXPECT_TRUE(Await(Profiles().UpdateProfileAwesome())) << "nothing known on the device yet";
    EXPECT_FALSE(Await(Profiles().UpdateProfileAwesome())) << "unchanged on the server";
    WriteProfile(own, "profile_awesome", R"({"total_contests":3,"total_likes":7})");
    EXPECT_TRUE(Await(Profiles().UpdateProfileAwesome()));
    auto stored = json::FromJson<online::FashioncontestNakamaData>(
        engine::PlayerPrefs::GetString(online::FashioncontestNakamaData::kPrefKey));
    ASSERT_TRUE(stored.ok());
    // A reference into `stored`, which is assigned anew further down, so it must not be used after
    // that.
    const auto& awesome = stored.value().awesomeData;
    ASSERT_TRUE(awesome);
    EXPECT_EQ(awesome->total_contests, 3);
    EXPECT_EQ(awesome->total_likes, 7);

    WriteScore(own, "top_achievements", 55);
    AwaitVoid(Profiles().UpdateProfileLeaderboard());
    EXPECT_EQ(module().nakamaData().result_point, 55);
    stored = json::FromJson<online::FashioncontestNakamaData>(
        engine::PlayerPrefs::GetString(online::FashioncontestNakamaData::kPrefKey));
    EXPECT_EQ(stored.value().result_point, 55);

    // A failed list keeps the known score.
    server->Faults().FailNext("GET /v2/leaderboard/top_achievements/owner/*", 400);
    AwaitVoid(Profiles().UpdateProfileLeaderboard());
    EXPECT_EQ(module().nakamaData().result_point, 55);
}

TEST_F(MPProfileBridgeTest, TheRefreshWaitsForTheCloudSaveStartUpAndThenReadsBothValues) {
    // With an adapter set but no start-up run, the save manager stays short of Completed, which is
    // the state the refresh has to wait in.
    online::BaaSSaveManager::Instance()->set_Adapter(std::make_shared<online::BaaSSaveAdapter>());
    ASSERT_NE(online::BaaSSaveManager::Instance()->StartUpStatus(), online::StartUpStatus::Completed);
    online::MPProfileBridge::UpdateProfileData();
    // Gives a refresh that did not wait a few frames to show itself by reading too early.
    StepFrames(5);
    // Written only now: a refresh that had not waited would have read nothing.
    WriteProfile(own, "profile_awesome", R"({"total_contests":4,"total_likes":9})");
    WriteScore(own, "top_achievements", 70);
    // The values are on the server by now, and the writes above have been awaited too, so an empty
    // record here means the refresh is still waiting.
    EXPECT_FALSE(module().nakamaData().awesomeData);

    // Without an adapter there is no start-up left to wait for, so the refresh goes on. It also
    // leaves no save adapter behind for the next test.
    online::BaaSSaveManager::Instance()->set_Adapter(nullptr);
    // The likes and the score are two separate reads, so the test waits until both have arrived.
    EXPECT_TRUE(StepUntil([&] {
        return module().nakamaData().awesomeData && module().nakamaData().result_point == 70;
    })) << "both values are read once the start-up is over";
    const auto& awesome = module().nakamaData().awesomeData;
    ASSERT_TRUE(awesome);
    EXPECT_EQ(awesome->total_likes, 9);
}

TEST(MPProfileRecordsTest, AwesomeIsLikesPerContestAndCoverKeepsTheId) {
    // Without contests the result is 0 rather than a division by zero; with two contests, 7 / 2
    // gives 3.
    EXPECT_EQ(online::GameProfileAwesomeData(0, 9).GetAwesome(), 0);
    EXPECT_EQ(online::GameProfileAwesomeData(2, 7).GetAwesome(), 3);
    online::GameProfileMainData main;
    main.id = "me";
    // The cast gives nullptr the type of an interface pointer, as the call below does for a real
    // object. Covering with null must leave the record as it is.
    main.Cover(static_cast<const online::IProfileMainData*>(nullptr));
    online::GameProfileMainData update;
    update.id = "other";
    update.roleName = "New";
    update.competitionWin = 3;
    main.Cover(static_cast<const online::IProfileMainData*>(&update));
    // The update carries the id "other", but a cover takes over the values and never the identity.
    EXPECT_EQ(main.id, "me");
    EXPECT_EQ(main.roleName, "New");
    EXPECT_EQ(main.competitionWin, 3);
}

} // namespace
} // namespace mpleaderboardtest
