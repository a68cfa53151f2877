/*
 * Exercises the event config and state models on top of the EventTest fixture, which supplies the
 * config rows, the injected objects and access to the stored records and log. The tests cover
 * prize order, the answers for unknown ids, the single conclusion of an event and the log texts.
 */
#include "framework/services/events/tests/EventTestSupport.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class EventModelsTest : public EventTest {};

// Joins the values without a separator, so the expected strings are clear only while each value
// has one digit.
std::string Values(const std::vector<EventPrizeData>& prizes) {
    std::string text;
    for (const auto& prize : prizes) {
        text += std::to_string(prize.value);
    }
    return text;
}

TEST_F(EventModelsTest, PrizeListsAreSortedInPlaceForLaterReaders) {
    const std::string prizes = R"([{"prize":{"type":1,"key":"a","value":1},"value":1},)"
                               R"({"prize":{"type":1,"key":"b","value":1},"value":5},)"
                               R"({"prize":{"type":1,"key":"c","value":1},"value":3}])";
    Event("e1", -1, 1, R"(,"rankPrizes":)" + prizes + R"(,"progressionPrizes":)" + prizes);
    auto model = Get<EventConfigModel>();
    // The same input order 1, 5, 3 has to come out descending for progression prizes and ascending
    // for rank prizes.
    EXPECT_EQ(Values(model->GetProgressionPrizes("e1")), "531");
    EXPECT_EQ(Values(model->GetRankPrizes("e1")), "135");
    // Read after both getters, to show that the order is kept in the model's own rows and not just
    // in the lists the getters return.
    const auto copy = model->GetAllConfigs().front();
    EXPECT_EQ(Values(copy.progressionPrizes), "531");
    EXPECT_EQ(Values(copy.rankPrizes), "135");
}

TEST_F(EventModelsTest, UnknownIdsAnswerEmptyValues) {
    Event("e1", -1, 1, R"(,"levels":["l1"])");
    auto config = Get<EventConfigModel>();
    auto state = Get<EventStateModel>();
    EXPECT_TRUE(config->EventExists("e1"));
    EXPECT_FALSE(config->EventExists("nope"));
    EXPECT_EQ(config->GetName("nope"), "");
    EXPECT_TRUE(config->GetLevels("nope").empty());
    EXPECT_TRUE(config->GetAssets("nope").empty());
    EXPECT_TRUE(config->GetRankPrizes("nope").empty());
    EXPECT_EQ(config->GetEventEndDate("nope"), base::DateTime::MinValue);
    EXPECT_FALSE(state->GetEvent("nope"));
    EXPECT_EQ(state->GetEventScore("nope"), 0);
    EXPECT_EQ(state->GetPlayerBucket("nope"), 0);
    EXPECT_TRUE(state->IsConcluded("nope"));
}

TEST_F(EventModelsTest, AnEventIsConcludedOnceAndLeavesTheOpenList) {
    auto state = Get<EventStateModel>();
    EventStateData row;
    row.id = "e1";
    row.bucket = 2;
    ASSERT_TRUE(state->SaveEvent(row));
    ASSERT_EQ(state->GetUnConcludedEvents().size(), 1u);
    // Counts dispatches over the three calls below: the first concludes e1, the second finds it
    // concluded and the third finds no record, so one signal is expected.
    int signals = 0;
    Get<EventConcludedSignal>()->AddListener([&](const std::string& id) {
        EXPECT_EQ(id, "e1");
        ++signals;
    });
    state->SetConcluded("e1");
    state->SetConcluded("e1");
    state->SetConcluded("e9");
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(state->GetUnConcludedEvents().empty());
    EXPECT_TRUE(state->IsConcluded("e1"));
    ExpectLogContains("Event is already concluded : e1");
    ExpectLogContains("Cannot find an event with the specified id : e9");
    // Looks at the stored record, so the conclusion must have been written and not merely kept in
    // memory.
    EXPECT_NE(StoredEvent("e1").find("\"isConcluded\":true"), std::string::npos);
}

TEST_F(EventModelsTest, TheLogTextsListEveryField) {
    // Members left unset have to appear with their defaults, so a field dropped from the text
    // fails the comparison.
    EventStateData row;
    row.id = "e1";
    row.score = 3;
    row.playerName = "Ann";
    EXPECT_EQ(row.ToLogString(),
              "[EventSharedData: Id=e1, Score=3, ProgressionIndex=0, PlayerName=Ann, Bucket=0, IsConcluded=False");
    EventPrizeData prize;
    prize.value = 2;
    EXPECT_EQ(prize.ToString(), "[EventPrizeData: ItemId=[GameElementData: Type=Item, Key=, Value = 0], Value=2]");
}

} // namespace
} // namespace fw::testdata
