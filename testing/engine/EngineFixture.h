#pragma once
// EngineFixture: the GoogleTest fixture for tests that need an engine. Each test gets a fresh
// Engine with manual real and wall clocks, a temporary folder for persistent data and cache
// (removed after the test), a capture of everything logged, and at teardown a check that the
// engine's own shutdown left no object behind (the leaked objects are listed by name).
//
//     class PopupTest : public hftest::EngineFixture {};
//     TEST_F(PopupTest, ClosesAfterOneSecond) {
//         auto* go = engine::GameObject::Create("Popup");
//         ...
//         StepSeconds(1.0f);
//         ExpectLogContains("closed");
//     }

#include "runtime/async/Task.h"
#include "runtime/base/WallClock.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/time/IClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace hftest {

// The module's own test data folder (<module>/tests/data), set by each test program at start-up;
// empty in programs that only link the test support.
void SetTestDataDir(const char* path);
const std::string& TestDataDir();

// Records every log message (thread-safe); installed as the log handler during a test.
class LogCapture : public engine::ILogHandler {
public:
    struct Line {
        engine::LogType type;
        std::string message;
    };

    void LogFormat(engine::LogType type, const engine::Object* context, const std::string& message) override;
    void LogException(const std::exception& exception, const engine::Object* context) override;

    std::vector<Line> Lines() const;
    // Messages of one type, in order.
    std::vector<std::string> Messages(engine::LogType type) const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_; // guards lines_
    std::vector<Line> lines_;
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    engine::ManualClock& realClock() { return *realClock_; }
    base::ManualWallClock& wallClock() { return *wallClock_; }

    // Steps n frames of dt; the real clock advances by dt before each.
    void StepFrames(int n, float dt = 1.0f / 60.0f);
    // Steps frames of dt until `seconds` of unscaled time have passed (at least one frame).
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    // Steps frames until the condition holds, for answers that come from another thread (loopback
    // servers, web workers): a short real pause after each frame lets that thread run. False when it
    // still does not hold after `limitSeconds` of real time.
    bool StepUntil(const std::function<bool()>& condition, int limitSeconds = 10);
    // Steps frames until the task ends and gives its result. A task that does not end, or ends
    // with an error, fails the test and gives T{}.
    template <class T> T Await(const async::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); })) << "the task did not end";
        if (!task.IsCompletedSuccessfully()) {
            ADD_FAILURE() << "the task failed as a task";
            return T{};
        }
        return task.Result();
    }
    void AwaitVoid(const async::Task<void>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); })) << "the task did not end";
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << "the task failed as a task";
    }

    // Fails the test (naming the captured lines) when no captured message contains the text.
    void ExpectLogContains(std::string_view text);
    bool LogContains(std::string_view text) const { return log_->Contains(text); }
    std::vector<std::string> LogMessages(engine::LogType type) const { return log_->Messages(type); }
    void ClearLog() { log_->Clear(); }
    LogCapture& log() { return *log_; }

    // The temporary folders of this test (created at SetUp, removed at TearDown).
    const std::filesystem::path& tempRoot() const { return tempRoot_; }
    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }
    const std::filesystem::path& temporaryCachePath() const { return temporaryCachePath_; }

    // Destroys the engine now (with the leak check); later steps need a new SetUp.
    void ShutdownEngine();
    // A second start of the program: the engine shuts down (with the leak check) after the stored
    // preferences were written as at quit, and a new engine starts on the same folders, clocks and
    // resources root, reading the preferences from their file again. Per-engine state starts anew.
    void RestartEngine();

private:
    std::shared_ptr<engine::ManualClock> realClock_;
    std::shared_ptr<base::ManualWallClock> wallClock_;
    std::shared_ptr<LogCapture> log_;
    std::shared_ptr<engine::ILogHandler> previousLogHandler_;
    std::filesystem::path tempRoot_;
    std::filesystem::path persistentDataPath_;
    std::filesystem::path temporaryCachePath_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace hftest
