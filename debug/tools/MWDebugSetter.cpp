/*
 * Binds a button and its label to the active state of a log overlay; Refresh always reads that
 * state anew.
 */
#include "debug/tools/MWDebugSetter.h"

#include "debug/DebugLayer2.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/MWDebug.h"

namespace debugtools {

void MWDebugSetter::Start() {
    Refresh();
    if (engine::Button* button = m_Button.get()) {
        button->onClick().AddListener([this] {
            // Asked inside the listener, so switching the tools off after Start still blocks the
            // next click.
            if (!DebugLayer2::IsAvailable()) {
                engine::Debug::LogError("MWDebugSetter: the debug tools are off");
                return;
            }
            studio::MWDebug::SetActive(!studio::MWDebug::IsActive());
            Refresh();
        });
    }
}

void MWDebugSetter::Refresh() {
    if (engine::Text* text = m_Text.get()) {
        text->set_text(studio::MWDebug::IsActive() ? "MWDebug On" : "MWDebug Off");
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::MWDebugSetter)
