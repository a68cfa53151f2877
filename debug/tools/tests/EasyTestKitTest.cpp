// The easy-test kit (one-click items drawn as layout buttons, storage items that act on a chosen
// item) with its two samples, and the resource preparation sample that readies the resource
// manager and loads every location and bundle with a progress bar.
#include "debug/tools/GameAssetHelperSample.h"
#include "debug/tools/GameAssetPreInitSample.h"
#include "debug/tools/GameEasyTestBase.h"
#include "debug/tools/GameEasyTestFacory.h"
#include "framework/core/tasks/TaskFactory.h"
#include "framework/kernel/boot/ServiceResolver.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/resources/ResourceManager.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using debugtools::GameEasyTestFacory;
using debugtools::GameEasyTestStorageItemData;

// Draws the items of an easy-test component, as a developer's panel would.
class EasyTestPanel : public engine::MonoBehaviour {
    HF_COMPONENT(EasyTestPanel, "EasyTestPanel")
public:
    EasyTestPanel() = default;
    EasyTestPanel(const EasyTestPanel& other) : engine::MonoBehaviour(other) {}
    // Not owned, and OnGUI uses it without a null check, so it must be set before the first frame
    // that draws the panel.
    debugtools::GameEasyTestBase* target = nullptr;
    // The items draw themselves, and a pressed button runs its action from within this drawing, so
    // without a panel in the scene a simulated press has no effect.
    void OnGUI() override {
        for (const auto& item : target->easyTestData) {
            item->Rendering();
        }
    }
};

class EasyTestKitTest : public hftest::EngineFixture {};

TEST_F(EasyTestKitTest, ANormalItemRunsItsActionWhenItsButtonIsPressed) {
    int runs = 0;
    auto item = GameEasyTestFacory::NormalItem("do it", [&] { ++runs; });
    auto* go = engine::GameObject::Create("Tests");
    auto* tests = go->AddComponent<debugtools::GameEasyTestBase>();
    tests->easyTestData.push_back(item);
    // The target is set in the same statement that adds the panel, before any frame can draw it.
    go->AddComponent<EasyTestPanel>()->target = tests;
    StepFrames(1);
    EXPECT_EQ(runs, 0) << "drawn, not pressed";
    const auto calls = engine::GUIRecorder::Get().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().control, "Button");
    EXPECT_EQ(calls.back().text, "do it");
    // The press only takes effect when the button is drawn again, so the count is read after
    // another frame.
    engine::GUIRecorder::Get().PressButton("do it");
    StepFrames(1);
    EXPECT_EQ(runs, 1);
    // Run calls the action directly, without drawing or a press, and raises the count from 1 to 2.
    item->Run();
    EXPECT_EQ(runs, 2);
    // An item without an action may be run too; the check is that this call returns.
    GameEasyTestFacory::NormalItem("nothing", nullptr)->Run();
}

TEST_F(EasyTestKitTest, AStorageItemActsOnTheChosenItemStartingWithTheFirstAndOne) {
    std::vector<std::string> done;
    auto item = GameEasyTestFacory::StorageItem(
        "fruit", "add", {"apple", "pear"},
        [&](const std::string& name, int n) { done.push_back(name + "x" + std::to_string(n)); });
    // The factory hands the item out as its base type, while the chosen index and the number
    // belong to the storage item, so the test needs the derived type to change them.
    auto* storage = dynamic_cast<GameEasyTestStorageItemData*>(item.get());
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->itemDescription, "fruit");
    EXPECT_EQ(storage->actionDescription, "add");
    // Drawing without a press must not act: if it did, "applex1" would be in the list twice. The
    // first Run then uses the defaults, index 0 and number 1.
    item->Rendering();
    item->Run();
    storage->currentIndex = 1;
    storage->actionNumber = 5;
    item->Run();
    // The list has two entries, so 2 is the first index past its end. Run logs it and leaves the
    // action uncalled.
    storage->currentIndex = 2;
    item->Run();
    EXPECT_EQ(done, (std::vector<std::string>{"applex1", "pearx5"}))
        << "an index outside the list runs nothing";
    ExpectLogContains("GameEasyTestStorageItemData->Run: no item 2");
}

TEST_F(EasyTestKitTest, TheSamplesLogTheirTextsAtErrorLevel) {
    auto* go = engine::GameObject::Create("Samples");
    auto* normal = go->AddComponent<debugtools::GameEasyTest_NormalItem>();
    auto* storage = go->AddComponent<debugtools::GameEasyTest_SrorageItem>();
    StepFrames(1);
    EXPECT_TRUE(normal->easyTestData.empty()) << "the start fills nothing; the owner calls InitData";
    normal->InitData();
    storage->InitData();
    ASSERT_EQ(normal->easyTestData.size(), 1u);
    ASSERT_EQ(storage->easyTestData.size(), 1u);
    // The error messages are compared as a whole list below, so anything logged before the runs
    // has to go first.
    ClearLog();
    normal->easyTestData[0]->Run();
    storage->easyTestData[0]->Run();
    auto* fruit = dynamic_cast<GameEasyTestStorageItemData*>(storage->easyTestData[0].get());
    // The storage sample runs twice: first with its defaults, giving one of the first item, then
    // with index 4 and number 3, giving three of the fifth. Its list therefore needs at least five
    // items.
    fruit->currentIndex = 4;
    fruit->actionNumber = 3;
    fruit->Run();
    EXPECT_EQ(LogMessages(engine::LogType::Error),
              (std::vector<std::string>{"在控制台打印", "增加苹果1个", "增加西瓜3个"}));
}

// --- Resource preparation ---

class AssetPreInitSampleTest : public hftest::EngineFixture {
protected:
    // Points the streaming assets at a folder inside the test's temporary directory. The folder
    // starts without a configuration, so a test that calls no WriteConfig covers the missing file.
    void SetUp() override {
        EngineFixture::SetUp();
        streaming_ = tempRoot() / "StreamingAssets";
        fs::create_directories(streaming_);
        engine::ApplicationPaths paths;
        paths.streamingAssetsPath = streaming_.string();
        engine::Application::Configure(paths);
    }
    // Call it before the preparation starts. The "google" folder has to match the platform
    // directory the resource manager picks, or the file is not found.
    void WriteConfig(const std::string& json) {
        const fs::path folder = streaming_ / "_resources" / "google" / "config";
        fs::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk when the function returns.
        std::ofstream(folder / "resource_config.json") << json;
    }
    debugtools::GameAssetPreInitSample* MakeSample() {
        auto* go = engine::GameObject::Create("PreInit");
        auto* sample = go->AddComponent<debugtools::GameAssetPreInitSample>();
        sample->_loadingBar = engine::Ref<engine::Image>(
            engine::GameObject::Create("Bar", go->transform())->AddComponent<engine::Image>());
        sample->_loadingInfo = engine::Ref<engine::Text>(
            engine::GameObject::Create("Info", go->transform())->AddComponent<engine::Text>());
        // The bar starts from a known 0, so a preparation that never moved it can be told from one
        // that filled it to 1.
        sample->_loadingBar->set_fillAmount(0.0f);
        // Subscribed before the caller starts anything, so the result can't be missed. The
        // callback writes into the fixture.
        sample->Done().Subscribe([this](bool ok) { done_ = ok; });
        return sample;
    }
    fs::path streaming_;
    // Empty until the preparation reports. The waits test for a value, so an outcome of false also
    // ends them.
    std::optional<bool> done_;
};

TEST_F(AssetPreInitSampleTest, AReadConfigurationLoadsEveryLocationAndBundleAndShowsTheirErrors) {
    // Two different failures are set up: "streaming" names a bundle that has no file, and
    // "odr-pack" uses a location kind this platform does not support.
    WriteConfig(R"({"LocationDatas": [
        {"Id": "streaming", "Location": 0, "AssetBundleDatas": [{"Id": "absent"}]},
        {"Id": "odr-pack", "Location": 2, "AssetBundleDatas": []}]})");
    auto* sample = MakeSample();
    sample->Init();
    ASSERT_TRUE(StepUntil([&] { return done_.has_value(); }));
    EXPECT_TRUE(*done_) << "group errors do not fail the preparation";
    EXPECT_TRUE(debugtools::GameAssetHelperSample::Instance().IsInited);
    EXPECT_EQ(studio::ResourceManager::PlatformDirectory(), "google");
    // The location itself counts as loaded although its only bundle could not be.
    EXPECT_NE(studio::ResourceManager::GetLoadedLocationHolder("streaming"), nullptr);
    EXPECT_FLOAT_EQ(sample->_loadingBar->fillAmount(), 1.0f);
    const std::string info = sample->_loadingInfo->text();
    EXPECT_NE(info.find("this platform NOT be supported."), std::string::npos) << info;
    EXPECT_EQ(info.back(), '\n');
    ExpectLogContains("GameAssetPreInitSample->InitAsync: asset bundle load finish: error [");
}

// No file is written, so the preparation stops before loading: the bar stays at the 0 set by
// MakeSample and the info text stays empty.
TEST_F(AssetPreInitSampleTest, WithoutAConfigurationDoneIsFalseAndNothingLoads) {
    auto* sample = MakeSample();
    sample->Init();
    ASSERT_TRUE(StepUntil([&] { return done_.has_value(); }));
    EXPECT_FALSE(*done_);
    EXPECT_FALSE(debugtools::GameAssetHelperSample::Instance().IsInited);
    EXPECT_FALSE(studio::ResourceManager::HasConfig());
    EXPECT_FLOAT_EQ(sample->_loadingBar->fillAmount(), 0.0f);
    EXPECT_EQ(sample->_loadingInfo->text(), "");
    ExpectLogContains("GameAssetPreInitSample->InitAsync: init failed.");
}

TEST_F(AssetPreInitSampleTest, AnUnreadableConfigurationFailsThePreparation) {
    // This is valid JSON with the wrong shape, a number where the list of locations belongs. The
    // file is found, and the failure comes from reading it.
    WriteConfig(R"({"LocationDatas": 3})");
    MakeSample()->Init();
    ASSERT_TRUE(StepUntil([&] { return done_.has_value(); }));
    EXPECT_FALSE(*done_);
    ExpectLogContains("GameAssetHelperSample->Init: the configuration is unreadable");
}

// Init is not called here. Starting the task the sample hands to the kernel must run the same
// preparation, so both the task's ending and the Done result are checked.
TEST_F(AssetPreInitSampleTest, TheKernelRunsThePreparationAsTheInitialiserTask) {
    WriteConfig(R"({"LocationDatas": [{"Id": "streaming", "Location": 0, "AssetBundleDatas": []}]})");
    auto* sample = MakeSample();
    auto* kernel = engine::GameObject::Create("Kernel")->AddComponent<fw::TaskFactory>();
    fw::ServiceResolver resolver(*kernel, 0);
    fw::TaskPtr init = sample->GetInitializer(resolver);
    ASSERT_NE(init, nullptr);
    std::optional<fw::TaskEnding> ending;
    init->Start([&](fw::TaskEnding e) { ending = e; }, -1.0f);
    ASSERT_TRUE(StepUntil([&] { return ending.has_value(); }));
    EXPECT_EQ(*ending, fw::TaskEnding::Done);
    ASSERT_TRUE(done_.has_value());
    EXPECT_TRUE(*done_);
    // The only location lists no bundles, so there is nothing to report, and the bar must still
    // reach 1 with no bundle to count.
    EXPECT_EQ(sample->_loadingInfo->text(), "") << "no group errors";
    EXPECT_FLOAT_EQ(sample->_loadingBar->fillAmount(), 1.0f);
}

} // namespace

// Placed outside the unnamed namespace, whose names remain visible in the rest of this source
// file.
HF_REGISTER_COMPONENT(EasyTestPanel)
