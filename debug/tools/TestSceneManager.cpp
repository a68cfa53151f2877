/*
 * Drives a horse's speed and gait from scene controls. The overridden scene steps wrap the base
 * class's: set-up runs the base first, tear-down runs it last. The slider's listener and the gait
 * buttons both end at the horse control and do nothing without it or with the debug switch off.
 * The multi-touch setting and the slider subscription are each recorded when changed, so that the
 * matching step can undo them.
 */
#include "debug/tools/TestSceneManager.h"

#include "debug/tools/HorseAnimatorControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"

HF_REGISTER_COMPONENT(debugtools::TestSceneManager)

namespace debugtools {

namespace {

void TestSceneManagerShow(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) {
        label->set_text(text);
    }
}

} // namespace

base::Event<bool>& TestSceneManager::MoveMentControl() {
    // A function-local static is built on first use, so subscribers and senders share one event
    // whatever the order in which they start.
    static base::Event<bool> signal;
    return signal;
}

void TestSceneManager::initScene() {
    game::GameGenericSceneBase::initScene();
    // Read before switching off; the other way round it would record false, and cleanScene would
    // leave multi-touch off.
    _recordTouch = engine::Input::multiTouchEnabled();
    engine::Input::set_multiTouchEnabled(false);
}

void TestSceneManager::cleanScene() {
    engine::Input::set_multiTouchEnabled(_recordTouch);
    game::GameGenericSceneBase::cleanScene();
}

void TestSceneManager::initUI() {
    game::GameGenericSceneBase::initUI();
    initSlider();
    if (_horseAnimatorControl) {
        TestSceneManagerShow(_maxSpeed, base::Format("Max:{0}", _horseAnimatorControl->MaxSpeed()));
        TestSceneManagerShow(_minSpeed, base::Format("Min:{0}", _horseAnimatorControl->MinSpeed()));
    }
}

void TestSceneManager::initSlider() {
    if (_speedSlider) {
        _speedSlider->set_minValue(0.0f);
        _speedSlider->set_maxValue(1.0f);
    }
}

void TestSceneManager::AddListeners() {
    game::GameGenericSceneBase::AddListeners();
    // An id of 0 stands for no listener, so calling this again does not add a second one.
    if (_speedSlider && _sliderListener == 0) {
        // The slider that was subscribed to is remembered, because _speedSlider is public and may
        // point elsewhere by the time the listener is removed.
        _listenedSlider = _speedSlider;
        _sliderListener =
            _speedSlider->onValueChanged().AddListener([this](float value) { OnSliderChange(value); });
    }
}

void TestSceneManager::RemoveListeners() {
    if (_listenedSlider && _sliderListener != 0) {
        _listenedSlider->onValueChanged().RemoveListener(_sliderListener);
    }
    // Both fields are reset even when the slider is already gone, so that a later AddListeners can
    // subscribe afresh.
    _sliderListener = 0;
    _listenedSlider = nullptr;
    game::GameGenericSceneBase::RemoveListeners();
}

void TestSceneManager::OnSliderChange(float value) {
    if (!_horseAnimatorControl || !studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    _horseAnimatorControl->SetSpeed(value);
    // The label shows the speed read back from the horse, not the slider's 0 to 1 value.
    TestSceneManagerShow(_curSpeed, base::Format("Speed:{0}", _horseAnimatorControl->MoveSpeed()));
}

void TestSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName == "walk" || buttonName == "run" || buttonName == "rush") {
        // These three button names are passed on as animator state names, so they must match the
        // states exactly.
        CrossPlay(buttonName);
        return;
    }
    game::GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

void TestSceneManager::CrossPlay(const std::string& stateName) {
    if (!_horseAnimatorControl || !studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    if (engine::Animator* animator = _horseAnimatorControl->HorseAnim()) {
        animator->CrossFadeInFixedTime(stateName, kCrossFadeSeconds);
    }
}

} // namespace debugtools
