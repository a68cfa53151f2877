// The on-screen backend-mode label: when the backend shows it and what it says.
#include "debug/tools/BEModeGUI.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "online/liveops/BEModeTypeControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/settings/DebugSettings.h"

namespace {

using studio::BEDebugData;
using online::BEModeType;

// Starts in a development build with the debug switch on.
class BEModeGUITest : public debugswitchtest::DevelopmentBuildTest<> {
protected:
    // Saving only stores the mode for the next start; loading makes the stored mode the current
    // one. Both are needed, in this order, for the label to see the new mode.
    static void StartInMode(BEModeType mode) {
        online::BEModeTypeControl::SaveBEModeType(mode);
        online::BEModeTypeControl::LoadBEModeType();
    }
};

// One combination of switches and mode. The rows together give this rule: the backend switch must
// be on, and then either the mode is Staging or both the global switch and the log are on.
struct ShowCase {
    bool global;
    bool enabled;
    bool log;
    BEModeType mode;
    bool shown;
};

// The last two rows differ only in the mode: with the global switch off, Live hides the label in
// spite of the log setting, while Staging still shows it.
TEST_F(BEModeGUITest, TheLabelShowsWithBackendDebugAndEitherTheLogOrStaging) {
    const ShowCase cases[] = {
        {true, true, true, BEModeType::Live, true},     {true, true, false, BEModeType::Live, false},
        {true, true, false, BEModeType::Staging, true}, {true, false, true, BEModeType::Staging, false},
        {false, true, true, BEModeType::Live, false},   {false, true, true, BEModeType::Staging, true},
    };
    for (const ShowCase& c : cases) {
        studio::DebugSettings::Instance()->set_IsEnabled(c.global);
        BEDebugData::set_IsEnabled(c.enabled);
        BEDebugData::EditableSettings()->enableLog = c.log;
        EXPECT_EQ(debugtools::BEModeGUI::ShouldShow(c.mode), c.shown)
            << c.global << c.enabled << c.log << static_cast<int>(c.mode);
    }
}

TEST_F(BEModeGUITest, TheLabelFollowsTheModeAndTheTestLinks) {
    StartInMode(BEModeType::Staging);
    auto* label = engine::GameObject::Create("BE")->AddComponent<debugtools::BEModeGUI>();
    StepFrames(1);
    EXPECT_EQ(label->Text(), "BE [PRO<Staging>]");
    // Text() alone would not prove that anything was drawn, so the recorded GUI calls are searched
    // for a box with the same words.
    const engine::GUICall* box = engine::GUIRecorder::Get().Find("Box", "BE [PRO<Staging>]");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rect.x, 0.0f);
    EXPECT_EQ(box->rect.y, 0.0f);
    EXPECT_GT(box->rect.width, 4.0f);

    // The same label object is kept, so it has to pick up both the test links and the new mode by
    // its next frame.
    BEDebugData::EditableSettings()->testEnv = true;
    StartInMode(BEModeType::QA);
    StepFrames(1);
    EXPECT_EQ(label->Text(), "BE [TEST<QA>]");
    EXPECT_NE(engine::GUIRecorder::Get().Find("Box", "BE [TEST<QA>]"), nullptr);
}

} // namespace
