// The backend-mode tip: one tip at a time, a second tip restarting the first one's second.
#include "debug/tools/BETipPopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/EngineFixture.h"

namespace {

// Follows one tip through two Create calls, using the parent and the timing to show that the
// second call reuses the first object.
class BETipPopupTest : public hftest::EngineFixture {};

TEST_F(BETipPopupTest, ASecondTipReplacesTheTextAndRestartsTheSecond) {
    auto* parent = engine::GameObject::Create("Backend");
    auto* tip = debugtools::BETipPopup::Create(parent->transform(), "Welcome to Staging mode, please restart the game");
    ASSERT_NE(tip, nullptr);
    StepSeconds(0.6f);
    auto* again = debugtools::BETipPopup::Create(parent->transform(), "Current mode is Live, needn't change");
    EXPECT_EQ(again, tip);
    EXPECT_EQ(tip->transform()->parent(), parent->transform());
    EXPECT_EQ(tip->m_TipTxt->text(), "Current mode is Live, needn't change");
    // 1.2 s after the first call, so the tip would be gone had the second call, at 0.6 s, not
    // restarted its second. The next step reaches 1.1 s after that call and ends it.
    StepSeconds(0.6f);
    EXPECT_EQ(debugtools::BETipPopup::Instance(), tip);
    StepSeconds(0.5f);
    EXPECT_EQ(debugtools::BETipPopup::Instance(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<debugtools::BETipPopup>(), nullptr);
}

} // namespace
