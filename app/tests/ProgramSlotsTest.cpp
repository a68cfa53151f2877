// The program boots as main boots it (its paths, the engine's runtime services, the build's scene
// table and every static registrar of the program), the kernel starts and the start page opens;
// then every slot through which a lower layer reaches a higher one (each listed beside its
// declaration) must be set by the program, and the program's own setters give the answers the
// program needs (lower layers' tests stand in for them; here nothing stands in), at the start
// page and, for the slots that answer only there, on the map the play button leads to. A slot left
// unset or answering wrongly is named.
#include "app/ProgramBoot.h"
#include "app/StudioScenes.h"
#include "app/tests/ProgramSupport.h"
#include "framework/core/extensions/KernelAssets.h"
#include "game/core/GameHooks.h"
#include "game/core/IBuildingRecords.h"
#include "game/core/IStoryFeatures.h"
#include "game/core/analytics/GameDDNADataBase.h"
#include "game/map/BuildingStateManager.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/FestivalControl.h"
#include "platform/IGameValues.h"
#include "platform/native/MirraCommonAndroid.h"
#include "runtime/base/Slots.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/render/Camera.h"
#include "studio/core/StudioBridges.h"
#include "studio/core/localization/MirraLanguageSetting.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/store/MirraStoreID.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float kSlotsFrame = 1.0f / 60.0f;

// What one of the program's setters answers for a new player.
struct ProgramAnswer {
    const char* slot;
    const char* needed;
    std::function<bool()> answersAsNeeded;
    // A slot of the program's own list (base::Slots), not a setter of its own kind.
    bool listed = true;
};

bool NamesATemplate(const std::string& name) {
    return !name.empty() && static_cast<bool>(engine::Templates::Builder(name));
}

// At the start page.
std::vector<ProgramAnswer> StartPageAnswers() {
    return {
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
         },
         false},
        {"fw::KernelAssets", "the running kernel's lookup", [] { return fw::KernelAssets::Installed(); },
         false},
    };
}

// The story features' answer; false while the slot is unset.
bool StoryAnswers(const std::function<bool(game::IStoryFeatures&)>& answer) {
    game::IStoryFeatures* features = base::Provided<game::IStoryFeatures>::Get();
    return features != nullptr && answer(*features);
}

// On the map, where the building records, the missions and the festivals are in play.
std::vector<ProgramAnswer> MapAnswers() {
    return {
        {"game::IBuildingRecords", "the building state manager bound in the game context, in play",
         [] {
             game::IBuildingRecords& records = game::BuildingRecords();
             const std::shared_ptr<game::BuildingStateManager> bound = records.FindBuildingStateManager();
             return records.BuildingStatesReady() && bound != nullptr &&
                    bound.get() == records.BuildingStateManagerInPlay();
         }},
        {"game::IBuildingRecords", "a record of its own type for each kept building, none upgrading",
         [] {
             game::IBuildingRecords& records = game::BuildingRecords();
             const std::vector<game::BuildingType> kept = records.KeptBuildingTypes();
             bool all = !kept.empty();
             for (const game::BuildingType type : kept) {
                 const game::BuildingStateStruct* state = records.FindBuildingState(type);
                 all = all && state != nullptr && state->Type_ == type && state->Level >= 0 &&
                       !state->IsInUpgrade();
             }
             return all;
         }},
        {"game::GameHooks::FestivalControlInPlay", "the festival control bound in the game context",
         [] {
             online::FestivalControl* festivals = game::GameHooks::FestivalControlInPlay();
             return festivals != nullptr &&
                    festivals == studio::MirraRoot::GetInstance<online::FestivalControl>().get();
         }},
        {"game::GameDDNADataBase::HoHoHorseFestivalSecondsLeft", "no negative time left",
         [] { return game::GameDDNADataBase::HoHoHorseFestivalSecondsLeft() >= 0; }},
        {"game::IStoryFeatures", "the map's mission control",
         [] {
             return StoryAnswers([](game::IStoryFeatures& story) { return story.MissionControlPresent(); });
         }},
        {"game::IStoryFeatures", "a subscription to the end of the day's story missions",
         [] {
             return StoryAnswers([](game::IStoryFeatures& story) {
                 return story.SubscribeStoryMissionsFinished([] {}).active();
             });
         }},
        {"game::IStoryFeatures", "the spin wheel's popup template the program holds",
         [] {
             return StoryAnswers(
                 [](game::IStoryFeatures& story) { return NamesATemplate(story.SpinWheelTemplateName()); });
         }},
        {"game::IStoryFeatures", "the premium wheel's popup template the program holds",
         [] {
             return StoryAnswers([](game::IStoryFeatures& story) {
                 return NamesATemplate(story.PremiumWheelTemplateName());
             });
         }},
        {"game::GameHooks::ShowClothesGain", "no popup for no clothes",
         [] { return game::GameHooks::ShowClothesGain({}) == nullptr; }},
        {"game::GameHooks::NewPageInfoHandler", "a handler of the page entries",
         [] { return game::GameHooks::NewPageInfoHandler() != nullptr; }},
        {"game::GameHooks::NewNotificationAdapter", "an adapter to the game record",
         [] { return game::GameHooks::NewNotificationAdapter() != nullptr; }},
    };
}

// Each answer of the table; a row of a listed slot names one of the program's list (a renamed or
// removed slot leaves no row checking nothing).
void ExpectAnswers(const std::vector<ProgramAnswer>& answers) {
    std::set<std::string> listed;
    for (const base::Slots::Entry& entry : base::Slots::All()) {
        listed.insert(entry.name);
    }
    for (const ProgramAnswer& answer : answers) {
        if (answer.listed && listed.count(answer.slot) == 0) {
            ADD_FAILURE() << answer.slot << " is not among the program's slots";
            continue;
        }
        EXPECT_TRUE(answer.answersAsNeeded()) << answer.slot << " does not answer " << answer.needed;
    }
}

class ProgramSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(programtest::ProgramAssets() / "Resources"))
            << programtest::ProgramAssets() << ": build the program's assets";
        program_ = std::make_unique<programtest::ProgramInProcess>("hf-program-slots", kSlotsFrame);
        ASSERT_GE(app::StepUntilSceneEntered(engine(), app::kStartSceneName, 60 * 60 * 5, kSlotsFrame), 0)
            << "the start page never opened";
    }
    void TearDown() override { program_.reset(); }

    engine::Engine& engine() { return program_->engine(); }
    void ShutDown() { program_->Shutdown(); }

private:
    std::unique_ptr<programtest::ProgramInProcess> program_;
};

TEST_F(ProgramSlotsTest, AfterTheProgramsBootEverySlotIsSet) {
    ASSERT_FALSE(base::Slots::All().empty()) << "the slots do not list themselves";
    for (const std::string& slot : base::Slots::Unfilled()) {
        ADD_FAILURE() << slot << " is left unset by the program";
    }
    ExpectAnswers(StartPageAnswers());
    ShutDown();
    EXPECT_FALSE(fw::KernelAssets::Installed()) << "the kernel's lookup outlives the kernel";
}

TEST_F(ProgramSlotsTest, OnTheMapTheSlotsThatAnswerThereAnswerAsTheMapNeeds) {
    ASSERT_TRUE(programtest::PlayFromTheStartPage(engine(), kSlotsFrame));
    ExpectAnswers(MapAnswers());
}

} // namespace
