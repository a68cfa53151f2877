/*
 * Draws the button and runs the action through Run within the same Rendering call that reports the
 * press.
 */
#include "debug/tools/GameEasyTestNormalItemData.h"

#include "runtime/engine/render/GUILayout.h"

namespace debugtools {

void GameEasyTestNormalItemData::Rendering() {
    if (engine::GUILayout::Button(engine::GUIContent(actionDescription))) {
        Run();
    }
}

void GameEasyTestNormalItemData::Run() {
    // Calling an empty std::function would throw.
    if (action) {
        action();
    }
}

} // namespace debugtools
