// The competition's "C1" mission as the analytics facade records it: the started event with the
// level's energy spend (and the tutorial's own), completed for a podium place, failed for 4th or
// worse, abandoned when the visit is left before a result (and only then), the notebook missions'
// failed events in place of the "C1" result, the free-play mission of transactions and the
// record's current mission cleared with the visit.

#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/MirraFlurry.h"
#include "game/competition/tests/CompSceneSupport.h"
#include "game/core/MissionData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>

namespace compscenetest {

struct CompMissionEvent {
    std::string name;
    analytics::MirraFlurry::Parameters parameters;

    std::string Text(const std::string& key) const {
        auto it = parameters.find(key);
        if (it == parameters.end()) {
            return "<none>";
        }
        // The pointer form of any_cast returns null on a type mismatch where the other form would
        // throw, so the types can be tried in turn.
        if (const auto* text = std::any_cast<std::string>(&it->second)) {
            return *text;
        }
        if (const auto* number = std::any_cast<int>(&it->second)) {
            return std::to_string(*number);
        }
        return "<other>";
    }
};

namespace {

// References for a player total of about 1000-2000: the place is 1 + the number above it.
std::vector<int> CompMissionScoresForPlace(int place) {
    // For place 3 the list is 90000, 89999, 8, 7, 6, 5, 4, 3: two scores lie above the player's
    // total, so the place is 1 + 2 = 3. The values differ from each other, and none is near the
    // player's range, so the exact total of the run does not matter. Places 1 to 8 work.
    std::vector<int> scores;
    for (int i = 0; i < 8; ++i) {
        scores.push_back(i < place - 1 ? 90000 - i : 10 - i);
    }
    return scores;
}

} // namespace

class CompMissionEventTest : public CompSceneWorldTest {
protected:
    void SetUp() override {
        CompSceneWorldTest::SetUp();
        // The listener is static and captures this fixture, so TearDown must take it away before
        // the fixture is destroyed; a later event would otherwise write into a dead object.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                // rfind with position 0 matches at the beginning of the name only, so this keeps
                // events whose name starts with "mission" and drops the other analytics traffic.
                if (name.rfind("mission", 0) == 0) {
                    events_.push_back({name, parameters});
                }
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        CompSceneWorldTest::TearDown();
    }

    // Returns copies in the order in which the events were sent. Tests rely on that order when
    // they compare the names as a sequence.
    std::vector<CompMissionEvent> EventsOf(const std::string& missionId) const {
        std::vector<CompMissionEvent> found;
        for (const CompMissionEvent& e : events_) {
            if (e.Text("missionID") == missionId) {
                found.push_back(e);
            }
        }
        return found;
    }
    std::vector<std::string> NamesOf(const std::string& missionId) const {
        std::vector<std::string> names;
        for (const CompMissionEvent& e : EventsOf(missionId)) {
            names.push_back(e.name);
        }
        return names;
    }

    // Level 2 chosen and played to the finish at once.
    void CompMissionRunLevel2(game::CompetitionSceneManager& scene) {
        ChooseLevel(2);
        // In a helper this assertion leaves the helper but not the calling test. The callers
        // therefore assert the ranking afterwards, which catches a run that never got to its
        // finish.
        ASSERT_TRUE(StepUntilPlay());
        // Ends the run at once. The place then depends on the reference scores that the test set
        // before it started the scene.
        scene.DoComplete();
        StepFrames(10);
    }

    // A notebook mission with a started competition task of level 2 asking for the medal.
    void CompMissionNotebookTask(const std::string& id, int medal) {
        // The id serves as the analytics name as well, so the events of this mission can be picked
        // out with the same text.
        game::MissionData mission;
        mission.id = id;
        mission.ddnaName = id;
        game::TaskData task;
        task.missionType = game::MissionType::Competition;
        task.competitionLevel = 2;
        task.competitionMedal = medal;
        // The task is marked as already reported as started, which makes it a running mission that
        // can be told of a failure.
        task.ddnaStartedSent = true;
        mission.taskList.push_back(task);
        record().missionDatas().push_back(mission);
    }

    std::vector<CompMissionEvent> events_;
};

// The `ending` is the name of the single event expected after "missionStarted" for that place.
struct CompMissionEndingCase {
    int place;
    const char* ending;
};

class CompMissionEndingTest : public CompMissionEventTest,
                              public testing::WithParamInterface<CompMissionEndingCase> {};

TEST_P(CompMissionEndingTest, TheRunsPlaceSendsItsC1EventWithTheLevelAndSpend) {
    const CompMissionEndingCase c = GetParam();
    SetReferenceScores(CompMissionScoresForPlace(c.place));
    game::CompetitionSceneManager& scene = StartScene(10);
    EXPECT_EQ(game::GameDDNATransactionData::freePlayMissionId(), "C1");
    EXPECT_EQ(game::GameDDNATransactionData::freePlayMissionName(), "Take part in a competition");
    CompMissionRunLevel2(scene);
    // The place is asserted before the events are looked at, so that wrong reference scores are
    // not mistaken for a wrong event.
    ASSERT_EQ(data_->CurLevelRanking, c.place);

    const std::vector<CompMissionEvent> sent = EventsOf("C1");
    // The whole sequence is compared, so an extra, missing or swapped event fails. This also
    // protects the sent[0] and sent[1] reads that follow.
    ASSERT_EQ(NamesOf("C1"), (std::vector<std::string>{"missionStarted", c.ending}));
    EXPECT_EQ(sent[0].Text("missionName"), "Take part in a competition");
    EXPECT_EQ(sent[0].Text("competitionLevel"), "2");
    EXPECT_EQ(sent[0].Text("energySpend"), "6") << "level 2's energy cost";
    EXPECT_EQ(sent[1].Text("competitionLevel"), "2");
    // The spend belongs to the start alone. Sent again with the result, it would count the 6
    // energy twice.
    EXPECT_EQ(sent[1].Text("energySpend"), "<none>");

    // Leaving after the result sends no abandon, and the visit's mission leaves with it.
    record().set_curMission(game::MissionData{});
    record().set_curTask(game::TaskData{});
    // Clear() is the same call that sends the abandon in the test of a run left early; here the
    // result is already out, so the count stays at 2.
    scene.Clear();
    EXPECT_EQ(NamesOf("C1").size(), 2u);
    engine::Object::Destroy(scene.gameObject());
    StepFrames(2);
    // The current mission and task were set by hand above, so finding them empty shows that
    // destroying the scene cleared them.
    EXPECT_FALSE(record().curMission().has_value());
    EXPECT_FALSE(record().curTask().has_value());
}

// Places 3 and 4 lie on either side of the podium's edge, 1 and 8 are the two ends of the field.
INSTANTIATE_TEST_SUITE_P(CompMissionPlaces, CompMissionEndingTest,
                         testing::Values(CompMissionEndingCase{1, "missionCompleted"},
                                         CompMissionEndingCase{3, "missionCompleted"},
                                         CompMissionEndingCase{4, "missionFailed"},
                                         CompMissionEndingCase{8, "missionFailed"}),
                         [](const testing::TestParamInfo<CompMissionEndingCase>& info) {
                             // Gives readable test names such as "Place4".
                             return "Place" + std::to_string(info.param.place);
                         });

TEST_F(CompMissionEventTest, LeavingFromTheLevelSelectionSendsNoMission) {
    game::CompetitionSceneManager& scene = StartScene(10);
    // No level was chosen, so no mission was started and there is nothing to abandon.
    scene.Clear();
    EXPECT_TRUE(NamesOf("C1").empty());
}

TEST_F(CompMissionEventTest, LeavingARunBeforeItsResultAbandonsIt) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(2);
    ASSERT_TRUE(StepUntilPlay());
    // The run has begun but DoComplete() was not called, so there is no result yet and leaving
    // counts as abandoning.
    scene.Clear();
    ASSERT_EQ(NamesOf("C1"), (std::vector<std::string>{"missionStarted", "missionAbandoned"}));
    EXPECT_EQ(EventsOf("C1")[1].Text("competitionLevel"), "2");
}

TEST_F(CompMissionEventTest, TheTutorialChargesAndReportsItsStartOnceAndEndsCompleted) {
    // The scene is started with 3 here, not 10 as in the other tests, and goes into the tutorial:
    // its level is picked and charged during the set-up, without ChooseLevel.
    game::CompetitionSceneManager& scene = StartScene(3);
    std::vector<CompMissionEvent> sent = EventsOf("C1");
    ASSERT_EQ(sent.size(), 1u) << "the set-up's own start, with the charge";
    EXPECT_EQ(sent[0].name, "missionStarted");
    EXPECT_EQ(sent[0].Text("competitionLevel"), "1");
    EXPECT_EQ(sent[0].Text("energySpend"), "5");

    scene.OnLoadingFinished();
    ASSERT_TRUE(StepUntilPlay());
    // The second start comes from the run itself. The first was sent with the charge in the
    // set-up, so two starts and one ending are the expected sequence here.
    EXPECT_EQ(NamesOf("C1"), (std::vector<std::string>{"missionStarted", "missionStarted"}));
    scene.DoComplete();
    StepFrames(10);
    EXPECT_EQ(data_->CurLevelRanking, 3);
    EXPECT_EQ(NamesOf("C1"), (std::vector<std::string>{"missionStarted", "missionStarted", "missionCompleted"}));
}

// For example, place 2 with medal 1 wanted is a miss, while the same place with medal 3 wanted is
// good enough.
struct CompMissionNotebookCase {
    int place;
    int medal;
    bool notebookFails;
};

class CompMissionNotebookTest : public CompMissionEventTest,
                                public testing::WithParamInterface<CompMissionNotebookCase> {};

TEST_P(CompMissionNotebookTest, AStartedNotebookMissionHearsOfAMissInPlaceOfTheC1Result) {
    const CompMissionNotebookCase c = GetParam();
    // The mission has to be in the record before the run ends, because the result is matched
    // against the missions found there.
    CompMissionNotebookTask("N40", c.medal);
    SetReferenceScores(CompMissionScoresForPlace(c.place));
    game::CompetitionSceneManager& scene = StartScene(10);
    CompMissionRunLevel2(scene);
    ASSERT_EQ(data_->CurLevelRanking, c.place);
    // This holds in the cases where the notebook mission does not fail too: its matching task is
    // enough to keep the "C1" result from being sent.
    EXPECT_EQ(NamesOf("C1"), (std::vector<std::string>{"missionStarted"})) << "the notebook takes the result";
    const std::vector<std::string> notebook = NamesOf("N40");
    // Just the failed events are counted, so other events of the notebook mission do not disturb
    // the check.
    EXPECT_EQ(std::count(notebook.begin(), notebook.end(), "missionFailed"), c.notebookFails ? 1 : 0);
}

// Medal 0 accepts any place; a podium misses only a medal better than its place; no podium always misses.
INSTANTIATE_TEST_SUITE_P(CompMissionNotebook, CompMissionNotebookTest,
                         testing::Values(CompMissionNotebookCase{2, 1, true}, CompMissionNotebookCase{2, 3, false},
                                         CompMissionNotebookCase{2, 0, false},
                                         CompMissionNotebookCase{5, 3, true}));

} // namespace compscenetest
