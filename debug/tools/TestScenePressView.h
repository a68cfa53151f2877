#pragma once
// TestScenePressView: a view of the horse test scene that hears the scene's press signal
// (TestSceneManager::MoveMentControl) from AddListeners until RemoveListeners or its destruction;
// each press or release goes to OnPress. A copy does not listen until its own AddListeners. Owned by
// the engine; it lives with its test scene object.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"

namespace debugtools {

class TestScenePressView : public fw::GameView {
    HF_INJECTABLE(TestScenePressView, fw::GameView);

public:
    TestScenePressView() = default;
    TestScenePressView(const TestScenePressView& other) : fw::GameView(other) {}

    // True while pressed, false on release.
    virtual void OnPress(bool pressed) = 0;

    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    void StopListening();

    base::EventToken _pressToken{};
    bool _listening = false;
};

} // namespace debugtools
