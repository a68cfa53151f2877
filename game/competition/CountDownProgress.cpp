/*
 * Keeps a full amount, the amount left and a trailing amount, and draws them as fill, text and
 * white trail. The setters place all three, after which either Update drains the bar over time or
 * DoReduse takes off a loss. Both end in RunOut when the bar is exhausted and then redraw, while
 * Update also moves the trail down to the fill.
 */
#include "game/competition/CountDownProgress.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace game {

void CountDownProgress::Start() {
    SetTrailVisible(false);
}

void CountDownProgress::SetTrailVisible(bool visible) {
    if (engine::Image* trail = _whiteBar.get()) {
        trail->gameObject()->SetActive(visible);
    }
}

void CountDownProgress::UpdateBar() {
    if (engine::Image* bar = _barImage.get()) {
        bar->set_fillAmount(_value > 0.0f ? _countDownValue / _value : 0.0f);
    }
    engine::Text* text = _infoText.get();
    if (text == nullptr) {
        return;
    }
    const int whole = static_cast<int>(_countDownValue);
    // 125.7 seconds left gives 125 whole, 2 minutes and 5 seconds, shown as "2:05".
    if (_istime) {
        const int minutes = whole / 60;
        const int seconds = static_cast<int>(_countDownValue - static_cast<float>(minutes * 60));
        text->set_text(base::Format("{0}:{1:D2}", minutes, seconds));
    } else {
        text->set_text(base::Format("{0}", whole));
    }
}

void CountDownProgress::SetFullProgressValue(float value) {
    _value = value;
    _countDownValue = value;
    _whiteBarProgress = value;
    UpdateBar();
}

void CountDownProgress::SetUsedProgress(float full, float left) {
    _value = full;
    _countDownValue = left;
    _whiteBarProgress = left;
    UpdateBar();
}

void CountDownProgress::RunOut() {
    // Zero is set before the callback, so a handler that refills the bar is not overwritten.
    _countDownValue = 0.0f;
    if (OnOver) {
        // A copy: the handler may replace the callback.
        auto over = OnOver;
        over();
    }
}

void CountDownProgress::DoReduse(float amount) {
    if (_countDownValue <= 0.0f) {
        return;
    }
    // A new trail starts at the amount before the loss; one already running carries on from where
    // it is. Going from 100 to 90 leaves a trail of 10, which takes 2 seconds to close.
    if (!_showSplashEffect) {
        _whiteBarProgress = _countDownValue;
    }
    SetTrailVisible(true);
    _showSplashEffect = true;
    _countDownValue -= amount;
    // A loss of 5 from 5.5 leaves 0.5 and runs the bar out, whereas the draining in Update goes on
    // down to 0.
    if (_countDownValue < 1.0f) {
        RunOut();
    }
    UpdateBar();
}

void CountDownProgress::Update() {
    if (_autoReduse && _doCountDown && _countDownValue > 0.0f) {
        _countDownValue -= engine::Time::deltaTime();
        if (_countDownValue <= 0.0f) {
            RunOut();
        }
        UpdateBar();
    }
    if (_showSplashEffect && _whiteBarProgress > _countDownValue) {
        _whiteBarProgress -= kTrailSpeed * engine::Time::unscaledDeltaTime();
        if (_whiteBarProgress <= _countDownValue) {
            _whiteBarProgress = _countDownValue;
            _showSplashEffect = false;
            SetTrailVisible(false);
        }
        if (engine::Image* trail = _whiteBar.get()) {
            trail->set_fillAmount(_value > 0.0f ? _whiteBarProgress / _value : 0.0f);
        }
    } else if (_showSplashEffect) {
        _showSplashEffect = false;
        SetTrailVisible(false);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CountDownProgress)
