#pragma once
// BEDDNARequestLock: the one slot for decision-point requests to the campaign engine, which answers
// one at a time. A requester queues a key (LockObject) with WaitForRetain and releases it with
// Release when its request ends, however it ends. The slot goes to the waiting key of the highest
// priority, ties by arrival; a key without a priority ranks below every other. When the campaign
// engine takes concurrent requests every key holds at once.
//
// The slot never waits on a release that does not come: the lock keeps its keys weakly, so a key
// whose owner dropped it loses its place or the slot, a waiting routine destroyed with its host
// leaves the queue (and gives back a slot it had just been handed), and a holder that keeps the
// slot longer than kMaxHoldSeconds of unscaled game time loses it with a warning. State per engine world;
// main thread only.

#include "runtime/engine/routines/Routine.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace online {

class BEDDNARequestLock {
public:
    struct LockObject {
        std::string id;
        std::optional<int> priority;
    };
    using LockPtr = std::shared_ptr<LockObject>;

    // Longer than any request may take (the campaign bridge gives up after 4 s).
    static constexpr double kMaxHoldSeconds = 30.0;

    static LockPtr CreateLock(std::string id, std::optional<int> priority = std::nullopt) {
        return std::make_shared<LockObject>(LockObject{std::move(id), priority});
    }

    // Ends once the key holds the slot (at once when the slot is free, when the key already holds
    // it, or when the campaign engine takes concurrent requests); else queues it and waits, one
    // check per frame.
    static engine::Routine WaitForRetain(LockPtr lock);
    // One check without waiting: true when the key holds the slot now (queuing it when not).
    static bool TryRetain(const LockPtr& lock);
    // When the key holds the slot, the slot passes to the best waiting key (free when none is
    // left); a waiting key leaves the queue. Anything else does nothing.
    static void Release(const LockPtr& lock);

    static bool IsHolding(const LockPtr& lock);
    // The id of the key holding the slot; none when free.
    static std::optional<std::string> HolderId();
    static std::size_t WaitingCount();
};

} // namespace online
