/*
 * Checks the team records, the model that holds and saves the player's team state, and their JSON
 * form. Model tests make a change and then compare what the model reports with the text Stored
 * returns, so memory and storage are checked apart. Record tests work on plain values and look for
 * changes that leak from a copy into the team.
 */
#include "framework/net/TeamData.h"
#include "framework/net/TeamStateModel.h"
#include "framework/net/tests/TeamTestSupport.h"
#include "runtime/json/JsonMapper.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class TeamRecordsTest : public TeamTest {};

TEST_F(TeamRecordsTest, AShippedEmptyRowOrAnEmptyIdMeansNoTeam) {
    auto model = Get<TeamStateModel>();
    EXPECT_FALSE(model->PlayerHasATeam()) << "the shipped row has no data";
    EXPECT_FALSE(model->GetTeamId().has_value());

    TeamStateData state;
    state.teamInfo.id = "";
    model->SetState(state);
    EXPECT_FALSE(model->PlayerHasATeam()) << "an empty id is no team either";

    state.teamInfo.id = "t42";
    model->SetState(state);
    EXPECT_TRUE(model->PlayerHasATeam());
}

TEST_F(TeamRecordsTest, SetScoreOnlyRaisesAndSavesOnlyThen) {
    // The starting score is 7, so 5 is lower and 7 is equal: both keep 7 and leave the stored text
    // alone, while 9 is stored.
    OwnTeam("t42", "DE", 7);
    auto model = Get<TeamStateModel>();
    const std::string before = Stored("teamState");
    struct Case {
        int score;
        int kept;
    };
    for (const Case c : {Case{5, 7}, Case{7, 7}}) {
        model->SetScore(c.score);
        EXPECT_EQ(model->GetScore(), c.kept) << c.score;
        EXPECT_EQ(Stored("teamState"), before) << "nothing written for " << c.score;
    }
    model->SetScore(9);
    const auto stored = json::FromJson<TeamStateData>(Stored("teamState"));
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored.value().score, 9);
    EXPECT_EQ(stored.value().teamInfo.id.value_or(""), "t42") << "the rest of the row stays";
}

TEST_F(TeamRecordsTest, SetStateSavesThenAnnouncesAndTheNextStartReadsIt) {
    int fired = 0;
    std::string storedWhenFired;
    // The listener copies the stored text at the moment it runs, which shows the order of saving
    // and announcing. No frames are stepped, so it has to run inside SetState.
    Get<TeamStateUpdatedSignal>()->AddListener([&] {
        ++fired;
        storedWhenFired = Stored("teamState");
    });
    TeamStateData state;
    state.teamInfo = TeamInfo("t9", "Hoofbeats", 3, std::string("FR"));
    state.playerName = "Ann";
    Get<TeamStateModel>()->SetState(state);
    EXPECT_EQ(fired, 1);
    EXPECT_NE(storedWhenFired.find("Hoofbeats"), std::string::npos) << "saved before the signal";

    // A new binding makes the next Get build a new model, which has to take this state from the
    // stored row.
    binder.Unbind<TeamStateModel>();
    binder.Bind<TeamStateModel>().ToSingleton();
    auto reloaded = Get<TeamStateModel>();
    EXPECT_EQ(reloaded->GetTeamId().value_or(""), "t9");
    EXPECT_EQ(reloaded->GetTeamCountry().value_or(""), "FR");
    EXPECT_EQ(reloaded->GetTeamName(), "Hoofbeats");
    EXPECT_EQ(reloaded->GetPlayerName(), "Ann");
}

TEST_F(TeamRecordsTest, GetStateIsTheLiveRecordWrittenByTheNextSave) {
    OwnTeam("t42");
    auto model = Get<TeamStateModel>();
    // SetPlayerName writes the whole record, so the image set here through the reference is stored
    // along with the name.
    model->GetState().playerImage = "pic-1";
    model->SetPlayerName("Bea");
    EXPECT_NE(Stored("teamState").find("pic-1"), std::string::npos);
    EXPECT_NE(Stored("teamState").find("Bea"), std::string::npos);
}

TEST_F(TeamRecordsTest, MedalsReadOnlyExactIdsAndWholeNumbers) {
    struct Case {
        const char* id;
        const char* value;
        int medals;
    };
    // Ids are compared with case, and a value that is not wholly a number counts as 0: 3.5 is not
    // cut down to 3.
    for (const Case c : {Case{"silver", "3", 3}, Case{"silver", "3.5", 0}, Case{"silver", "", 0},
                         Case{"Silver", "3", 0}, Case{"silver", "x", 0}}) {
        TeamData team;
        team.properties.push_back({c.id, PropertyType::Int, c.value});
        EXPECT_EQ(team.GetMedals(TeamMedalType::silver), c.medals) << c.id << "=" << c.value;
    }
    TeamData none;
    EXPECT_EQ(none.GetMedals(TeamMedalType::gold), 0);
}

TEST_F(TeamRecordsTest, PropertyLookupAndCloneNeverChangeTheTeam) {
    TeamData team("t1", TeamInfo("t1", "Riders", 2, std::nullopt), 2, 100, 0,
                  std::vector<GenericPropertyData>{{"gold", PropertyType::Int, "1"}});
    // Looking up an absent id must not add it: the list still has one entry and bronze still
    // counts 0.
    GenericPropertyData missing = team.GetProperty("bronze");
    missing.value = "5";
    EXPECT_EQ(team.GetMedals(TeamMedalType::bronze), 0);
    EXPECT_EQ(team.properties.size(), 1u);

    // The copy owns its nested info and property list, so gold stays 1 in the team after it
    // becomes 9 in the copy.
    TeamData copy = team.Clone();
    copy.teamInfo.name = "Renamed";
    copy.properties[0].value = "9";
    EXPECT_EQ(team.teamInfo.name, "Riders");
    EXPECT_EQ(team.GetMedals(TeamMedalType::gold), 1);
    EXPECT_EQ(copy.score, 100);
}

TEST_F(TeamRecordsTest, TheWireFormatUsesTheFieldNames) {
    const auto read = json::FromJson<TeamData>(
        R"({"id":"t5","teamInfo":{"id":"t5","name":"Mane","fansCount":4,"countryId":"IT","assets":[]},)"
        R"("fansCount":4,"score":80,"rankChange":-2,"properties":[{"id":"gold","type":3,"value":"2"}]})");
    ASSERT_TRUE(read.ok()) << read.error().ToString();
    EXPECT_EQ(read.value().teamInfo.countryId.value_or(""), "IT");
    EXPECT_EQ(read.value().rankChange, -2);
    EXPECT_EQ(read.value().GetMedals(TeamMedalType::gold), 2);
    const std::string text = TeamStateData{}.ToLogString();
    // Position 0 pins the field order too: teamInfo comes first in the text, and id first inside
    // it.
    EXPECT_EQ(text.find("{\"teamInfo\":{\"id\":"), 0u) << text;
    EXPECT_NE(text.find("\"playerImage\""), std::string::npos);
}

} // namespace
} // namespace fw::testdata
