#pragma once
// GameTapResearchTest: the survey test panel of the layer-2 debug menu. Init (at survey start-up)
// adds a child-layer entry; when the menu makes it, the panel is added to the layer with the buttons
// "Gem", "Coin", "Energy" and the test-device toggle. A currency button puts the survey control in
// test mode and opens that currency's placement when its wall is available (else only logs); the
// toggle stores the preference "GameTapResearchTest_TestDevices" (1 = test device) at once, which
// takes effect at the next start. The test mode ends when the panel goes (the menu closes). Every
// button acts only while the debug tools are available. Owned by the engine; main thread only.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace platform {
class GameTapResearchControl;
}

namespace debugtools {

class DebugLayer2Button;
class DebugLayer2ChildLayer;

class GameTapResearchTest : public engine::MonoBehaviour {
    HF_COMPONENT(GameTapResearchTest, "debugtools::GameTapResearchTest")
public:
    static constexpr const char* kTestDevicesKey = "GameTapResearchTest_TestDevices";
    static constexpr int kTestCollectGems = 100;

    GameTapResearchTest() = default;
    GameTapResearchTest(const GameTapResearchTest& other) = default;

    platform::GameTapResearchControl* m_TapControl = nullptr;
    engine::Ref<DebugLayer2Button> m_TestDevicesButton;
    bool m_IsTestDevices = false;

    static void Init();
    // Fills a child layer: the panel and its four buttons.
    static GameTapResearchTest* Setup(DebugLayer2ChildLayer* layer);

    // Opens the placement of the currency ("Gem", "Coin", "Energy") in test mode.
    void Play(const std::string& currency);
    void ToggleTestDevices();
    // Grants 100 "Gem" with its reward event and the store's fly-in effect, then closes the menu.
    void TestCollect();

    void OnDestroy() override;

private:
    static std::string ToggleLabel(bool testDevices);
};

} // namespace debugtools
