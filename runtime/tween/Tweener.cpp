/*
 * Drives one plugin through the life of a tween: an optional From before the start, reading the
 * start value at startup, a write per step, and finally the release of its getter and setter. The
 * base class supplies the progress, the plugin knows the value.
 */
#include "runtime/tween/Tweener.h"

namespace tween {

Tweener::Tweener(std::unique_ptr<TweenerPlugin> plugin, float duration)
    : TweenBase(Ease::OutQuad), plugin_(std::move(plugin)) {
    // A negative or NaN duration fails the comparison and becomes 0.
    duration_ = duration > 0.0f ? duration : 0.0f;
}

bool Tweener::SetFrom(bool relative) {
    if (!IsActive() || HasStarted() || plugin_ == nullptr) {
        Warn("From ignored: the tween has already started or was killed");
        return false;
    }
    if (!plugin_->From(relative)) {
        Warn("From is not supported by this kind of tween");
        return false;
    }
    return true;
}

bool Tweener::Startup() {
    if (plugin_ == nullptr) {
        return false;
    }
    plugin_->Startup(isRelative);
    return true;
}

void Tweener::ApplyAt(float position, int loopIndex, bool /*fireCallbacks*/) {
    if (plugin_ == nullptr) {
        return;
    }
    // Outside incremental loops the index is dropped, so later loops cover the same range again.
    int increment = loopType == LoopType::Incremental ? loopIndex : 0;
    plugin_->Apply(Progress(position, loopIndex), increment);
}

void Tweener::ReleaseResources() {
    TweenBase::ReleaseResources();
    if (plugin_ != nullptr) {
        plugin_->Release();
    }
}

} // namespace tween
