/*
 * Connects a button's click to the image cache clean-up and builds the menu rows that offer it.
 * Awake attaches the listener, and OnClick picks one of two clearings by m_ClearImmediately. The
 * templates at the end create both variants from the same component.
 */
#include "debug/tools/GameFileClearButton.h"

#include "debug/tools/DebugLayer2ChildLayer.h"
#include "game/core/GameFileClear.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FashionContestDebugData.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/debug/CommonDebugData.h"

namespace debugtools {

void GameFileClearButton::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Debug::LogError("GameFileClearButton->Awake: no button on " + gameObject()->name());
        return;
    }
    button->onClick().AddListener([this] { OnClick(); });
}

void GameFileClearButton::OnClick() {
    // Asked at each click, so a change of god mode takes effect without rebuilding the button.
    if (!studio::CommonDebugData::IsGodMode()) {
        return;
    }
    if (m_ClearImmediately) {
        // The largest date is passed in place of the current time, and the effective days are not
        // refreshed on this path.
        game::GameFileClear::Clear(base::DateTime::MaxValue);
        engine::Debug::LogError("GameFileClearButton->OnClick: every cached image deleted");
        return;
    }
    // Clear receives only a time, so the day limit must be in the shared settings before the call.
    // The value stays there afterwards.
    game::GameFileClear::settings().FileClear_EffectiveDays =
        online::FashionContestDebugData::Instance().FileClear_EffectiveDays;
    game::GameFileClear::Clear(online::BaaSMPBridge::Now());
    engine::Debug::LogError("GameFileClearButton->OnClick: cached images older than " +
                            std::to_string(game::GameFileClear::settings().FileClear_EffectiveDays) +
                            " days deleted");
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::GameFileClearButton)

// The contest bridge's rows of the layer-2 menu. "layer2_fashionContest" is an empty row the bridge
// reserves for the contest's tools; "layer2_fashionContest_cleartexture" holds the two cache
// clearings: every cached image at once, and the images past their effective days.
HF_TEMPLATE("layer2_fashionContest", [] {
    return debugtools::DebugLayer2ChildLayer::BuildLayer("layer2_fashionContest")->gameObject();
})

HF_TEMPLATE("layer2_fashionContest_cleartexture", [] {
    auto* layer = debugtools::DebugLayer2ChildLayer::BuildLayer("layer2_fashionContest_cleartexture");
    // Both buttons carry the same component and differ only in this flag, which its copy
    // constructor hands on to clones of the template.
    debugtools::DebugLayer2ChildLayer::BuildButton(layer, "ClearAllTextures", "Clear All Textures")
        ->AddComponent<debugtools::GameFileClearButton>()
        ->m_ClearImmediately = true;
    debugtools::DebugLayer2ChildLayer::BuildButton(layer, "ClearOldTextures", "Clear Old Textures")
        ->AddComponent<debugtools::GameFileClearButton>()
        ->m_ClearImmediately = false;
    return layer->gameObject();
})
