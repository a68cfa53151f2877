/*
 * Turns the key into a shown text or picture and then tells the handlers. Start and OnEnable both
 * lead to OnLocalize, with mStarted deciding which of them does the first pass.
 */
#include "studio/core/localization/GameUILocalizeView.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/LocalizedValue.h"
#include "studio/core/localization/MirraLocalization.h"

HF_REGISTER_COMPONENT(studio::GameUILocalizeView)

namespace studio {

GameUILocalizeView::GameUILocalizeView(const GameUILocalizeView&) = default;

base::EventToken GameUILocalizeView::AddOnLocalized(std::function<void()> handler) {
    if (mStarted && handler) {
        handler();
    }
    return _onLocalized.Subscribe(std::move(handler));
}

void GameUILocalizeView::Start() {
    // Set before localising, so a handler added during this pass also runs at once.
    mStarted = true;
    OnLocalize();
}

void GameUILocalizeView::OnEnable() {
    // Enabling before Start does nothing; Start makes the first pass.
    if (mStarted) {
        OnLocalize();
    }
}

void GameUILocalizeView::OnLocalize() {
    if (key.empty()) {
        if (auto* text = GetComponent<engine::Text>()) {
            key = text->text();
        }
    }
    // With no key the handlers are not called either.
    if (key.empty()) {
        return;
    }
    const std::string value = useCombieTxt ? FormatCombinedText(key, subKeys) : MirraLocalization::Get(key);
    SetLocalizedValue(gameObject(), value, resetImageSize);
    _onLocalized.Invoke();
}

} // namespace studio
