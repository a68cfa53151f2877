// The backend-mode switch: the key typed into the mode popup, what it stores for the next start,
// what it tells the tester, and the gesture that opens the popup.
#include "debug/BEDebugData/BEModePopup.h"
#include "debug/tools/BECipherPlayer.h"
#include "debug/tools/BETipPopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/liveops/BEModeTypeControl.h"
#include "online/liveops/BERawDataLoader.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/logging/LogDebugData.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using online::BEModeType;

// Both keys are longer than eight characters, so the masked form, the first four and last four
// with dots between, really hides something: this one becomes live...6789.
constexpr const char* kLiveKey = "live-key-0123456789";
constexpr const char* kStagingKey = "staging-key-9876543210";

// Each test starts with a cached data file on disk, so that a mode switch can be seen to delete it
// and a refused key to leave it alone.
class BEModePopupTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        std::ofstream(online::BERawDataLoader::BEDataFilePath()) << R"({"cached": true})";
    }
    // Leaves the stored and the running mode equal. A key typed later changes only the stored one,
    // and the tests tell the two apart.
    static void StartInMode(BEModeType mode) {
        online::BEModeTypeControl::SaveBEModeType(mode);
        online::BEModeTypeControl::LoadBEModeType();
    }
    // exists() follows symbolic links, so this speaks about the file a link leads to. The test
    // with a linked cache therefore asks for the link's own status.
    static bool CacheExists() { return std::filesystem::exists(online::BERawDataLoader::BEDataFilePath()); }
    static std::string StoredMode() { return engine::PlayerPrefs::GetString(online::BEModeTypeControl::kPrefsKey); }
    // Gives an empty string when there is no tip, so a table row can state "no tip" with an empty
    // text.
    static std::string TipText() {
        auto* tip = debugtools::BETipPopup::Instance();
        return tip != nullptr ? tip->m_TipTxt->text() : std::string();
    }
    // Goes through the input field and the OK button, the way a tester would, so the button's
    // wiring is tested along with the key check.
    static void Type(debugtools::BEModePopup* popup, const std::string& text) {
        popup->m_InputField->set_text(text);
        popup->m_OKBtn->onClick().Invoke();
    }
};

// One typed key and the state expected after OK. The cache is dropped exactly in the rows where
// the stored mode changes; repeating the current mode's key gives a tip but keeps the file.
struct KeyCase {
    const char* name;
    BEModeType running;
    const char* typed;
    const char* title;  // after OK
    const char* tip;    // empty: none
    const char* stored; // the mode stored for the next start
    bool cacheKept;
};

class BEModePopupKeyTest : public BEModePopupTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BEModePopupKeyTest, TheTypedKeyChoosesTheModeForTheNextStart) {
    const KeyCase& c = GetParam();
    StartInMode(c.running);
    debugtools::BEModePopup::SetCheatData({kLiveKey, kStagingKey});
    auto* popup = debugtools::BEModePopup::Create();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TitleTxt->text(), debugtools::BEModePopup::TitleOf(c.running));
    // Cleared just before typing, so the searches for the keys at the end cover what the typed key
    // caused to be logged.
    ClearLog();

    Type(popup, c.typed);

    EXPECT_EQ(popup->m_InputTxt, c.typed);
    EXPECT_EQ(popup->m_TitleTxt->text(), c.title);
    EXPECT_EQ(TipText(), c.tip);
    EXPECT_EQ(StoredMode(), c.stored);
    EXPECT_EQ(CacheExists(), c.cacheKept);
    EXPECT_EQ(online::BEModeTypeControl::CurrentMode(), c.running) << "the running backend keeps its mode";
    EXPECT_FALSE(LogContains(kLiveKey));
    EXPECT_FALSE(LogContains(kStagingKey));
}

// Differing case, one character missing and no text at all must count as wrong and change nothing.
// The row names become test names, so they have to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, BEModePopupKeyTest,
    ::testing::Values(
        KeyCase{"StagingFromLive", BEModeType::Live, kStagingKey, "Staging Mode",
                "Welcome to Staging mode, please restart the game", "Staging", false},
        KeyCase{"LiveFromQA", BEModeType::QA, kLiveKey, "Live Mode", "Welcome to Live mode, please restart the game",
                "Live", false},
        KeyCase{"LiveAgain", BEModeType::Live, kLiveKey, "Live Mode", "Current mode is Live, needn't change", "Live",
                true},
        KeyCase{"StagingAgain", BEModeType::Staging, kStagingKey, "Staging Mode",
                "Current mode is Staging, needn't change", "Staging", true},
        KeyCase{"OtherCase", BEModeType::Live, "STAGING-KEY-9876543210", "Live Mode", "", "Live", true},
        KeyCase{"Prefix", BEModeType::Live, "staging-key-987654321", "Live Mode", "", "Live", true},
        KeyCase{"Empty", BEModeType::QA, "", "QA Mode", "", "QA", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BEModePopupTest, AWrongKeyIsLoggedMasked) {
    // The line is looked for in the log, so the build flag, the debug switch and the info level
    // are all set before the key is typed.
    fw::BuildSettings::set_DevelopmentBuild(true);
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    if (studio::LogDebugData::SettingsInstance() == nullptr) {
        studio::DebugSettings::Instance()->AddModule(std::make_unique<studio::LogDebugData>());
    }
    studio::LogDebugData::set_LogLevel(studio::LogLevel::INFO);
    debugtools::BEModePopup::SetCheatData({kLiveKey, kStagingKey});
    auto* popup = debugtools::BEModePopup::Create();
    ASSERT_NE(popup, nullptr);
    // Differs from the staging key only in its last character. The masked line shows this as 3211
    // in place of 3210 without giving the whole input away.
    Type(popup, "staging-key-9876543211");
    EXPECT_TRUE(LogContains("7.5: mode key [stag...3211] NOT matched."));
    EXPECT_FALSE(LogContains("staging-key-9876543211"));
    // The fixture has no teardown of its own that resets the build settings, so the test undoes
    // its change here.
    fw::BuildSettings::Reset();
}

// Tells two cases apart: before any keys are given the answer is NoKeys, and once they are given
// an empty input is Wrong.
TEST_F(BEModePopupTest, EmptyKeysNeverMatchAndNoKeysMeansNoCheck) {
    StartInMode(BEModeType::Live);
    auto* popup = debugtools::BEModePopup::Create();
    ASSERT_NE(popup, nullptr);
    Type(popup, "");
    EXPECT_EQ(debugtools::BEModePopup::MatchKey(""), debugtools::BEModePopup::KeyResult::NoKeys);
    EXPECT_EQ(popup->m_InputTxt, "") << "without keys OK does nothing";

    // The live key is empty and equals the typed text, so a plain comparison would switch to Live.
    // Mode, cache and tip must stay as they were.
    debugtools::BEModePopup::SetCheatData({"", kStagingKey});
    Type(popup, "");
    EXPECT_EQ(debugtools::BEModePopup::MatchKey(""), debugtools::BEModePopup::KeyResult::Wrong);
    EXPECT_EQ(StoredMode(), "Live");
    EXPECT_TRUE(CacheExists());
    EXPECT_EQ(TipText(), "");
}

TEST_F(BEModePopupTest, TheKeysTextFormMasksThem) {
    const studio::BECheatData keys{kLiveKey, kStagingKey};
    EXPECT_EQ(keys.ToString(), "liveKey: live...6789, stagingKey: stag...3210");
}

TEST_F(BEModePopupTest, ASwitchRemovesALinkedCacheWithoutTouchingWhatItPointsAt) {
    const std::filesystem::path outside = tempRoot() / "elsewhere.json";
    std::ofstream(outside) << "keep me";
    // The fixture has already put a regular file at this path, and create_symlink throws when the
    // name is taken.
    std::filesystem::remove(online::BERawDataLoader::BEDataFilePath());
    std::filesystem::create_symlink(outside, online::BERawDataLoader::BEDataFilePath());
    StartInMode(BEModeType::Live);
    debugtools::BEModePopup::SetCheatData({kLiveKey, kStagingKey});
    EXPECT_EQ(debugtools::BEModePopup::CheckKey(kStagingKey), debugtools::BEModePopup::KeyResult::Staging);
    // symlink_status looks at the link itself. A plain exists() would follow it, and so could not
    // tell a removed link from one whose target had been deleted.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(online::BERawDataLoader::BEDataFilePath())));
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(BEModePopupTest, CloseDestroysThePopup) {
    debugtools::BEModePopup::SetCheatData({kLiveKey, kStagingKey});
    auto* popup = debugtools::BEModePopup::Create();
    ASSERT_NE(popup, nullptr);
    popup->m_CloseBtn->onClick().Invoke();
    StepFrames(1);
    EXPECT_EQ(debugtools::BEModePopup::Instance(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<debugtools::BEModePopup>(), nullptr);
}

// Without keys there is nothing to open, so no detector is made. With them it sits inside the
// given rectangle and reads touches relative to that rectangle, not to the whole screen.
TEST_F(BEModePopupTest, TheDetectorExistsOnlyWithKeysAndOpensThePopupOnACanvasRectangle) {
    engine::Screen::SetResolution(1000, 2000, true);
    auto* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* area = engine::GameObject::Create("Backend", root->transform())->AddComponent<engine::RectTransform>();
    // The right half of the screen, pivot at its lower left corner.
    area->set_anchorMin({0, 0});
    area->set_anchorMax({0, 0});
    area->set_pivot({0, 0});
    area->set_sizeDelta({500, 2000});
    // Puts the area at x 500 to 1000 and y 0 to 2000, so the touches below use 510, 750 and 990
    // for its left, middle and right.
    area->set_anchoredPosition({500, 0});

    EXPECT_EQ(debugtools::BEModePopup::CreateCipherPlayer(area->transform()), nullptr);
    debugtools::BEModePopup::SetCheatData({kLiveKey, kStagingKey});
    engine::Transform* detector = debugtools::BEModePopup::CreateCipherPlayer(area->transform());
    ASSERT_NE(detector, nullptr);
    EXPECT_EQ(detector->parent(), area->transform());
    StepFrames(1);

    auto* player = detector->gameObject()->GetComponent<debugtools::BECipherPlayer>();
    // Corners of the right half: upper left of it is the screen's upper centre.
    EXPECT_EQ(player->GetTouchPoint(510, 1990), debugtools::MirraVCSAnchor::UpperLeft);
    EXPECT_EQ(player->GetTouchPoint(990, 10), debugtools::MirraVCSAnchor::LowerRight);
    EXPECT_EQ(player->GetTouchPoint(750, 1000), debugtools::MirraVCSAnchor::MiddleCenter);
    for (auto anchor : debugtools::BECipherPlayer::DetectSequence()) {
        // The anchor's bits give the touch point: 1 is left and 4 right, 16 is top and 64 bottom,
        // and neither of a pair means the middle. Bits 1 and 16 together are touched at (510,
        // 1990).
        const int bits = static_cast<int>(anchor);
        const float x = (bits & 1) ? 510.0f : (bits & 4) ? 990.0f : 750.0f;
        const float y = (bits & 16) ? 1990.0f : (bits & 64) ? 10.0f : 1000.0f;
        // Checked before every touch, so the popup may not open until the last one of the
        // sequence. The half second after each touch must not break the sequence off.
        EXPECT_EQ(debugtools::BEModePopup::Instance(), nullptr);
        player->TouchPosition(x, y);
        StepSeconds(0.5f);
    }
    ASSERT_NE(debugtools::BEModePopup::Instance(), nullptr);
    // The detector is a child of the area, but the popup it opens is a root object.
    EXPECT_EQ(debugtools::BEModePopup::Instance()->transform()->parent(), nullptr);
}

} // namespace
