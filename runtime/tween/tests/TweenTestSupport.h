#pragma once
// Test support: a manager made current for the test, frame stepping, and a log catcher.

#include "runtime/engine/core/Debug.h"
#include "runtime/tween/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tween::testing {

class LogCatcher : public engine::ILogHandler {
public:
    void LogFormat(engine::LogType type, const engine::Object*, const std::string& message) override {
        lines.push_back(std::string(engine::LogTypeName(type)) + ": " + message);
    }
    void LogException(const std::exception& e, const engine::Object*) override {
        lines.push_back(std::string("Exception: ") + e.what());
    }
    std::vector<std::string> lines;
};

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        manager.MakeCurrent();
        engine::Debug::set_logHandler(log);
    }
    void TearDown() override { engine::Debug::set_logHandler(nullptr); }

    // One frame: scaled and unscaled time advance alike unless told otherwise.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            manager.Update(dt, dt);
        }
    }

    TweenManager manager;
    std::shared_ptr<LogCatcher> log = std::make_shared<LogCatcher>();
};

// A float property with a tween over it.
struct Box {
    float x = 0.0f;
    TweenHandle To(float end, float duration) {
        return Tween::To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetTarget(this);
    }
};

} // namespace tween::testing
