#include "testing/engine/EngineFixture.h"
#include "testing/engine/EscapedExceptions.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace enginetest {

class EngineFixtureTest : public hftest::EngineFixture {
public:
    static EngineFixtureTest* current;
    void Shutdown() { ShutdownEngine(); }
    void Finish() { TearDown(); }
};
EngineFixtureTest* EngineFixtureTest::current = nullptr;

// A plain asset object: the engine frees it at shutdown without complaint.
struct Asset : engine::Object {
    std::string GetTypeName() const override { return "enginetest::Asset"; }
};

TEST_F(EngineFixtureTest, ReportsGameObjectsThatNoSceneHeldByName) {
    // Made behind GameObject::Create's back, so no scene lists it.
    engine().registry().Create<engine::GameObject>()->set_name("Forgotten");
    engine().registry().Create<Asset>()->set_name("Cached");
    engine::GameObject::Create("Reached");
    current = this;
    EXPECT_NONFATAL_FAILURE(current->Shutdown(), "Forgotten (GameObject)");
}

// The engine logs an exception that leaves a frame hook and goes on; the test fails on it at its end,
// naming it, so a test whose outcome never came cannot pass.
TEST_F(EngineFixtureTest, AnExceptionThatEscapesIntoTheEnginesLogFailsTheTest) {
    engine().AddPhaseHook(engine::Engine::Phase::Update, [] { throw std::runtime_error("the grant never ran"); });
    StepFrames(1);
    current = this;
    EXPECT_NONFATAL_FAILURE(current->Finish(), "the grant never ran");
    ClearLog(); // the fixture's own end runs again after the test
}

TEST_F(EngineFixtureTest, ATestThatMeansToThrowSaysSo) {
    hftest::ExpectEscapedExceptions();
    engine().AddPhaseHook(engine::Engine::Phase::Update, [] { throw std::runtime_error("thrown on purpose"); });
    StepFrames(1);
    EXPECT_EQ(LogMessages(engine::LogType::Exception), std::vector<std::string>{"thrown on purpose"});
}

TEST_F(EngineFixtureTest, GivesEachTestItsOwnFoldersAndClocks) {
    EXPECT_TRUE(std::filesystem::is_directory(persistentDataPath()));
    EXPECT_EQ(engine::Application::persistentDataPath(), persistentDataPath().string());
    engine::Debug::LogWarning("a warning");
    ExpectLogContains("a warning");
    EXPECT_EQ(LogMessages(engine::LogType::Warning).size(), 1u);
    StepSeconds(0.5f, 0.1f);
    EXPECT_EQ(engine::Time::frameCount(), 5);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.5f, 1e-5f);
}

} // namespace enginetest
