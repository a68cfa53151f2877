// The performance tuner's start on stepped frames and the loading-time recordings over the tuner
// stand-in: groups, events, scene annotations and the warnings of stops that find nothing running.
#include "platform/services/GoogleAptDebugData.h"
#include "platform/services/GoogleAptManager.h"
#include "runtime/sdk/PerformanceTunerSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tunertest {

using platform::GoogleAptManager;
using Code = sdk::PerformanceTunerSdk::ErrorCode;
using Calls = std::vector<std::string>;

class PerformanceTunerTest : public hftest::EngineFixture {
protected:
    static GoogleAptManager& Manager() { return *GoogleAptManager::Instance(); }
    static sdk::PerformanceTunerSdk& Tuner() { return sdk::PerformanceTunerSdk::Current(); }
    // The frame step is what performs the start, as Initialize alone reaches no tuner call. A
    // failed ASSERT_TRUE leaves this helper only, so the calling test would still run on.
    void StartTuner() {
        Manager().Initialize(nullptr);
        StepFrames(1);
        ASSERT_TRUE(Manager().IsInitialized());
    }
};

TEST_F(PerformanceTunerTest, TheTunerStartsAtTheEndOfTheFrameAndASecondCallWaitsForTheFirst) {
    struct Case {
        Code start;
        Calls tunerCalls;
        std::vector<bool> answers;
    };
    // Two Initialize calls are made in each case. With Ok, one Start answers both with true; with
    // Error, the first call gets false, the waiting one causes a second Start, and that fails as
    // well.
    const Case cases[] = {
        {Code::Ok, {"Start"}, {true, true}},
        // The waiting call runs the whole start again after a failure.
        {Code::Error, {"Start", "Start"}, {false, false}},
    };
    for (const Case& c : cases) {
        // Each case needs a manager that has not started, because a started one answers at once
        // and calls no Start.
        RestartEngine();
        Tuner().SetStartResult(c.start);
        std::vector<bool> answers;
        Manager().Initialize([&](bool ok) { answers.push_back(ok); });
        Manager().Initialize([&](bool ok) { answers.push_back(ok); });
        EXPECT_TRUE(Tuner().Calls().empty()) << "nothing before the end of the frame";
        // Three frames leave room for the second start of the failing case, which can't begin
        // before the first has failed.
        StepFrames(3);
        EXPECT_EQ(Tuner().Calls(), c.tunerCalls);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(Manager().IsInitialized(), c.start == Code::Ok);
    }
    std::vector<bool> later;
    // The last case left the manager unstarted after its failures, so this start is a real one and
    // needs a frame. The call after it gets its answer with no further step.
    Tuner().SetStartResult(Code::Ok);
    Manager().Initialize([&](bool ok) { later.push_back(ok); });
    StepFrames(1);
    Manager().Initialize([&](bool ok) { later.push_back(ok); });
    EXPECT_EQ(later, (std::vector<bool>{true, true})) << "after a success the answer comes at once";
    ExpectLogContains("[MW GoogleApt]<Info> GoogleAptManager->Initialize: already started, frame:");
}

TEST_F(PerformanceTunerTest, SceneNamesMapToTheirAnnotationIgnoringCaseAndUnknownOnesToInvalid) {
    StartTuner();
    const std::pair<const char*, const char*> cases[] = {
        {"mainscene", "StartRecordingLoadingTime(2,6)"},
        {"MainScene", "StartRecordingLoadingTime(2,6)"},
        {"DressageDu", "StartRecordingLoadingTime(2,19)"},
        {"Nowhere", "StartRecordingLoadingTime(2,0)"},
    };
    for (const auto& [name, call] : cases) {
        Manager().StartRecordingSceneLoading(name);
        const Calls& calls = Tuner().Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.back(), call) << name << ": the event takes the cold start's details and the scene";
        // Finding the text at position 0 makes this a prefix test, so the remaining arguments of
        // the group call stay open. The group comes just before its event, hence the last call but
        // one.
        EXPECT_EQ(calls[calls.size() - 2].rfind("StartLoadingGroup(5,", 0), 0u) << "the scene group is inter-level";
        // Stopped inside the loop so that the next scene starts with no group or event left from
        // this one.
        Manager().StopRecordingSceneLoading();
    }
    EXPECT_TRUE(Tuner().RunningEvents().empty());
    EXPECT_FALSE(Manager().Recorder()->HasRunningGroup());
}

TEST_F(PerformanceTunerTest, ASceneGroupReplacesTheGameplayGroupWhoseStopThenWarnsAndStillEnds) {
    StartTuner();
    Manager().StartRecordingGameplayLoading();
    Manager().StartRecordingGameplayLoading();
    ExpectLogContains("GoogleAptLoadingTimeRecorder->StartLoadingGameplay: ALREADY started, skip");
    Manager().StartRecordingSceneLoading("Dress");
    // The gameplay group is already gone here, so its stop logs a warning, yet it must still end
    // the gameplay event and drop the handles. Otherwise two events would run below instead of
    // one.
    Manager().StopRecordingGameplayLoading();
    ExpectLogContains(", NOT started, skip");
    EXPECT_FALSE(Manager().Recorder()->HasGameplayHandles()) << "a group not started counts as stopped";
    EXPECT_EQ(Tuner().RunningEvents().size(), 1u) << "only the scene's event still runs";
    // With the handles dropped by the previous stop, this one takes the other branch and logs
    // "ALREADY stopped".
    Manager().StopRecordingGameplayLoading();
    ExpectLogContains("GoogleAptLoadingTimeRecorder->StopLoadingGameplay: ALREADY stopped, skip");
    Manager().StopRecordingSceneLoading();
    EXPECT_TRUE(Tuner().RunningEvents().empty());
}

TEST_F(PerformanceTunerTest, RecordingsBeforeTheStartDoNothingAndAFailedTunerAnswersWithErrors) {
    Manager().StartRecordingGameplayLoading();
    Manager().StopRecordingSceneLoading();
    EXPECT_TRUE(Tuner().Calls().empty());

    // Unlike the calls above, the recordings below come after a start that was tried and failed,
    // so they get as far as the log with an error as their result.
    Tuner().SetStartResult(Code::Error);
    Manager().Initialize(nullptr);
    StepFrames(1);
    Manager().StartRecordingGameplayLoading();
    Manager().StopRecordingGameplayLoading();
    ExpectLogContains("StartLoadingEvent: event: Invalid, start result: 0(NotInitialized)");
    ExpectLogContains("StopLoadingEvent: event: 0(NotInitialized), NOT started, skip");
    EXPECT_FALSE(Manager().Recorder()->HasGameplayHandles()) << "stops of what never started count as done";
}

TEST_F(PerformanceTunerTest, TheLocalEndpointSwitchReplacesLocalhostAndUploadsAreLogged) {
    // Set before the start, because the address is expected to be replaced as soon as the tuner
    // has started.
    platform::GoogleAptDebugData::Instance()->localEndpoint = true;
    StartTuner();
    EXPECT_EQ(Tuner().EndpointUrl(), "http://127.0.0.1:9000");
    ExpectLogContains("http://localhost:9000 -> http://127.0.0.1:9000");
    Tuner().RaiseTelemetryUploaded("loading-times-1");
    ExpectLogContains("Telemetry uploaded with request name: loading-times-1");
}

} // namespace tunertest
