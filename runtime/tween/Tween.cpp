/*
 * Makes tweens and sequences and registers them with the current manager, or passes group commands
 * on to it. Each value tween takes the same path: a plugin that knows how to read and write the
 * value is wrapped in a Tweener by Start, added to the manager and returned as a handle. Making
 * something needs a current manager and throws without one, while group commands then do nothing.
 */
#include "runtime/tween/Tween.h"

#include "runtime/tween/Sequence.h"

#include <stdexcept>

namespace tween {

TweenManager& Tween::Manager() {
    TweenManager* m = TweenManager::Current();
    if (m == nullptr) {
        throw std::logic_error("No TweenManager is current: the engine makes one current; a test creates a "
                               "TweenManager and calls MakeCurrent() before making tweens");
    }
    return *m;
}

// The plugin's ownership moves into the tweener, which the manager is given before the handle
// takes over the local pointer. The ease is set before Add, so the manager receives a tweener that
// is fully set up.
TweenHandle Tween::Start(std::unique_ptr<TweenerPlugin> plugin, float duration, Ease ease) {
    TweenManager& m = Manager();
    auto tweener = std::make_shared<Tweener>(std::move(plugin), duration);
    tweener->ease = ease;
    m.Add(tweener);
    return TweenHandle(std::move(tweener));
}

TweenHandle Tween::ToRotation(std::function<engine::Quaternion()> getter,
                              std::function<void(engine::Quaternion)> setter, engine::Vector3 endEuler,
                              float duration, RotateMode mode) {
    return Start(std::make_unique<EulerPlugin>(std::move(getter), std::move(setter), endEuler, mode),
                 duration);
}

// The getter and setter deal in whole colours although only one float is tweened, so each write
// also sets the other channels.
TweenHandle Tween::ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                           float endAlpha, float duration) {
    return Start(std::make_unique<AlphaPlugin>(std::move(getter), std::move(setter), endAlpha), duration);
}

TweenHandle Tween::Path(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                        std::vector<engine::Vector3> waypoints, float duration, PathType pathType) {
    return Start(
        std::make_unique<PathPlugin>(std::move(getter), std::move(setter), std::move(waypoints), pathType),
        duration);
}

// The duration is passed twice: to the plugin, because vibrato is a rate per second, and to the
// tweener, which runs for that long. The ease is Linear because the default for tweens would bunch
// the swings together in time.
TweenHandle Tween::Punch(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                         engine::Vector3 punch, float duration, int vibrato, float elasticity) {
    return Start(std::make_unique<PunchPlugin>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                               elasticity),
                 duration, Ease::Linear);
}

TweenHandle Tween::Shake(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                         float duration, engine::Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    // Taken from the manager, so the jolts depend on the seeds handed out before. Use the overload
    // with a seed when a shake has to be repeatable on its own.
    std::uint32_t seed = Manager().NextSeed();
    return Shake(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, fadeOut,
                 seed);
}

TweenHandle Tween::Shake(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                         float duration, engine::Vector3 strength, int vibrato, float randomness,
                         bool fadeOut, std::uint32_t seed) {
    return Start(std::make_unique<ShakePlugin>(std::move(getter), std::move(setter), duration, strength,
                                               vibrato, randomness, fadeOut, seed),
                 duration, Ease::Linear);
}

SequenceHandle Tween::Sequence() {
    TweenManager& m = Manager();
    // The namespace is needed: inside this class the plain name Sequence means this method.
    auto sequence = std::make_shared<tween::Sequence>();
    m.Add(sequence);
    return SequenceHandle(std::move(sequence));
}

TweenHandle Tween::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    SequenceHandle s = Sequence();
    // The sequence holds nothing but an interval, so its length is the delay: 2 seconds give a
    // duration of 2, and a negative delay counts as 0. The callback is attached to the completion
    // of the whole sequence and is not an item on its timeline.
    s.AppendInterval(delay).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
    return s;
}

int Tween::Kill(const TweenKey& key, bool complete) {
    // Asks for the current manager directly and not through Manager(), which would throw. Cleanup
    // code can therefore call this, and the group commands below, after the manager has gone.
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(key, complete) : 0;
}

int Tween::Complete(const TweenKey& key) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Complete(key) : 0;
}

int Tween::Pause(const TweenKey& key) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Pause(key) : 0;
}

int Tween::Play(const TweenKey& key) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Play(key) : 0;
}

int Tween::Restart(const TweenKey& key) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Restart(key) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

bool Tween::IsTweening(const TweenKey& key, bool alsoCheckIfIsPlaying) {
    TweenManager* m = TweenManager::Current();
    // With no manager nothing can be running, so the answer is false and not an error.
    return m ? m->IsTweening(key, alsoCheckIfIsPlaying) : false;
}

std::vector<TweenHandle> Tween::TweensById(const TweenId& id, bool playingOnly) {
    TweenManager* m = TweenManager::Current();
    return m ? m->TweensById(id, playingOnly) : std::vector<TweenHandle>{};
}

// The target is only an address here: it is passed on without being read. Without a manager the
// list is empty, so callers can loop over the result with no check of their own.
std::vector<TweenHandle> Tween::TweensByTarget(const void* target, bool playingOnly) {
    TweenManager* m = TweenManager::Current();
    return m ? m->TweensByTarget(target, playingOnly) : std::vector<TweenHandle>{};
}

} // namespace tween
