#pragma once
// IMirraLockableStateControl: a lockable item's control as the ads control sees it while the
// item's rewarded video runs: the video's key, and the notice that the video ended with its reward.

#include <string>

namespace game {

class IMirraLockableStateControl {
public:
    virtual ~IMirraLockableStateControl() = default;
    virtual std::string GetRVKey() const = 0;
    virtual void OnRvReleased() = 0;
};

} // namespace game
