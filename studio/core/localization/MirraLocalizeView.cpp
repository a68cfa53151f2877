/*
 * Writes the localized text of a key to the object's widgets. Start, a later enable and the update
 * signal all go through OnLocalize, which does nothing while no key can be found.
 */
#include "studio/core/localization/MirraLocalizeView.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/LocalizedValue.h"
#include "studio/core/localization/MirraLocalization.h"

HF_REGISTER_COMPONENT(studio::MirraLocalizeView)

namespace studio {

MirraLocalizeView::MirraLocalizeView(const MirraLocalizeView&) = default;

void MirraLocalizeView::Start() {
    fw::GameView::Start();
    mStarted = true;
    OnLocalize();
}

void MirraLocalizeView::OnEnable() {
    // An enable before Start is skipped, because Start localizes by itself.
    if (mStarted) {
        OnLocalize();
    }
}

void MirraLocalizeView::AddListeners() {
    // Dropping an earlier registration first keeps a repeated call from leaving two listeners on
    // the signal.
    RemoveListeners();
    if (updateSignal) {
        // The signal is remembered so that RemoveListeners reaches the one registered with, even
        // if updateSignal has changed since.
        listeningTo_ = updateSignal;
        listener_ = updateSignal->AddListener([this] { OnLocalize(); });
    }
}

void MirraLocalizeView::RemoveListeners() {
    if (listeningTo_) {
        listeningTo_->RemoveListener(listener_);
        listeningTo_.reset();
        listener_ = 0;
    }
}

void MirraLocalizeView::OnLocalize() {
    if (key.empty()) {
        if (auto* text = GetComponent<engine::Text>()) {
            // Taken once: later refreshes find the key set and do not read the translated text
            // back as a key.
            key = text->text();
        }
    }
    if (!key.empty()) {
        SetLocalizedValue(gameObject(), MirraLocalization::Get(key), resetImageSize);
    }
}

} // namespace studio
