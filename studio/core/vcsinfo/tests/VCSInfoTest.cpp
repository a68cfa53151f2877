/*
 * Drives the displayer through its public methods and simulated clicks, and checks tap regions,
 * sequence matching, loading and the drawn box. The fixture points the streaming assets at a
 * temporary folder, where a test writes the record it needs or leaves it out. Time advances by
 * stepped frames, while the file read runs on a worker, so tests that look at the load's outcome
 * call WaitForLoad first. Drawn boxes are read back from GUIRecorder.
 */
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "studio/core/vcsinfo/MirraVCSInfoDisplayer.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace studio {
namespace {

using A = MirraVCSAnchor;

// Width and height differ, so code that mixed up the two axes would give wrong regions.
constexpr float kW = 1000;
constexpr float kH = 2000;

// Screen points in the middle of each region of the default bounds (y up).
engine::Vector2 At(A anchor) {
    const float x = GetAlignX(anchor) == MirraVCSAlignX::Left    ? 50
                    : GetAlignX(anchor) == MirraVCSAlignX::Right ? 950
                                                                 : 500;
    const float y = GetAlignY(anchor) == MirraVCSAlignY::Upper   ? 1950
                    : GetAlignY(anchor) == MirraVCSAlignY::Lower ? 50
                                                                 : 1000;
    return {x, y};
}

class VCSInfoTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(static_cast<int>(kW), static_cast<int>(kH), false);
        streaming = tempRoot() / "data" / "StreamingAssets";
        std::filesystem::create_directories(streaming);
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = streaming.string();
        engine::Application::Configure(paths);
    }
    void WriteInfo(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // displayer asks for it.
        std::ofstream(streaming / "mirra_vcsinfo.json") << text;
    }
    MirraVCSInfoDisplayer* Make() {
        auto* go = engine::GameObject::Create("VCSInfo");
        auto* displayer = go->AddComponent<MirraVCSInfoDisplayer>();
        // One frame lets Start run; until then HandleTap ignores taps.
        StepFrames(1);
        return displayer;
    }
    // Steps until the file read has settled (bounded real time: the read runs on the web worker).
    void WaitForLoad(MirraVCSInfoDisplayer* displayer) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // With no file the status stays Loading, so the logged failure is what ends the wait in
        // that case.
        while (displayer->Status() == LoadStatus::Loading && !LogContains("load vcs info FAILED") &&
               std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame, so that a record that has just loaded gets drawn.
        StepFrames(1);
    }
    // The pause comes before each tap, the first included, so it also separates this call from the
    // taps of an earlier one.
    void Taps(MirraVCSInfoDisplayer* displayer, std::initializer_list<A> anchors, float pause = 0.5f) {
        for (A a : anchors) {
            StepSeconds(pause);
            displayer->HandleTap(At(a));
        }
    }
    std::vector<engine::GUICall> Boxes() {
        std::vector<engine::GUICall> boxes;
        for (const auto& call : engine::GUIRecorder::Get().calls()) {
            if (call.control == "Box") {
                boxes.push_back(call);
            }
        }
        return boxes;
    }
    std::filesystem::path streaming;
};

TEST_F(VCSInfoTest, TapRegions) {
    const engine::Vector2 b{0.15f, 0.15f};
    struct Case {
        float x, y;
        A region;
    };
    // (150, 300) lies exactly on both edges, 0.15 of each side, and still counts as lower left.
    // (151, 1160) is just past the left band and 0.08 from the middle height, over the allowed
    // 0.075, so it is None; (574, 1140) is 0.074 and 0.07 off centre and still inside.
    const std::vector<Case> cases = {
        {500, 1000, A::MiddleCenter}, {500, 1990, A::UpperCenter}, {500, 10, A::LowerCenter},
        {10, 1000, A::MiddleLeft},    {990, 1000, A::MiddleRight}, {10, 10, A::LowerLeft},
        {990, 1990, A::UpperRight},   {150, 300, A::LowerLeft},    {151, 1160, A::None},
        {574, 1140, A::MiddleCenter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MirraVCSInfoDisplayer::GetTapRegion({c.x, c.y}, kW, kH, b), c.region) << c.x << "," << c.y;
    }
    EXPECT_EQ(static_cast<int>(MirraVCSInfoDisplayer::GetTapRegion({151, 10}, kW, kH, b)), 64)
        << "a vertical part alone still counts as a region";
    // The column is centre (2), while 1160 is in no row, so the value is the horizontal part
    // alone.
    EXPECT_EQ(static_cast<int>(MirraVCSInfoDisplayer::GetTapRegion({500, 1160}, kW, kH, b)), 2);
    EXPECT_EQ(GetAlignX(A::LowerRight), MirraVCSAlignX::Right);
    EXPECT_EQ(GetAlignY(A::LowerRight), MirraVCSAlignY::Lower);
    EXPECT_EQ(GetAnchor(MirraVCSAlignX::Center, MirraVCSAlignY::Upper), A::UpperCenter);
}

TEST_F(VCSInfoTest, TheTapSequenceShowsAndHidesTheBuild) {
    WriteInfo(R"({"CommitId":"3f2a9c1","LoadTime":"05-03-2024 14:30"})");
    auto* displayer = Make();
    Taps(displayer, {A::UpperCenter, A::LowerCenter, A::MiddleLeft});
    // Three of the four taps must not show anything yet.
    EXPECT_FALSE(displayer->ShouldDisplay());
    Taps(displayer, {A::MiddleRight});
    EXPECT_TRUE(displayer->ShouldDisplay());
    WaitForLoad(displayer);
    ASSERT_EQ(displayer->Status(), LoadStatus::Loaded);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The expected text takes the same conversion from universal to local time, so the test holds
    // in whatever time zone it runs.
    const std::string time =
        base::DateTime(2024, 3, 5, 14, 30, 0, base::DateTimeKind::Utc).ToLocalTime().ToString("dd-MM-yyyy HH:mm");
    EXPECT_EQ(boxes[0].text, time + " [3f2a9c1]");
    // 2 per cent of the height 2000.
    EXPECT_EQ(displayer->DisplayStyle().fontSize, 40);
    const engine::Rect rect = displayer->DisplayRect();
    EXPECT_FLOAT_EQ(rect.x + rect.width, kW) << "anchored at the lower right";
    EXPECT_FLOAT_EQ(rect.y + rect.height, kH);
    // The same sequence hides the box again, which also shows that the matched count was reset
    // after the first completion.
    Taps(displayer, {A::UpperCenter, A::LowerCenter, A::MiddleLeft, A::MiddleRight});
    EXPECT_FALSE(displayer->ShouldDisplay());
    StepFrames(1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VCSInfoTest, PausesWrongTapsAndTheCentreRestartTheSequence) {
    auto* displayer = Make();
    Taps(displayer, {A::UpperCenter, A::LowerCenter});
    EXPECT_EQ(displayer->MatchedCount(), 2);
    // 2.5 seconds exceed the time-out of 2, so the two matched taps are dropped before this one is
    // matched as the first.
    Taps(displayer, {A::UpperCenter}, 2.5f);
    EXPECT_EQ(displayer->MatchedCount(), 1) << "after a long pause the top tap starts anew";
    // The second top tap is wrong as second element, but Realign keeps it as a new beginning, so
    // the count is 1 and not 0.
    Taps(displayer, {A::UpperCenter});
    EXPECT_EQ(displayer->MatchedCount(), 1) << "a second top tap begins the sequence again";
    // The lower tap brings the count to 2; then neither the lower nor the centre tap can begin the
    // sequence, so Realign finds nothing to keep.
    Taps(displayer, {A::LowerCenter, A::MiddleCenter});
    EXPECT_EQ(displayer->MatchedCount(), 0) << "the centre is no part of the sequence";
    Taps(displayer, {A::LowerCenter});
    EXPECT_EQ(displayer->MatchedCount(), 0);
    Taps(displayer, {A::UpperCenter, A::LowerCenter, A::MiddleLeft});
    displayer->HandleTap({151, 1160}); // outside every region
    EXPECT_EQ(displayer->MatchedCount(), 0);
    // The time-out applies to each gap and not to the whole: the first and last taps are 5.7
    // seconds apart and the sequence still completes.
    Taps(displayer, {A::UpperCenter, A::LowerCenter, A::MiddleLeft, A::MiddleRight}, 1.9f);
    EXPECT_TRUE(displayer->ShouldDisplay()) << "pauses just under the time-out keep the sequence";
}

// Goes through Update and the mouse button, unlike the other tests, which call HandleTap directly.
TEST_F(VCSInfoTest, MouseClicksAreTaps) {
    auto* displayer = Make();
    for (A a : {A::UpperCenter, A::LowerCenter, A::MiddleLeft, A::MiddleRight}) {
        engine::InputSimulator::Click(At(a));
        StepFrames(3);
    }
    EXPECT_TRUE(displayer->ShouldDisplay());
}

TEST_F(VCSInfoTest, AFileWithoutACommitOrNoFileNeverShows) {
    struct Case {
        const char* text; // null: no file
        LoadStatus status;
        const char* logged;
    };
    // In order: a readable record with an empty commit, which fails without a message; valid JSON
    // that is no object; text cut off in the middle; a number where a string belongs; and no file
    // at all, where the request itself fails.
    const std::vector<Case> cases = {
        {R"({"CommitId":"","LoadTime":"05-03-2024 14:30"})", LoadStatus::LoadFailed, nullptr},
        {"null", LoadStatus::LoadFailed, "unreadable vcs info"},
        {"{\"CommitId\":", LoadStatus::LoadFailed, "unreadable vcs info"},
        {R"({"CommitId":7})", LoadStatus::LoadFailed, "unreadable vcs info"},
        {nullptr, LoadStatus::Loading, "MirraVCSInfoDisplayer->LoadVCSInfoAsync: load vcs info FAILED!"},
    };
    for (const Case& c : cases) {
        // Removes the file of the previous case, or the case without a file would read it.
        std::filesystem::remove(streaming / "mirra_vcsinfo.json");
        if (c.text != nullptr) {
            WriteInfo(c.text);
        }
        // WaitForLoad and the check below both search the log, so a message left from an earlier
        // case would end the wait early or pass the check wrongly.
        ClearLog();
        auto* go = engine::GameObject::Create("VCSInfo");
        auto* displayer = go->AddComponent<MirraVCSInfoDisplayer>();
        // Set before the first frame because Start reads it; Make() would already have stepped
        // past that.
        displayer->_showOnStart = true;
        StepFrames(1);
        WaitForLoad(displayer);
        EXPECT_EQ(displayer->Status(), c.status) << (c.text ? c.text : "no file");
        EXPECT_TRUE(Boxes().empty()) << (c.text ? c.text : "no file");
        if (c.logged != nullptr) {
            EXPECT_TRUE(LogContains(c.logged)) << c.logged;
        }
        // Removes this displayer, so the box check of the next case sees that case's displayer
        // alone.
        engine::Object::Destroy(go);
        StepFrames(1);
    }
}

TEST_F(VCSInfoTest, AnUnreadableTimeShowsTheCommitAloneAndSmallScreensKeepTheMinimumFont) {
    // 2 per cent of 600 is 12, below the minimum of 16.
    engine::Screen::SetResolution(400, 600, false);
    WriteInfo(R"({"CommitId":"abc1234","LoadTime":"yesterday"})");
    auto* go = engine::GameObject::Create("VCSInfo");
    auto* displayer = go->AddComponent<MirraVCSInfoDisplayer>();
    displayer->_showOnStart = true;
    displayer->_displayAnchor = A::UpperCenter;
    StepFrames(1);
    WaitForLoad(displayer);
    ASSERT_EQ(displayer->Status(), LoadStatus::Loaded);
    // The time part stays empty but the format keeps its space, hence the leading blank.
    EXPECT_EQ(displayer->DisplayContent(), " [abc1234]");
    ExpectLogContains("MirraVCSInfoDisplayer->InitDisplayContent: load time parse failed [");
    EXPECT_EQ(displayer->DisplayStyle().fontSize, 16);
    const engine::Rect rect = displayer->DisplayRect();
    EXPECT_FLOAT_EQ(rect.y, 0);
    EXPECT_FLOAT_EQ(rect.x, (400 - rect.width) / 2);
}

} // namespace
} // namespace studio
