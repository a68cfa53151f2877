/*
 * Hands the text straight to the current native dialog plug-in and drops the duration argument.
 */
#include "studio/ui/MCLog.h"

#include "runtime/sdk/NativeDialogSdk.h"

namespace studio {

void MCLog::ShowPopMsg(const std::string& text, float) {
    sdk::NativeDialogSdk::Current().ShowToast(text, sdk::NativeDialogSdk::ToastDuration::Short);
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MCLog)
