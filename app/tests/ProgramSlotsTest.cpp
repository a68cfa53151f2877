// The program boots as main boots it (its paths, the engine's runtime services, the build's scene
// table and every static registrar of the program), the kernel starts and the start page opens;
// then every slot through which a lower layer reaches a higher one (each listed beside its
// declaration) must be set by the program. A slot left unset is named.
#include "app/ProgramBoot.h"
#include "app/StudioScenes.h"
#include "runtime/base/Slots.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/time/IClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path ProgramAssets() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "app" / "assets";
}

TEST(ProgramSlotsTest, AfterTheProgramsBootEverySlotIsSet) {
    const fs::path data = fs::temp_directory_path() / ("hf-program-slots-" + std::to_string(::getpid()));
    fs::remove_all(data);
    ASSERT_TRUE(fs::is_directory(ProgramAssets() / "Resources"))
        << ProgramAssets() << ": build the program's assets";
    app::ConfigureProgram({ProgramAssets(), data.string()});
    {
        constexpr float kFrame = 1.0f / 60.0f;
        auto clock = std::make_shared<engine::ManualClock>();
        engine::Engine::Options options;
        options.realClock = clock;
        engine::Engine engine(options);
        engine.AddPhaseHook(engine::Engine::Phase::FrameEnd, [clock] { clock->Advance(kFrame); });
        app::StartProgram(engine, 1u);
        ASSERT_GE(app::StepUntilSceneEntered(engine, app::kStartSceneName, 60 * 60 * 5, kFrame), 0)
            << "the start page never opened";

        ASSERT_FALSE(base::Slots::All().empty()) << "the slots do not list themselves";
        for (const std::string& slot : base::Slots::Unfilled()) {
            ADD_FAILURE() << slot << " is left unset by the program";
        }
        engine.Quit();
        engine.Shutdown();
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

} // namespace
