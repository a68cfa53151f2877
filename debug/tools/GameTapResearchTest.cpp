/*
 * Adds a survey test panel to the layer-2 debug menu. Init registers Setup as a default layer
 * builder, and Setup attaches the panel and its buttons: three play a currency's survey placement,
 * one flips the test-device setting. Each button's action goes through a guard that checks the
 * panel and the debug tools at the moment of the press. The panel switches the shared survey
 * control into test mode on Play and out of it when destroyed.
 */
#include "debug/tools/GameTapResearchTest.h"

#include "debug/DebugLayer2.h"
#include "debug/tools/DebugLayer2Button.h"
#include "debug/tools/DebugLayer2ChildLayer.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRewardData.h"
#include "game/progress/rewards/GiftType.h"
#include "game/store/popup/GameStorePopup.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/debug/DebugToolHooks.h"

namespace debugtools {

namespace {
// Ordinary results go out at error level too, like the failures.
void GameTapResearchTestLog(const std::string& text) {
    engine::Debug::LogError(text);
}

// Runs the action only while the debug tools are available.
std::function<void()> GameTapResearchTestGuard(engine::Ref<GameTapResearchTest> panel,
                                               std::function<void(GameTapResearchTest*)> action) {
    // The button's callback may outlive the panel, so it holds a Ref and does nothing once that
    // gives null. Availability is asked at each press, since it can change while the menu is open.
    return [panel, action = std::move(action)] {
        GameTapResearchTest* p = panel.get();
        if (p == nullptr) {
            return;
        }
        if (!DebugLayer2::IsAvailable()) {
            GameTapResearchTestLog("GameTapResearchTest: the debug tools are off");
            return;
        }
        action(p);
    };
}
} // namespace

void GameTapResearchTest::Init() {
    // Setup's returned panel is dropped here; the layer's object holds it.
    DebugLayer2::Config::AddDefaultPrefabs([](DebugLayer2ChildLayer* layer) { Setup(layer); });
}

GameTapResearchTest* GameTapResearchTest::Setup(DebugLayer2ChildLayer* layer) {
    auto* panel = layer->gameObject()->AddComponent<GameTapResearchTest>();
    // Looked up once. If there is no control yet, the panel keeps null and each Play only logs
    // that.
    panel->m_TapControl = platform::GameTapResearchControl::Instance();
    // Only a stored 1 counts as on; a key never written reads as 0, so the panel starts with test
    // devices off.
    panel->m_IsTestDevices = engine::PlayerPrefs::GetInt(kTestDevicesKey, 0) == 1;
    const engine::Ref<GameTapResearchTest> ref(panel);
    for (const char* currency : {"Gem", "Coin", "Energy"}) {
        // Each lambda takes its own copy of the name, so every button keeps its own currency after
        // the loop ends.
        const std::string name = currency;
        layer->AddButton(name,
                         GameTapResearchTestGuard(ref, [name](GameTapResearchTest* p) { p->Play(name); }));
    }
    // Kept so that ToggleTestDevices can change the label later.
    panel->m_TestDevicesButton = layer->AddButton(
        ToggleLabel(panel->m_IsTestDevices),
        GameTapResearchTestGuard(ref, [](GameTapResearchTest* p) { p->ToggleTestDevices(); }));
    return panel;
}

std::string GameTapResearchTest::ToggleLabel(bool testDevices) {
    // The label names what the next press does, not the present state: while the setting is on it
    // reads "Remove Test Devices".
    return testDevices ? "Remove Test Devices" : "Set Test Devices";
}

void GameTapResearchTest::Play(const std::string& currency) {
    platform::GameTapResearchControl* control = m_TapControl;
    if (control == nullptr) {
        GameTapResearchTestLog("TapResearchTestTest : no survey control");
        return;
    }
    // Set before the placement is looked up and left on even when a check below returns early;
    // OnDestroy resets it.
    control->IsTestMode = true;
    const platform::GameTapResearchControl::Placement placement = control->GetPlacement(currency);
    // An empty identifier is taken to mean that the currency has no placement, so nothing is
    // shown.
    if (placement.placementIdentifier.empty()) {
        GameTapResearchTestLog("TapResearchTestTest : don't have " + currency + " placement");
        return;
    }
    if (!placement.isSurveyWallAvailable) {
        GameTapResearchTestLog("TapResearchTestTest : " + currency + " - " + placement.placementIdentifier +
                               " IsSurveyWallAvailable = false");
        return;
    }
    // The placement is written to the log as JSON just before it is shown, so the log records what
    // was opened.
    json::Tree tree = json::Tree::object();
    tree["placementIdentifier"] = placement.placementIdentifier;
    tree["currencyName"] = placement.currencyName;
    tree["placementCode"] = placement.placementCode;
    tree["isSurveyWallAvailable"] = placement.isSurveyWallAvailable;
    tree["maxPayoutInCurrency"] = placement.maxPayoutInCurrency;
    GameTapResearchTestLog("TapResearchTestTest : " + tree.dump());
    control->Show(placement.placementIdentifier);
}

void GameTapResearchTest::ToggleTestDevices() {
    // Flipped first, because both the new label and the stored value are derived from it. Without
    // a button the setting is still saved.
    m_IsTestDevices = !m_IsTestDevices;
    if (DebugLayer2Button* button = m_TestDevicesButton.get()) {
        button->SetText(ToggleLabel(m_IsTestDevices));
    }
    engine::PlayerPrefs::SetInt(kTestDevicesKey, m_IsTestDevices ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void GameTapResearchTest::TestCollect() {
    // Repeats the guard's check because this method can be called directly, without passing
    // through a guarded button.
    if (!DebugLayer2::IsAvailable()) {
        GameTapResearchTestLog("GameTapResearchTest: the debug tools are off");
        return;
    }
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    if (goods == nullptr) {
        GameTapResearchTestLog("GameTapResearchTest->TestCollect: no goods control");
        return;
    }
    game::GameRewardData reward;
    reward.rewardDic["Gem"] = kTestCollectGems;
    // The reward is saved before its event and fly effect, so the goods are granted whatever the
    // display does.
    goods->SaveRewardData(reward);
    goods->SendDDNAByRewardData(reward);
    game::GameStorePopup::ProcessFlyEffect(reward, game::GiftType::Gift);
    // Closing the menu comes last; it may take this panel with it, and no member is used
    // afterwards.
    DebugLayer2::DestroyIfOpen();
}

void GameTapResearchTest::OnDestroy() {
    // The control belongs to the world, which outlives every object.
    if (m_TapControl != nullptr) {
        m_TapControl->IsTestMode = false;
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::GameTapResearchTest)

namespace {
// Constructing this static object registers Init with the hook during static initialisation, so
// the code that runs the hook needs no reference to this class.
const decltype(studio::DebugToolHooks::RegisterSurveyTests)::Registrar kGameTapResearchTestHook{studio::DebugToolHooks::RegisterSurveyTests, 
    &debugtools::GameTapResearchTest::Init};
} // namespace
