// The program boots as main boots it (its paths, the engine's runtime services, the build's scene
// table and every static registrar of the program), the kernel starts and the start page opens;
// then every slot through which a lower layer reaches a higher one (each listed beside its
// declaration) must be set by the program, and the program's own setters give the answers the
// program needs (lower layers' tests stand in for them; here nothing stands in). A slot left
// unset or answering wrongly is named.
#include "app/ProgramBoot.h"
#include "app/StudioScenes.h"
#include "framework/core/extensions/KernelAssets.h"
#include "game/core/GameHooks.h"
#include "game/core/IStoryFeatures.h"
#include "game/ui/ComPopupManager.h"
#include "platform/IGameValues.h"
#include "platform/native/MirraCommonAndroid.h"
#include "runtime/base/Slots.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/IClock.h"
#include "studio/core/StudioBridges.h"
#include "studio/core/localization/MirraLanguageSetting.h"
#include "studio/core/store/MirraStoreID.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path ProgramAssets() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "app" / "assets";
}

// What the program's setters answer at its start page for a new player.
struct ProgramAnswer {
    const char* slot;
    const char* needed;
    std::function<bool()> answersAsNeeded;
};

bool NamesATemplate(const std::string& name) {
    return !name.empty() && static_cast<bool>(engine::Templates::Builder(name));
}

std::vector<ProgramAnswer> ProgramAnswers() {
    return {
        {"game::IStoryFeatures::SpinWheelTemplateName", "a popup template the program holds",
         [] {
             auto* story = base::Provided<game::IStoryFeatures>::Get();
             return story && NamesATemplate(story->SpinWheelTemplateName());
         }},
        {"game::IStoryFeatures::PremiumWheelTemplateName", "a popup template the program holds",
         [] {
             auto* story = base::Provided<game::IStoryFeatures>::Get();
             return story && NamesATemplate(story->PremiumWheelTemplateName());
         }},
        {"game::GameHooks::IsLocalDataOriginal", "true: a new player's record, never synced",
         [] { return game::GameHooks::IsLocalDataOriginal(); }},
        {"game::GameHooks::SkipStartPage", "false: the start page opened",
         [] { return !game::GameHooks::SkipStartPage(); }},
        {"game::GameHooks::IsStorePurchased", "false: a new player bought nothing",
         [] { return !game::GameHooks::IsStorePurchased(studio::MirraStoreID::NoAds); }},
        {"game::GameHooks::CompetitionNameOfLevel", "the first competition's name",
         [] { return !game::GameHooks::CompetitionNameOfLevel(1).empty(); }},
        {"game::GameHooks::ContestSafeDownloadPath", "nothing for a host other than the contest's",
         [] { return game::GameHooks::ContestSafeDownloadPath("https://elsewhere.invalid/p.png").empty(); }},
        {"platform::IGameValues", "the new player's level 1",
         [] { return base::Provided<platform::IGameValues>::Get()->UserLevel() == 1; }},
        {"platform::IGameValues", "the game's clock",
         [] { return base::Provided<platform::IGameValues>::Get()->NowTime().has_value(); }},
        {"platform::IGameValues", "the start page as the location",
         [] {
             return base::Provided<platform::IGameValues>::Get()->LocationSource() ==
                    std::optional<std::string>(app::kStartSceneName);
         }},
        {"studio::IGameShell", "less than a day since a new player's install",
         [] {
             const std::optional<double> days = base::Provided<studio::IGameShell>::Get()->DaysSinceInstall();
             return days && *days >= 0.0 && *days < 1.0;
         }},
        {"studio::IGameShell", "the popup manager's camera, once the manager is there",
         [] {
             game::ComPopupManager* popups = game::ComPopupManager::Instance();
             engine::Camera* camera = base::Provided<studio::IGameShell>::Get()->PopupCamera();
             return popups != nullptr && camera != nullptr &&
                    camera == popups->GetComponent<engine::Camera>();
         }},
        {"studio::MirraLanguageSetting::AndroidLocaleSource", "the platform's current language",
         [] {
             return studio::MirraLanguageSetting::AndroidLocale() ==
                    platform::MirraCommonAndroid::GetCurrentLanguage();
         }},
        {"fw::KernelAssets", "the running kernel's lookup", [] { return fw::KernelAssets::Installed(); }},
    };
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
        for (const ProgramAnswer& answer : ProgramAnswers()) {
            EXPECT_TRUE(answer.answersAsNeeded()) << answer.slot << " does not answer " << answer.needed;
        }
        engine.Quit();
        engine.Shutdown();
    }
    EXPECT_FALSE(fw::KernelAssets::Installed()) << "the kernel's lookup outlives the kernel";
    std::error_code ec;
    fs::remove_all(data, ec);
}

} // namespace
