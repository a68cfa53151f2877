/*
 * Moves top-level tweens through three lists: a new tween waits in pending_, the next update
 * carries it to running_ and steps it, and once dead it sits in killed_ until an update or the
 * destructor releases its resources. While the step loop runs, running_ is neither grown nor
 * shrunk; calls that would prune it check updating_ and leave that to the end of the update. Group
 * calls first take a snapshot of the matching tweens, so callbacks may add or kill tweens while
 * the snapshot is walked.
 */
#include "runtime/tween/TweenManager.h"

#include "runtime/engine/core/CurrentStack.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/tween/TweenHandle.h"

#include <algorithm>

namespace tween {

namespace {
// The managers made current, the most recent last; destroyed ones leave it wherever they are.
using CurrentManagers = engine::detail::CurrentStack<TweenManager>;
} // namespace

TweenManager::TweenManager() = default;

// Shared pointers held elsewhere can keep a tween alive after the manager, so tweens still listed
// are abandoned and lose their back pointer before it dangles. The manager check skips entries
// that no longer belong here, such as one that Detach cleared during an update.
TweenManager::~TweenManager() {
    ReleaseKilled();
    for (auto* list : {&running_, &pending_}) {
        for (auto& t : *list) {
            if (t->manager() == this) {
                t->Abandon();
                t->set_manager(nullptr);
                t->ReleaseResources();
            }
        }
    }
    CurrentManagers::Remove(this);
}

TweenManager* TweenManager::Current() {
    return CurrentManagers::Top();
}

void TweenManager::MakeCurrent() {
    CurrentManagers::Push(this);
}

// Goes to pending_ and not straight to running_, so a tween created in a callback cannot
// reallocate running_ under the step loop.
void TweenManager::Add(std::shared_ptr<TweenBase> tween) {
    tween->set_manager(this);
    pending_.push_back(std::move(tween));
}

// The caller must hold its own shared pointer to the tween: erasing the one in the list may drop
// the last reference, and the tween is still written to afterwards.
void TweenManager::Detach(TweenBase& tween) {
    // Tweens sequenced during an update are skipped by it and dropped when it ends.
    if (!updating_) {
        auto drop = [&](std::vector<std::shared_ptr<TweenBase>>& list) {
            list.erase(
                std::remove_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == &tween; }),
                list.end());
        };
        drop(pending_);
        drop(running_);
    }
    tween.set_manager(nullptr);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_) {
        engine::Debug::LogWarning("TweenManager::Update called from inside a tween callback; ignored");
        return;
    }
    // Set before any tween code runs, so that a group call made from a callback leaves the lists
    // alone until Compact runs below.
    updating_ = true;
    ReleaseKilled();
    for (auto& t : pending_) {
        if (t->IsSequenced()) {
            continue;
        }
        if (t->IsActive()) {
            running_.push_back(std::move(t));
        } else {
            t->set_manager(nullptr);
            killed_.push_back(std::move(t)); // killed before it ever ran
        }
    }
    pending_.clear();
    // Additions during the loop go to pending_, removals wait for Compact: the list is stable.
    std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase* t = running_[i].get();
        // Tested at each turn because an earlier step in this loop can kill a later tween or put
        // it into a sequence.
        if (t->IsActive() && !t->IsSequenced()) {
            t->Step(t->ignoreTimeScale ? unscaledDelta : scaledDelta);
        }
    }
    updating_ = false;
    Compact();
}

// Must not run during the step loop, which walks running_ by index. The partition is stable, so
// survivors keep stepping in the order they were added: of A, B, C with B killed, A and C remain
// in that order and B goes to killed_.
void TweenManager::Compact() {
    auto gone = [](const std::shared_ptr<TweenBase>& t) { return !t->IsActive() || t->IsSequenced(); };
    for (auto* list : {&running_, &pending_}) {
        auto end = std::stable_partition(list->begin(), list->end(), [&](const auto& t) { return !gone(t); });
        for (auto it = end; it != list->end(); ++it) {
            // A sequenced tween just loses its entry here; moving it to killed_ would release
            // resources its sequence may still need.
            if (!(*it)->IsSequenced()) {
                (*it)->set_manager(nullptr);
                killed_.push_back(std::move(*it));
            }
        }
        list->erase(end, list->end());
    }
}

void TweenManager::ReleaseKilled() {
    // Killed tweens may still be running code (a kill from inside their own callback), so they are
    // kept until the next update begins, when nothing of theirs runs.
    std::vector<std::shared_ptr<TweenBase>> released;
    // The swap leaves killed_ empty, so a tween that joins it during these releases waits for the
    // next round and does not disturb the loop.
    released.swap(killed_);
    for (auto& t : released) {
        t->ReleaseResources();
    }
}

// Returns shared pointers, so the tweens stay alive and the result stays valid when a callback
// changes the lists. Pending tweens are searched too, which lets one be paused or killed before
// its first step.
std::vector<std::shared_ptr<TweenBase>> TweenManager::Matching(const TweenKey& key) const {
    std::vector<std::shared_ptr<TweenBase>> out;
    if (key.empty()) {
        return out;
    }
    for (const auto* list : {&running_, &pending_}) {
        for (const auto& t : *list) {
            if (t->IsActive() && !t->IsSequenced() && key.Matches(t->target, t->id)) {
                out.push_back(t);
            }
        }
    }
    return out;
}

// The active test is repeated because the action on one tween may run a callback that kills
// another in the snapshot. The result counts the tweens the action was called on, whether or not
// it changed anything in them.
template <class F> int TweenManager::ForMatching(const TweenKey& key, F&& action) {
    int n = 0;
    for (const auto& t : Matching(key)) {
        if (t->IsActive()) {
            action(*t);
            ++n;
        }
    }
    if (!updating_) {
        Compact();
    }
    return n;
}

int TweenManager::Kill(const TweenKey& key, bool complete) {
    return ForMatching(key, [complete](TweenBase& t) { t.Kill(complete); });
}

int TweenManager::Complete(const TweenKey& key) {
    return ForMatching(key, [](TweenBase& t) { t.Complete(); });
}

int TweenManager::Pause(const TweenKey& key) {
    return ForMatching(key, [](TweenBase& t) { t.Pause(); });
}

int TweenManager::Play(const TweenKey& key) {
    return ForMatching(key, [](TweenBase& t) { t.Play(); });
}

int TweenManager::Restart(const TweenKey& key) {
    return ForMatching(key, [](TweenBase& t) { t.Restart(); });
}

// Tweens created by callbacks during the killing are not in the snapshot and survive.
int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenBase>> all;
    for (const auto* list : {&running_, &pending_}) {
        for (const auto& t : *list) {
            if (t->IsActive() && !t->IsSequenced()) {
                all.push_back(t);
            }
        }
    }
    int n = 0;
    for (const auto& t : all) {
        if (t->IsActive()) {
            t->Kill(complete);
            ++n;
        }
    }
    if (!updating_) {
        Compact();
    }
    return n;
}

bool TweenManager::IsTweening(const TweenKey& key, bool alsoCheckIfIsPlaying) const {
    for (const auto& t : Matching(key)) {
        if (!alsoCheckIfIsPlaying || t->IsPlaying()) {
            return true;
        }
    }
    return false;
}

std::vector<TweenHandle> TweenManager::TweensById(const TweenId& id, bool playingOnly) const {
    std::vector<TweenHandle> out;
    if (id.empty()) {
        return out;
    }
    for (const auto& t : Matching(TweenKey(id))) {
        if (!playingOnly || t->IsPlaying()) {
            out.emplace_back(t);
        }
    }
    return out;
}

// A null target makes an empty key, for which Matching returns nothing.
std::vector<TweenHandle> TweenManager::TweensByTarget(const void* target, bool playingOnly) const {
    std::vector<TweenHandle> out;
    for (const auto& t : Matching(TweenKey(target))) {
        if (!playingOnly || t->IsPlaying()) {
            out.emplace_back(t);
        }
    }
    return out;
}

int TweenManager::TotalActiveTweens() const {
    int n = 0;
    for (const auto* list : {&running_, &pending_}) {
        for (const auto& t : *list) {
            n += t->IsActive() && !t->IsSequenced() ? 1 : 0;
        }
    }
    return n;
}

int TweenManager::TotalPlayingTweens() const {
    int n = 0;
    for (const auto* list : {&running_, &pending_}) {
        for (const auto& t : *list) {
            n += t->IsPlaying() && !t->IsSequenced() ? 1 : 0;
        }
    }
    return n;
}

// Unsigned arithmetic wraps modulo 2^32, so overflow is well defined. After SetRandomSeed(0) the
// first result is 1013904223. Each call advances the state, so the order of the calls decides
// which seed a shake gets.
std::uint32_t TweenManager::NextSeed() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_;
}

} // namespace tween
