// The frame-rate display: switched on by the debug settings, placed on screen from their start
// position, and showing the average rate of the frames counted since its last update.
#include "framework/kernel/boot/BuildSettings.h"
#include "studio/ui/MirraHudFPS.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the frame-rate component inside a test engine and checks it from two sides: its own fields,
// and the GUI calls kept by the recorder. A test writes the debug settings, adds the component and
// steps frames, in that order, since the file has to exist when the component looks for its
// switches. The default step gives 60 frames a second, so thirty frames make the half second after
// which a rate appears. The resource root and build flags are static state that set-up prepares
// for each test.
class MirraHudFPSTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        const auto resources = tempRoot() / "Resources";
        std::filesystem::create_directories(resources / "debug");
        engine::Resources::set_root(resources.string());
        engine::Screen::SetResolution(1000, 800, true);
        fw::BuildSettings::set_DevelopmentBuild(true);
    }
    void TearDown() override {
        // The development flag is static, so without the reset it would carry over into the next
        // test in the process.
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }

    // x and y are fractions of the screen, not pixels: 0.01 of a 1000-pixel width is pixel 10. The
    // target folder must exist already, which SetUp sees to.
    void WriteSettings(bool debugOn, bool hudOn, float x = 0.01f, float y = 0.01f) {
        engine::File::WriteAllText(
            (tempRoot() / "Resources/debug/debug_settings.json").string(),
            "{\"isEnabled\": " + std::string(debugOn ? "true" : "false") +
                ", \"moduleDatas\": [{\"$type\": \"debugtools::CommonDebugData\", \"settings\": "
                "{\"m_IsFpsHudEnable\": " +
                (hudOn ? "true" : "false") + ", \"m_FPSHudStartPos\": {\"x\": " + std::to_string(x) +
                ", \"y\": " + std::to_string(y) + "}}}]}");
    }

    studio::MirraHudFPS* AddHud() {
        return engine::GameObject::Create("GameStartModule")->AddComponent<studio::MirraHudFPS>();
    }

    const engine::GUICall* Label(const std::string& text) {
        return engine::GUIRecorder::Get().Find("Label", text);
    }
    // Null means that no window was drawn, which is how the tests recognise a hidden display.
    const engine::GUICall* Window() {
        for (const engine::GUICall& call : engine::GUIRecorder::Get().calls()) {
            if (call.control == "Window") {
                return &call;
            }
        }
        return nullptr;
    }
};

TEST_F(MirraHudFPSTest, WithoutTheDebugSwitchesTheDisplayRemovesItselfAndDrawsNothing) {
    // Each pair has exactly one switch on, which shows that neither is enough alone.
    for (const auto& [debugOn, hudOn] : std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}) {
        WriteSettings(debugOn, hudOn);
        RestartEngine();
        // The object is kept instead of the component, because the component is expected to be
        // gone after one frame and is looked up again.
        auto* go = engine::GameObject::Create("GameStartModule");
        go->AddComponent<studio::MirraHudFPS>();
        StepFrames(1);
        EXPECT_EQ(go->GetComponent<studio::MirraHudFPS>(), nullptr) << debugOn << hudOn;
        // Forty frames is longer than the thirty after which an enabled display shows its first
        // rate.
        StepFrames(40);
        EXPECT_EQ(Window(), nullptr);
    }
}

TEST_F(MirraHudFPSTest, NothingIsShownUntilAFrameWasCountedThenTheAverageRate) {
    WriteSettings(true, true);
    auto* hud = AddHud();
    StepFrames(1);
    // The first update comes at start, before any frame was counted: no 0 / 0 on screen.
    EXPECT_EQ(hud->sFPS, "");
    EXPECT_EQ(Window(), nullptr);
    StepFrames(30);
    EXPECT_EQ(hud->sFPS, "60.0");
    ASSERT_NE(Label("60.0 FPS"), nullptr);
    EXPECT_EQ(hud->frames, 0) << "the count starts over after each update";
}

struct RateCase {
    float dt;
    int decimals;
    std::string text;
    engine::Color color;
};

TEST_F(MirraHudFPSTest, TheTextAndColourFollowTheRate) {
    // The expected text is 1 / dt. The last row asks for 12 decimals and gets ten, so the count is
    // capped; 1/32 is exact in binary, which keeps all those digits zero.
    const std::vector<RateCase> cases = {
        {1.0f / 64.0f, 1, "64.0", engine::Color::green()},
        {1.0f / 20.0f, 1, "20.0", engine::Color::yellow()},
        {1.0f / 15.0f, 1, "15.0", engine::Color::red()},
        {0.125f, 1, "8.0", engine::Color::red()},
        {1.0f / 32.0f, 0, "32", engine::Color::green()},
        {1.0f / 32.0f, 12, "32.0000000000", engine::Color::green()},
    };
    WriteSettings(true, true);
    for (const RateCase& c : cases) {
        RestartEngine();
        engine::Screen::SetResolution(1000, 800, true);
        auto* hud = AddHud();
        hud->nbDecimal = c.decimals;
        StepSeconds(1.1f, c.dt);
        EXPECT_EQ(hud->sFPS, c.text) << c.dt;
        EXPECT_EQ(hud->color, c.color) << c.text;
    }
}

TEST_F(MirraHudFPSTest, AStartNearTheCornerIsPulledOnScreen) {
    // The start would be pixel (990, 792). It is pulled back to (925, 750), and startPos is
    // rewritten to match: 925 / 1000 = 0.925 and 750 / 800 = 0.9375.
    WriteSettings(true, true, 0.99f, 0.99f);
    auto* hud = AddHud();
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(hud->displayRect.x, 925.0f);
    EXPECT_FLOAT_EQ(hud->displayRect.y, 750.0f);
    EXPECT_FLOAT_EQ(hud->startPos.x, 0.925f);
    EXPECT_FLOAT_EQ(hud->startPos.y, 0.9375f);
    const engine::GUICall* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->rect.x, 925.0f);
}

TEST_F(MirraHudFPSTest, APauseStopsTheUpdatesAndLeavesNoBrokenAverageBehind) {
    WriteSettings(true, true);
    auto* hud = AddHud();
    StepSeconds(0.6f);
    ASSERT_EQ(hud->sFPS, "60.0");
    // Leaves a count under way when the pause begins, too short to trigger another update.
    StepSeconds(0.3f, 1.0f / 30.0f);
    engine::Time::set_timeScale(0.0f);
    StepSeconds(2.0f, 1.0f / 30.0f);
    EXPECT_EQ(hud->sFPS, "60.0") << "the routine waits in game time";
    engine::Time::set_timeScale(1.0f);
    // One second covers two updates: the first may still mix in frames from before the pause, the
    // second holds only frames at 30 a second.
    StepSeconds(1.0f, 1.0f / 30.0f);
    EXPECT_EQ(hud->sFPS, "30.0") << "paused frames do not count";
}

} // namespace
