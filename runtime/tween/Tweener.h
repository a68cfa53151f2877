#pragma once
// Tweener: a tween of one value from its start to an end over a duration, through a plugin that
// reads and writes the value. Created by the Tween entry points (Tween::To and friends); owned like
// every tween by shared pointers.

#include "runtime/tween/TweenBase.h"
#include "runtime/tween/TweenerPlugin.h"

#include <memory>

namespace tween {

class Tweener : public TweenBase {
public:
    Tweener(std::unique_ptr<TweenerPlugin> plugin, float duration);

    // Makes this a FROM tween (see TweenerPlugin::From). Only before the tween starts.
    bool SetFrom(bool relative);
    TweenerPlugin* plugin() const { return plugin_.get(); }
    void ReleaseResources() override;

protected:
    bool Startup() override;
    void ApplyAt(float position, int loopIndex, bool fireCallbacks) override;

private:
    std::unique_ptr<TweenerPlugin> plugin_;
};

} // namespace tween
