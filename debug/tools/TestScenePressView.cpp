/*
 * Ties a subscription on a process-wide event to the view's listening period, with a flag that
 * makes adding and removing repeatable.
 */
#include "debug/tools/TestScenePressView.h"

#include "debug/tools/TestSceneManager.h"

namespace debugtools {

void TestScenePressView::AddListeners() {
    fw::GameView::AddListeners();
    if (!_listening) {
        _pressToken =
            TestSceneManager::MoveMentControl().Subscribe([this](bool pressed) { OnPress(pressed); });
        _listening = true;
    }
}

void TestScenePressView::RemoveListeners() {
    StopListening();
    fw::GameView::RemoveListeners();
}

void TestScenePressView::OnDestroy() {
    // The event outlives the view and its callback holds this, so a subscription left behind would
    // call into a destroyed object.
    StopListening();
    fw::GameView::OnDestroy();
}

void TestScenePressView::StopListening() {
    if (_listening) {
        TestSceneManager::MoveMentControl().Unsubscribe(_pressToken);
        _listening = false;
    }
}

} // namespace debugtools
