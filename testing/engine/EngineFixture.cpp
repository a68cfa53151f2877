/*
 * Gives each test its own engine on manual clocks, with temporary folders and a captured log.
 * SetUp installs the log capture before it builds the engine, the step methods drive the frames,
 * and TearDown turns leaked objects and unexpected logged exceptions into test failures before it
 * restores the shared state. The test data folder and the flag for expected exceptions are
 * process-wide: the folder carries over from test to test, while SetUp clears the flag.
 */
#include "testing/engine/EngineFixture.h"
#include "testing/engine/EscapedExceptions.h"

#include "runtime/engine/bootstrap/RuntimeServices.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Tags.h"

#include <chrono>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace hftest {

namespace {
std::string& TestDataDirStorage() {
    static std::string dir;
    return dir;
}

// Set by a test that means to throw; cleared at every SetUp.
bool& EscapesExpected() {
    static bool expected = false;
    return expected;
}
} // namespace

// Call this from the test body, since a call made before SetUp is wiped by it.
void ExpectEscapedExceptions() {
    EscapesExpected() = true;
}

void SetTestDataDir(const char* path) {
    // Null is stored as an empty path, which makes SetUp leave the resources root alone.
    TestDataDirStorage() = path != nullptr ? path : "";
}

const std::string& TestDataDir() {
    return TestDataDirStorage();
}

void LogCapture::LogFormat(engine::LogType type, const engine::Object* /*context*/,
                           const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back(Line{type, message});
}

void LogCapture::LogException(const std::exception& exception, const engine::Object* /*context*/) {
    std::lock_guard lock(mutex_);
    lines_.push_back(Line{engine::LogType::Exception, exception.what()});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can walk the lines without the lock while other threads keep
    // logging.
    return lines_;
}

std::vector<std::string> LogCapture::Messages(engine::LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& line : lines_) {
        if (line.type == type) {
            out.push_back(line.message);
        }
    }
    return out;
}

// Plain substring search: an empty text matches as soon as one line is captured, but not on an
// empty log.
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_) {
        if (line.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void EngineFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hf-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs a mutable buffer. FAIL
    // leaves SetUp here with no engine or log, and TearDown still runs, hence its checks for both.
    if (mkdtemp(pattern.data()) == nullptr) {
        FAIL() << "could not create a temporary folder from " << pattern;
    }
    tempRoot_ = pattern;
    EscapesExpected() = false;
    persistentDataPath_ = tempRoot_ / "persistent";
    temporaryCachePath_ = tempRoot_ / "cache";
    std::filesystem::create_directories(persistentDataPath_);
    std::filesystem::create_directories(temporaryCachePath_);

    engine::Tags::ResetToDefaults();
    engine::LayerMask::ResetToDefaults();
    // Application state, folders (persistentDataPath_, temporaryCachePath_) and prefs, fresh.
    engine::Application::ConfigureForTests(tempRoot_.string());

    log_ = std::make_shared<LogCapture>();
    previousLogHandler_ = engine::Debug::logHandler();
    engine::Debug::set_logHandler(log_);

    realClock_ = std::make_shared<engine::ManualClock>(1000.0);
    wallClock_ = std::make_shared<base::ManualWallClock>();
    engine::Engine::Options options;
    options.realClock = realClock_;
    options.wallClock = wallClock_;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    engine::BindRuntimeServices(*engine_);
    // A fixed seed makes random sequences repeat from run to run. RestartEngine does not repeat
    // this call.
    engine::Random::InitState(0);

    // Resources come from the module's own test data (tests may point elsewhere).
    if (!TestDataDir().empty()) {
        engine::Resources::set_root((std::filesystem::path(TestDataDir()) / "Resources").string());
    }
}

void EngineFixture::ShutdownEngine() {
    if (!engine_) {
        return;
    }
    // Cached assets belong to the test, not to a leak.
    engine::Resources::UnloadCachedAssetsForTests();
    engine_->Shutdown();
    // Both name lists must be read after Shutdown and before the reset that destroys the engine.
    std::vector<std::string> leaked = engine_->LeakedObjectNames();
    for (const auto& name : engine_->LiveObjectNames()) {
        leaked.push_back(name + " (made during shutdown)");
    }
    engine_.reset();
    if (!leaked.empty()) {
        std::string names;
        for (const auto& n : leaked) {
            names += "\n  " + n;
        }
        ADD_FAILURE() << leaked.size() << " engine object(s) outlived the engine's shutdown:" << names;
    }
}

void EngineFixture::RestartEngine() {
    // The preferences are written before the shutdown and read back after it, so the new engine
    // starts from what the file holds. The clocks are reused and keep their time; they do not go
    // back to their starting values.
    engine::PlayerPrefs::Flush();
    ShutdownEngine();
    engine::PlayerPrefs::ReloadFromDiskForTests();
    engine::Engine::Options options;
    options.realClock = realClock_;
    options.wallClock = wallClock_;
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    engine::BindRuntimeServices(*engine_);
}

void EngineFixture::TearDown() {
    // Shutdown comes first, while the capture is still installed, so exceptions logged during it
    // are checked below as well.
    ShutdownEngine();
    const std::vector<std::string> escaped = log_ ? log_->Messages(engine::LogType::Exception) : std::vector<std::string>{};
    if (!escaped.empty() && !EscapesExpected()) {
        std::string lines;
        for (const auto& line : escaped) {
            lines += "\n  " + line;
        }
        ADD_FAILURE() << escaped.size() << " exception(s) escaped into the engine's log (a test that means to "
                      << "throw calls hftest::ExpectEscapedExceptions()):" << lines;
    }
    engine::Debug::set_logHandler(previousLogHandler_);
    engine::Application::ResetForTests();
    engine::Tags::ResetToDefaults();
    engine::LayerMask::ResetToDefaults();
    std::error_code ec;
    if (!tempRoot_.empty()) {
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::filesystem::remove_all(tempRoot_, ec);
    }
}

void EngineFixture::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        // Only the real clock moves here; a test that needs wall time to pass must advance
        // wallClock() itself.
        realClock_->Advance(dt);
        engine_->Step(dt);
    }
}

void EngineFixture::StepSeconds(float seconds, float dt) {
    double elapsed = 0.0;
    do {
        StepFrames(1, dt);
        // The small slack absorbs float rounding. With dt 0.01f, 100 frames add up to about
        // 0.99999998, which counts as one second instead of costing a 101st frame. dt must be
        // above zero, or a positive wait never ends.
        elapsed += dt;
    } while (elapsed + 1e-6 < seconds);
}

bool EngineFixture::StepUntil(const std::function<bool()>& condition, int limitSeconds) {
    // The limit uses the system's steady clock because the manual clock moves only with the
    // frames. Engine time can run well ahead of it: 60 passes are one engine second but need only
    // about 60 ms of sleep. A condition that already holds steps no frame.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void EngineFixture::ExpectLogContains(std::string_view text) {
    if (log_->Contains(text)) {
        return;
    }
    std::string lines;
    // Contains and Lines lock separately, so a message logged by another thread in between can
    // show up in this list although the check missed it.
    for (const auto& line : log_->Lines()) {
        lines += "\n  [" + std::string(engine::LogTypeName(line.type)) + "] " + line.message;
    }
    ADD_FAILURE() << "no log message contains \"" << text
                  << "\"; captured:" << (lines.empty() ? " none" : lines);
}

} // namespace hftest
