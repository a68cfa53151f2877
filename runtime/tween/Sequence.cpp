/*
 * Builds a timeline of tweens and callbacks, then plays it in either direction. Each building
 * method checks that the sequence may still change, works out a start time and hands an item to
 * Place, which keeps the list sorted and the duration up to date. During play, ApplyAt turns the
 * position within a loop into a timeline time, compares it with the previous one and calls Forward
 * or Backward. User callbacks may kill or move the sequence in the middle of a step, so the
 * forward path checks for that before it touches the items again.
 */
#include "runtime/tween/Sequence.h"

#include "runtime/tween/TweenManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace tween {

Sequence::Sequence() : TweenBase(Ease::Linear) {}

bool Sequence::CanBuild(const char* operation) const {
    if (!IsActive()) {
        Warn(fmt::format("{} ignored: the sequence was killed", operation));
        return false;
    }
    if (HasStarted()) {
        Warn(fmt::format("{} ignored: a sequence cannot change once it has started", operation));
        return false;
    }
    if (IsSequenced()) {
        Warn(fmt::format("{} ignored: build a sequence before nesting it in another", operation));
        return false;
    }
    return true;
}

// Every check comes before the first change, so a refused tween is left as it was. On success the
// tween has this sequence as its parent, has left its manager, and `length` holds the size of its
// slot.
bool Sequence::Adopt(const std::shared_ptr<TweenBase>& tween, const char* operation, float& length) {
    if (!CanBuild(operation)) {
        return false;
    }
    if (tween == nullptr || !tween->IsActive()) {
        Warn(fmt::format("{} ignored: the tween is empty or was killed", operation));
        return false;
    }
    if (tween.get() == this) {
        Warn(fmt::format("{} ignored: a sequence cannot contain itself", operation));
        return false;
    }
    if (tween->IsSequenced() || tween->HasStarted()) {
        Warn(fmt::format("{} ignored: the tween already started or belongs to a sequence", operation));
        return false;
    }
    if (tween->IsInfinite()) {
        Warn(fmt::format("{}: endless loops inside a sequence run once", operation));
        // Has to happen before Duration is read below, since a slot on the timeline needs a finite
        // length.
        tween->loops = 1;
    }
    tween->set_parent(this);
    if (TweenManager* m = tween->manager()) {
        m->Detach(*tween);
    }
    length = tween->Duration(true);
    return true;
}

void Sequence::Place(Item item, bool first) {
    // upper_bound puts the item behind those with the same start: a new start of 1 among 0, 1, 1,
    // 2 goes just before the 2. Callers that pass `first` must give a start no later than that of
    // any item present.
    auto at = first ? items_.begin()
                    : std::upper_bound(items_.begin(), items_.end(), item.start,
                                       [](float s, const Item& i) { return s < i.start; });
    lastStart_ = item.start;
    // The maximum matters because a joined or inserted item may end before the current end; a
    // callback placed beyond the end lengthens the timeline.
    duration_ = std::max(duration_, item.start + item.length);
    items_.insert(at, std::move(item));
}

void Sequence::Shift(float by) {
    for (Item& i : items_) {
        i.start += by;
    }
    lastStart_ += by;
    duration_ += by;
}

bool Sequence::Append(const std::shared_ptr<TweenBase>& tween) {
    float length = 0.0f;
    if (!Adopt(tween, "Append", length)) {
        return false;
    }
    // With a duration of 2, a delay of 0.5 and a length of 1, the tween starts at 2.5 and the
    // sequence grows to 3.5.
    float start = duration_ + tween->TakeDelay();
    Place({start, length, tween, nullptr}, false);
    return true;
}

bool Sequence::Join(const std::shared_ptr<TweenBase>& tween) {
    float length = 0.0f;
    if (!Adopt(tween, "Join", length)) {
        return false;
    }
    // Place then moves lastStart_ to the delayed start, so a further Join counts from there and
    // not from the original item.
    float start = lastStart_ + tween->TakeDelay();
    Place({start, length, tween, nullptr}, false);
    return true;
}

bool Sequence::Insert(float atPosition, const std::shared_ptr<TweenBase>& tween) {
    float length = 0.0f;
    if (!Adopt(tween, "Insert", length)) {
        return false;
    }
    float start = std::max(0.0f, atPosition) + tween->TakeDelay();
    Place({start, length, tween, nullptr}, false);
    return true;
}

bool Sequence::Prepend(const std::shared_ptr<TweenBase>& tween) {
    float length = 0.0f;
    if (!Adopt(tween, "Prepend", length)) {
        return false;
    }
    float delay = tween->TakeDelay();
    // Must come before Place, or the new tween would be shifted as well. With a delay of 0.5 and a
    // length of 1, an item at 0 moves to 1.5, just where the new tween ends.
    Shift(length + delay);
    Place({delay, length, tween, nullptr}, true);
    return true;
}

bool Sequence::AppendInterval(float interval) {
    if (!CanBuild("AppendInterval")) {
        return false;
    }
    // An interval adds no item, only time. Its beginning is remembered so that a following Join
    // runs alongside it.
    lastStart_ = duration_;
    duration_ += std::max(0.0f, interval);
    return true;
}

bool Sequence::PrependInterval(float interval) {
    if (!CanBuild("PrependInterval")) {
        return false;
    }
    Shift(std::max(0.0f, interval));
    // Shift has moved lastStart_ along with the items; the interval just added begins at 0.
    lastStart_ = 0.0f;
    return true;
}

bool Sequence::AppendCallback(TweenCallback callback) {
    if (!CanBuild("AppendCallback")) {
        return false;
    }
    // Takes no time, so a tween appended next without a delay has the same start but stays behind
    // the callback in the list.
    Place({duration_, 0.0f, nullptr, std::move(callback)}, false);
    return true;
}

bool Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (!CanBuild("InsertCallback")) {
        return false;
    }
    Place({std::max(0.0f, atPosition), 0.0f, nullptr, std::move(callback)}, false);
    return true;
}

bool Sequence::PrependCallback(TweenCallback callback) {
    if (!CanBuild("PrependCallback")) {
        return false;
    }
    Place({0.0f, 0.0f, nullptr, std::move(callback)}, true);
    return true;
}

int Sequence::ChildCount() const {
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.tween != nullptr; }));
}

// Brings children and callbacks to the given position of a loop. A sequence without length has 0
// as its only target, which still lies after the initial -1, so callbacks at time 0 can fire.
void Sequence::ApplyAt(float position, int loopIndex, bool fireCallbacks) {
    float target = duration_ > 0.0f ? Progress(position, loopIndex) * duration_ : 0.0f;
    if (loopIndex != lastLoop_) {
        // A restarting loop begins from the top: put the children back first. A yoyo turns round
        // where it is.
        if (loopType != LoopType::Yoyo) {
            Backward(-1.0f);
            // Below 0 rather than 0, so that callbacks placed at time 0 count as passed again in
            // the new loop.
            previous_ = -1.0f;
        }
        lastLoop_ = loopIndex;
    }
    if (target >= previous_) {
        float from = previous_;
        // Stored before Forward runs, because a callback may rewind the sequence; storing it
        // afterwards would overwrite the position the callback left.
        previous_ = target;
        Forward(from, target, fireCallbacks);
    } else {
        previous_ = target;
        Backward(target);
    }
}

bool Sequence::AdvanceTweens(std::size_t count, float to, bool fireCallbacks, std::uint32_t version0) {
    for (std::size_t i = 0; i < count; ++i) {
        Item& item = items_[i];
        if (item.tween == nullptr || to < item.start) {
            continue;
        }
        // Time within the child, held at its end: for a start of 2 and a length of 1, a time of
        // 2.25 gives 0.25 and a time of 5 gives 1.
        float local = std::min(to - item.start, item.length);
        // A finished child that is already there is not driven again, so it does not write over
        // the values of later tweens on each step.
        if (item.tween->IsComplete() && item.tween->Elapsed() >= local) {
            continue;
        }
        item.tween->SequencedGoto(local, fireCallbacks);
        // The call may have run user callbacks. If they killed or moved the sequence, the items
        // may be gone or belong to another time, so the step ends here.
        if (!IsActive() || version() != version0) {
            return false;
        }
    }
    return true;
}

void Sequence::Forward(float from, float to, bool fireCallbacks) {
    // Callbacks split the step: everything placed before a callback is brought to its time first,
    // so a long step runs children and callbacks in the order of the timeline.
    std::uint32_t before = version();
    // Take tweens at 0 to 1 and 1 to 2 with a callback at 1: a step from 0.5 to 1.6 brings the
    // first tween to 1, fires the callback, then brings the second to 0.6 in the last call.
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const Item& item = items_[k];
        // The start of the step is excluded and its end included, so a callback lying exactly
        // between two steps fires once.
        if (item.tween != nullptr || !fireCallbacks || !(from < item.start && item.start <= to)) {
            continue;
        }
        if (!AdvanceTweens(k, item.start, fireCallbacks, before)) {
            return;
        }
        // A copy, since the callback may cause items_ to be cleared while it is still running.
        TweenCallback callback = item.callback;
        if (!Fire(callback)) {
            return;
        }
    }
    AdvanceTweens(items_.size(), to, fireCallbacks, before);
}

void Sequence::Backward(float to) {
    // Last to first, so where several children write the same value the earliest writes last and
    // its value stands.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween == nullptr || !item.tween->HasStarted()) {
            continue;
        }
        // Going back to 1.5 with children at 0 to 1 and 1 to 2 puts the second at 0.5 and the
        // first at its end. A target of -1 gives 0 for every child and rewinds all that have
        // started.
        float local = std::clamp(to - item.start, 0.0f, item.length);
        if (local <= 0.0f) {
            item.tween->SequencedRewind();
        } else {
            item.tween->SequencedGoto(local, false);
        }
    }
}

// The children have left the manager, so a kill reaches them only through the sequence.
void Sequence::OnKilled() {
    for (Item& item : items_) {
        if (item.tween != nullptr) {
            item.tween->DoKill();
        }
    }
}

void Sequence::ReleaseResources() {
    TweenBase::ReleaseResources();
    for (Item& item : items_) {
        if (item.tween != nullptr) {
            item.tween->ReleaseResources();
        }
    }
    // Comes last, as the loop needs the items. It drops the sequence's share in the children and
    // destroys the stored callbacks with whatever they captured.
    items_.clear();
}

} // namespace tween
