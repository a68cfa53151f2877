#include "framework/kernel/boot/SplashScreen.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/Format.h"
#include "runtime/engine/render/SpriteRenderer.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>

namespace fw {

void SplashScreen::Awake() {
    _loggerModule = CoreLogger::RegisterModule("SplashScreen");
}

void SplashScreen::Start() {
    _renderer = GetComponent<engine::SpriteRenderer>();
    if (autoStart) {
        ManualStart();
    }
}

void SplashScreen::ManualStart() {
    if (_displayStarted) {
        CoreLogger::LogNotice(_loggerModule, "splash screen already started - ignored");
        return;
    }
    _displayStarted = true;
    StartCoroutine(Display(), "SplashScreen");
    TaskQueue::ManualStart();
}

float SplashScreen::SetSprite(const SplashScreenSegment& segment) {
    engine::Sprite* sprite = segment.sprite.get();
    if (sprite == _shown && sprite != nullptr) {
        return 0;
    }
    CoreLogger::LogDebug(_loggerModule, "setting new sprite");
    _shown = sprite;
    if (_renderer != nullptr) {
        _renderer->set_sprite(sprite);
    }
    return transition.hasEffect ? std::max(segment.delay, transition.duration) : segment.delay;
}

engine::Routine SplashScreen::Display() {
    _shown = nullptr;
    if (_renderer != nullptr) {
        _renderer->set_sprite(nullptr);
    }
    // Tasks queued before the runner starts are counted once it has had a frame.
    co_yield nullptr;
    const int taskCount = Count();
    CoreLogger::LogDebug(_loggerModule, base::Format("starting with {0} sprites and {1} tasks...",
                                                     static_cast<int>(segments.size()), taskCount));
    if (segments.empty()) {
        while (TasksPending()) {
            co_yield engine::WaitForEndOfFrame{};
        }
        CoreLogger::LogDebug(_loggerModule, base::Format("finished with 0 sprites and {0} tasks", taskCount));
        _done.Raise();
        co_return;
    }
    int shown = 0;
    const int n = static_cast<int>(segments.size());
    while (TasksPending()) {
        if (_shown != nullptr) {
            _switchTime = engine::Time::time();
        }
        co_yield nullptr;
        const float wait = SetSprite(segments[static_cast<std::size_t>(_splashIndex)]);
        if (wait > 0) {
            co_yield engine::WaitForSeconds{wait};
        }
        ++shown;
        _splashIndex = cyclic ? (_splashIndex + 1) % n : std::min(_splashIndex + 1, n - 1);
    }
    CoreLogger::LogDebug(_loggerModule, base::Format("done showing {0} sprites out of {1}, with {2} tasks",
                                                     shown, n, taskCount));
    _done.Raise();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SplashScreen)
