/*
 * Checks what BindApplicationServices ties to an engine: a pending resource load finishes during
 * Step, and Quit writes changed preferences to disk. Each test gets its own folder and engine,
 * both removed afterwards.
 */
#include "runtime/engine/app/ApplicationServices.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class ApplicationServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs side by side out of each other's folder.
        root_ =
            (fs::temp_directory_path() / ("hf_appsvc_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .generic_string();
        fs::remove_all(root_);
        Application::ConfigureForTests(root_);
        Resources::ResetForTests(Path::Combine(HF_TEST_DATA_DIR, "Resources"));
        engine_ = std::make_unique<Engine>();
        BindApplicationServices(*engine_);
    }
    void TearDown() override {
        // Cached assets are unloaded while the engine still exists; the static state is reset
        // after it is gone.
        Resources::UnloadCachedAssetsForTests();
        engine_.reset();
        Application::ConfigureForTests(root_);
        Resources::ResetForTests();
        fs::remove_all(root_);
    }
    std::string root_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(ApplicationServicesTest, AsyncResourceLoadsCompleteOnTheNextFrame) {
    // The request must still be open here, which shows that the step does the loading.
    auto request = Resources::LoadAsync<TextAsset>("note");
    EXPECT_FALSE(request->isDone());
    engine_->Step(0.016f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->GetAsset<TextAsset>()->text(), "stable\n");
}

TEST_F(ApplicationServicesTest, QuittingTheEngineWritesChangedPreferences) {
    PlayerPrefs::SetInt("coins", 12);
    EXPECT_FALSE(File::Exists(PlayerPrefs::FilePath()));
    engine_->Quit();
    // Drops the values in memory, so the 12 below can only come from the file that Quit wrote.
    PlayerPrefs::ReloadFromDiskForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
}

} // namespace
} // namespace engine
