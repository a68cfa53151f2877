// The backend's server mode: what is stored, what a load makes of it, the debug QA override.
#include "studio/core/debug/BEDebugData.h"
#include "online/liveops/BEModeTypeControl.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using online::BEModeType;
using online::BEModeTypeControl;

// Checks how the server mode of the backend is stored, loaded and overridden. LoadBEModeType turns
// the debug switch or the stored name into the current mode, while SaveBEModeType only writes the
// name, so a saved mode counts from the next load on. The fixture makes the build a development
// build, without which the QA override would not act, and resets that afterwards. Tests that need
// unusual stored names write them to PlayerPrefs directly.
class BEModeTypeControlTest : public hftest::EngineFixture {
protected:
    // The debug switches act in development builds only.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
};

// One load: what the prefs hold, whether debug QA is on, and the mode that must come out. An empty
// stored value means that nothing is written to the prefs at all.
struct ModeCase {
    const char* name;
    std::optional<std::string> stored;
    bool debugQa;
    BEModeType loaded;
};

class ModeLoadTest : public BEModeTypeControlTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeLoadTest, TheLoadedModeFollowsTheDebugSwitchThenThePrefs) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(BEModeTypeControl::CurrentMode(), BEModeType::QA) << "QA before the first load";
    if (c.stored) {
        // Written past SaveBEModeType, which takes an enum value and so could not store an unknown
        // name such as Prod.
        engine::PlayerPrefs::SetString(BEModeTypeControl::kPrefsKey, *c.stored);
    }
    // Both switches are needed: qaMode reads as off while the global debug switch is off.
    if (c.debugQa) {
        studio::DebugSettings::Instance()->set_IsEnabled(true);
        studio::BEDebugData::EditableSettings()->qaMode = true;
    }
    EXPECT_EQ(BEModeTypeControl::LoadBEModeType(), c.loaded);
    // The load returns the mode and also makes it the current one, so both are checked.
    EXPECT_EQ(BEModeTypeControl::CurrentMode(), c.loaded);
}

// A missing and an unknown name both fall back to Live. In the last row Staging is stored but
// debug QA is on, so the prefs lose and QA is loaded.
INSTANTIATE_TEST_SUITE_P(Modes, ModeLoadTest,
                         ::testing::Values(ModeCase{"NothingStored", std::nullopt, false, BEModeType::Live},
                                           ModeCase{"Staging", "Staging", false, BEModeType::Staging},
                                           ModeCase{"QAStored", "QA", false, BEModeType::QA},
                                           ModeCase{"UnknownName", "Prod", false, BEModeType::Live},
                                           ModeCase{"DebugQaWins", "Staging", true, BEModeType::QA}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BEModeTypeControlTest, SavingStoresTheNameForTheNextStartOnly) {
    // Without this load the current mode would be the initial QA. With nothing stored it becomes
    // Live, which the check after the save then finds unchanged.
    BEModeTypeControl::LoadBEModeType();
    BEModeTypeControl::SaveBEModeType(BEModeType::Staging);
    EXPECT_EQ(BEModeTypeControl::CurrentMode(), BEModeType::Live) << "the running mode stays";
    // The prefs outlive the restart, so the load after it finds the saved name.
    RestartEngine();
    EXPECT_EQ(engine::PlayerPrefs::GetString(BEModeTypeControl::kPrefsKey), "Staging");
    EXPECT_EQ(BEModeTypeControl::LoadBEModeType(), BEModeType::Staging);
}

// A stored name the game does not know is outside text: the log line that refuses it is bounded
// and shows no secret.
TEST_F(BEModeTypeControlTest, AnUnknownStoredNameIsLoggedBoundedAndMasked) {
    const std::string huge(1 << 16, 'Q');
    // There are three ways of showing a stored name: a short plain one in full, one that looks
    // like a secret with its middle cut out, and a very long one, here 65536 characters, only as
    // its length.
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {"Prod", "unknown stored backend mode \"Prod\", using Live"},
        {"token=bt-5Hs8Kd2Lq7Wz", "unknown stored backend mode \"token=bt-5...q7Wz\", using Live"},
        {huge,
         "unknown stored backend mode \"<" + std::to_string(huge.size()) + " characters>\", using Live"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Clears the lines of the case before, so a match can only come from this load.
        ClearLog();
        engine::PlayerPrefs::SetString(BEModeTypeControl::kPrefsKey, c.stored);
        EXPECT_EQ(BEModeTypeControl::LoadBEModeType(), BEModeType::Live);
        ExpectLogContains(c.shown);
        // Checks every line of the load, not only the expected one, so the long name cannot slip
        // into another message.
        for (const auto& line : log().Lines()) {
            EXPECT_LT(line.message.size(), 1000u);
        }
    }
}

} // namespace
