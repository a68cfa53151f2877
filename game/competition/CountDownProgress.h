#pragma once
// CountDownProgress: a draining bar of the competition display, used for the run's time limit and
// for the rider's stamina. A time bar drains by itself with game time and reads "m:ss"; a stamina
// bar loses amounts from outside (DoReduse) and reads whole points, and a white trail behind the
// fill catches up after each loss. OnOver is called once each time the bar runs out: a bar at 0
// ignores further losses. Owned by the engine; it lives with its scene's display.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// What a CountDownProgress holds once it runs; a clone of its template starts without it.
struct CountDownProgressRun {
    // Called once when the amount runs out.
    std::function<void()> OnOver;
};

struct CountDownProgressHeld {
    float _value = 0.0f;
    float _countDownValue = 0.0f;
    bool _doCountDown = false;
    float _whiteBarProgress = 0.0f;
    bool _showSplashEffect = false;
};

class CountDownProgress : public engine::MonoBehaviour,
                          public base::FreshOnCopyFields<CountDownProgressRun>,
                          private base::FreshOnCopyFields<CountDownProgressHeld> {
    HF_COMPONENT(CountDownProgress, "game::CountDownProgress")
public:
    // Units per second of real time at which the trail catches up with the fill.
    static constexpr float kTrailSpeed = 5.0f;

    CountDownProgress() = default;
    CountDownProgress(const CountDownProgress&) = default;

    // --- Scene values ---
    engine::Ref<engine::Image> _barImage;
    // Optional: without it no trail is drawn.
    engine::Ref<engine::Image> _whiteBar;
    engine::Ref<engine::Text> _infoText;
    // Drains by itself while counting down (the time bar).
    bool _autoReduse = false;
    // The text is a time "m:ss" rather than whole points.
    bool _istime = false;

    // Full = left = v.
    void SetFullProgressValue(float value);
    void SetUsedProgress(float full, float left);
    void BeginCountDown() { _doCountDown = true; }
    void StopCountDown() { _doCountDown = false; }
    // A loss from outside; what is left below 1 counts as exhausted.
    void DoReduse(float amount);
    void UpdateBar();
    // What is left, truncated.
    int CountDownValue() const { return static_cast<int>(_countDownValue); }

    float value() const { return _value; }
    float countDownValue() const { return _countDownValue; }
    float whiteBarProgress() const { return _whiteBarProgress; }
    bool doCountDown() const { return _doCountDown; }
    bool showSplashEffect() const { return _showSplashEffect; }

    void Start() override;
    void Update() override;

private:
    void RunOut();
    void SetTrailVisible(bool visible);
};

} // namespace game
