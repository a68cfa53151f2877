/*
 * Labels a rewarded-video button with the minutes it skips and passes readiness changes on to its
 * owner. The label is written at the start and again on a readiness change, so a skipTimeMinute
 * set in between shows only after UpdateSkipText runs. The template at the end builds the object
 * tree and wires the references these methods use.
 */
#include "game/map/GameTruckRvButton.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <algorithm>
#include <cctype>

HF_REGISTER_COMPONENT(game::GameTruckRvButton)

namespace game {

std::string GameTruckRvButton::SkipText(int minutes) {
    std::string skip = studio::GameLocalization::Get("txt_agegate_skip");
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(skip.begin(), skip.end(), skip.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The pattern swaps the arguments: {1} is the word and {0} the minutes, so 30 with "Skip"
    // gives "skip 30m".
    return base::Format("{1} {0}m", minutes, skip);
}

void GameTruckRvButton::UpdateSkipText() {
    if (engine::Text* text = skipTimeText.get()) {
        text->set_text(SkipText(skipTimeMinute));
    }
}

void GameTruckRvButton::Start() {
    UpdateSkipText();
    GameComRvBtn::Start();
}

void GameTruckRvButton::OnRvStateChange() {
    // The base class handles the change first, so the listeners of RvReadyEvent run after it.
    GameComRvBtn::OnRvStateChange();
    UpdateSkipText();
    RvReadyEvent.Invoke(isRvReady());
}

} // namespace game

HF_TEMPLATE(game::GameTruckRvButton::kPath, [] {
    auto* root = engine::GameObject::Create("TruckRvBtn");
    auto* button = root->AddComponent<game::GameTruckRvButton>();
    auto* ready = engine::GameObject::Create("Ready");
    ready->transform()->SetParent(root->transform(), false);
    auto* notReady = engine::GameObject::Create("NotReady");
    notReady->transform()->SetParent(root->transform(), false);
    button->readyUi = engine::Ref<engine::GameObject>(ready);
    button->notReadyUi = engine::Ref<engine::GameObject>(notReady);
    auto* label = engine::GameObject::Create("SkipText");
    // The label hangs under Ready, so it is hidden whenever that object is inactive.
    label->transform()->SetParent(ready->transform(), false);
    button->skipTimeText = engine::Ref<engine::Text>(label->AddComponent<engine::Text>());
    return root;
})
