#pragma once
// TestSceneManager: the scene manager of the horse-animation test scene. A slider sets the test
// horse's speed between its minimum and maximum, and the buttons "walk", "run" and "rush" cross-fade
// its animator to the gait of that name; other buttons go to the game's scene base. Multi-touch is
// off while the scene runs and restored when it is cleaned. MoveMentControl is the scene's press
// signal (pressed or released) that the horse-jump prototypes hear. The controls act only in a
// development build with the debug settings on. Owned by the engine; it lives with its scene.

#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/UnityEvent.h"

#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace debugtools {

class HorseAnimatorControl;

class TestSceneManager : public game::GameGenericSceneBase {
    HF_COMPONENT(TestSceneManager, "debugtools::TestSceneManager")

public:
    static constexpr float kCrossFadeSeconds = 0.8f;

    TestSceneManager() = default;
    TestSceneManager(const TestSceneManager& other)
        : game::GameGenericSceneBase(other), _speedSlider(other._speedSlider),
          _horseAnimatorControl(other._horseAnimatorControl), _minSpeed(other._minSpeed),
          _maxSpeed(other._maxSpeed), _curSpeed(other._curSpeed) {}

    // Made once per process.
    static base::Event<bool>& MoveMentControl();

    engine::Ref<engine::Slider> _speedSlider;
    engine::Ref<HorseAnimatorControl> _horseAnimatorControl;
    engine::Ref<engine::Text> _minSpeed;
    engine::Ref<engine::Text> _maxSpeed;
    engine::Ref<engine::Text> _curSpeed;
    // The multi-touch setting from before the scene.
    bool _recordTouch = false;

    void initScene() override;
    void cleanScene() override;
    void initUI() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;

    // The slider runs from 0 to 1.
    void initSlider();
    void CrossPlay(const std::string& stateName);
    void OnSliderChange(float value);

private:
    engine::Ref<engine::Slider> _listenedSlider;
    engine::ListenerId _sliderListener = 0;
};

} // namespace debugtools
