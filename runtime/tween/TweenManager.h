#pragma once
// TweenManager: runs the top-level tweens. The engine owns one, makes it current and calls Update
// once per frame (scaled and unscaled delta); a test owns its own. A tween created between two
// updates (also inside a tween callback during an update) first moves at the next update. Killed
// tweens leave the lists after the update in which they were killed, so killing inside callbacks
// is safe. Main thread only.

#include "runtime/tween/TweenBase.h"
#include "runtime/tween/TweenKey.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tween {

class TweenHandle;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the Tween entry points use; null when none exists.
    static TweenManager* Current();
    // Makes this manager current until it is destroyed or another one is made current. When the
    // current one is destroyed, the most recently made current of those still alive takes over.
    void MakeCurrent();

    // Steps every running tween: those that ignore the time scale by unscaledDelta, the others by
    // scaledDelta. Calling it from inside a tween callback is refused with a warning.
    void Update(float scaledDelta, float unscaledDelta);

    // Takes a new top-level tween; it starts at the next Update.
    void Add(std::shared_ptr<TweenBase> tween);
    // A tween that was put into a sequence leaves the manager's lists.
    void Detach(TweenBase& tween);

    // Group control over the top-level tweens whose target or id matches; each returns how many
    // tweens it affected.
    int Kill(const TweenKey& key, bool complete = false);
    int Complete(const TweenKey& key);
    int Pause(const TweenKey& key);
    int Play(const TweenKey& key);
    int Restart(const TweenKey& key);
    int KillAll(bool complete = false);
    bool IsTweening(const TweenKey& key, bool alsoCheckIfIsPlaying = false) const;
    std::vector<TweenHandle> TweensById(const TweenId& id, bool playingOnly = false) const;
    std::vector<TweenHandle> TweensByTarget(const void* target, bool playingOnly = false) const;
    int TotalActiveTweens() const;
    int TotalPlayingTweens() const;

    // Seeds for shake tweens come from here, so a run with the same seed shakes the same way.
    void SetRandomSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t NextSeed();

private:
    template <class F> int ForMatching(const TweenKey& key, F&& action);
    std::vector<std::shared_ptr<TweenBase>> Matching(const TweenKey& key) const;
    void Compact();
    void ReleaseKilled();

    std::vector<std::shared_ptr<TweenBase>> running_;
    std::vector<std::shared_ptr<TweenBase>> pending_;
    std::vector<std::shared_ptr<TweenBase>> killed_; // released at the start of the next update
    bool updating_ = false;
    std::uint32_t seed_ = 0x5EED1234u;
};

} // namespace tween
