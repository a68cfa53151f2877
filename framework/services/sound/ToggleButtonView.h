#pragma once
// ToggleButtonView: the base of the settings switches (sound, music, vibration): a main-context
// view whose button click flips one setting and whose label and icons show it. The label reads
// the subclass's on or off text; the on-icon is enabled exactly while the feature is on and the
// off-icon exactly while it is off (each only when set). The view refreshes in Init, after it was
// injected, and after every click. Label and icons are optional template fields; owned by the
// engine.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

#include <string>

namespace fw {

// What a ToggleButtonView holds once it runs; a clone of its template starts without it.
struct ToggleButtonViewHeld {
    bool hooked_ = false;
};

class ToggleButtonView : public MainView,
                         private base::FreshOnCopyFields<ToggleButtonViewHeld> {
    HF_INJECTABLE(ToggleButtonView, MainView);

public:
    ToggleButtonView() = default;
    ToggleButtonView(const ToggleButtonView& other);

    // Hooks the click of the object's button, then shows the current state.
    virtual void Init();
    HF_POST_CONSTRUCT(Init);

    virtual void OnClick() = 0;
    void UpdateLabel();

    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Image> _OnIcon;
    engine::Ref<engine::Image> _OffIcon;

protected:
    virtual bool IsOn() = 0;
    virtual std::string OnText() const = 0;
    virtual std::string OffText() const = 0;
};

} // namespace fw
