#pragma once
// PermissionPopupControl: the studio's popup that explains a device permission before the system
// asks for it. Its two alert buttons ("ShowAlertViewOne", "ShowAlertViewTwo") close it; the back
// key counts as a click of its default button and closes it too, but only while touch is on (the
// key is taken either way, so nothing behind the popup reacts). Owned by the engine; it lives with
// its popup.

#include "runtime/engine/core/Ref.h"
#include "studio/ui/MirraGenericPopupBase.h"
#include "studio/ui/MirraUINormalButton.h"

#include <string>

namespace studio {

class PermissionPopupControl : public MirraGenericPopupBase {
    HF_COMPONENT(PermissionPopupControl, "studio::PermissionPopupControl")
    HF_INJECTABLE(PermissionPopupControl, MirraGenericPopupBase);

public:
    PermissionPopupControl() = default;
    PermissionPopupControl(const PermissionPopupControl& other)
        : MirraGenericPopupBase(other), defaultButton(other.defaultButton) {}

    // Set in the template: the button the back key stands for.
    engine::Ref<MirraUINormalButton> defaultButton;

    bool OnBackButtonPress() override;
    void OnButtonClickWithButtonName(const std::string& name) override;
};

} // namespace studio
