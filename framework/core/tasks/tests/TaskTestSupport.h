#pragma once
// Shared pieces of the task tests: an engine fixture with a task factory on a scene object, the
// module logger reset around each test, and small routines of known shapes.

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/TaskFactory.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace fw::testsupport {

// A routine that yields `yields` frames (counting each step in *steps) and then ends, or throws at
// step `throwAt` (1-based) when that is set.
inline engine::Routine Steps(int yields, std::shared_ptr<int> steps, int throwAt = 0) {
    for (int i = 1;; ++i) {
        if (steps) {
            ++*steps;
        }
        if (i == throwAt) {
            throw std::runtime_error("boom at step " + std::to_string(i));
        }
        if (yields >= 0 && i > yields) {
            co_return;
        }
        co_yield nullptr;
    }
}

// What a task reported: each ending with the frame it came in.
struct Endings {
    struct Entry {
        TaskEnding ending;
        int frame;
    };
    std::vector<Entry> entries;
    DoneHandler Handler() {
        return [this](TaskEnding e) { entries.push_back({e, engine::Time::frameCount()}); };
    }
    std::optional<TaskEnding> Only() const {
        return entries.size() == 1 ? std::optional<TaskEnding>(entries[0].ending) : std::nullopt;
    }
};

class TaskFixture : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        CoreLogger::ResetForTests();
        LoggerModules::Register();
        host = engine::GameObject::Create("Tasks");
        factory = host->AddComponent<TaskFactory>();
    }
    void TearDown() override {
        hftest::EngineFixture::TearDown();
        CoreLogger::ResetForTests();
    }
    // Steps frames until the predicate holds, at most `limit`; returns the frames stepped.
    template <class P> int StepUntil(P done, int limit = 100, float dt = 1.0f / 60.0f) {
        int n = 0;
        while (!done() && n < limit) {
            StepFrames(1, dt);
            ++n;
        }
        return n;
    }
    int ErrorsContaining(const std::string& text) const {
        int n = 0;
        for (const auto& m : LogMessages(engine::LogType::Error)) {
            n += m.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    engine::GameObject* host = nullptr;
    TaskFactory* factory = nullptr;
};

} // namespace fw::testsupport
