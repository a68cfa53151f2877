/*
 * Forwards chained settings and sequence-building calls to the tween record that the handle
 * shares. Each call goes through only while Live() finds an active tween; otherwise it does
 * nothing, and the handle is still returned so the chain can continue.
 */
#include "runtime/tween/TweenHandle.h"

#include "runtime/tween/Tweener.h"

namespace tween {

TweenHandle& TweenHandle::SetRelative(bool relative) {
    // Refused after the start, because the start value that the offset builds on has been read by
    // then.
    if (TweenBase* t = Live(); t != nullptr && !t->HasStarted()) {
        t->isRelative = relative;
    }
    return *this;
}

TweenHandle& TweenHandle::From(bool isRelative) {
    // The IsSequence check guards the cast: a SequenceHandle converts to a TweenHandle, so the
    // record here may be a Sequence.
    if (TweenBase* t = Live(); t != nullptr && !t->IsSequence()) {
        static_cast<Tweener*>(t)->SetFrom(isRelative);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // Live() also rules out an empty handle, for which sequence() would be null.
    if (Live()) {
        sequence()->Append(tween.get());
    }
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (Live()) {
        sequence()->Join(tween.get());
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atPosition, const TweenHandle& tween) {
    if (Live()) {
        sequence()->Insert(atPosition, tween.get());
    }
    return *this;
}

SequenceHandle& SequenceHandle::Prepend(const TweenHandle& tween) {
    if (Live()) {
        sequence()->Prepend(tween.get());
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float interval) {
    if (Live()) {
        sequence()->AppendInterval(interval);
    }
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float interval) {
    if (Live()) {
        sequence()->PrependInterval(interval);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(TweenCallback callback) {
    if (Live()) {
        // On an inactive sequence the callback is simply dropped with the parameter.
        sequence()->AppendCallback(std::move(callback));
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atPosition, TweenCallback callback) {
    if (Live()) {
        sequence()->InsertCallback(atPosition, std::move(callback));
    }
    return *this;
}

SequenceHandle& SequenceHandle::PrependCallback(TweenCallback callback) {
    if (Live()) {
        sequence()->PrependCallback(std::move(callback));
    }
    return *this;
}

} // namespace tween
