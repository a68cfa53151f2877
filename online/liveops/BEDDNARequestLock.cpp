/*
 * Arbitrates one request slot without timers or callbacks: a vanished or overdue holder is noticed
 * only when an entry point runs Sweep. TryRetain takes the slot or queues the key. Release and
 * Sweep both end in Free, which hands the slot straight on through GrantNext. A waiter granted
 * this way finds out at its next TryRetain, which sees its own address as the holder.
 */
#include "online/liveops/BEDDNARequestLock.h"

#include "analytics/CampaignManager.h"
#include "online/liveops/BELogger.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace online {

namespace {

using LockPtr = BEDDNARequestLock::LockPtr;

struct Waiting {
    std::weak_ptr<BEDDNARequestLock::LockObject> key;
    // Raw addresses here and in LockState are only compared, never dereferenced.
    const BEDDNARequestLock::LockObject* address = nullptr; // identity while the key may be gone
    std::uint64_t arrival = 0;
};

struct LockState {
    std::weak_ptr<BEDDNARequestLock::LockObject> holder;
    // Non-null with an expired holder is how Sweep tells a lost holder from a free slot.
    const BEDDNARequestLock::LockObject* holderAddress = nullptr;
    double heldSince = 0.0;
    std::vector<Waiting> queue;
    // Only grows, so a key that leaves the queue and comes back ranks behind its equals.
    std::uint64_t arrivals = 0;
};

LockState& State() { return studio::detail::World<LockState>(); }

// Unscaled time keeps the hold limit running while the game's time scale is zero.
double LockNow() { return engine::Engine::Current() ? static_cast<double>(engine::Time::unscaledTime()) : 0.0; }

bool Concurrent() { return analytics::CampaignManager::Instance()->SupportsConcurrentRequests(); }

// Higher priority first, no priority last, then earlier arrival.
bool Before(const BEDDNARequestLock::LockObject& a, std::uint64_t arrivalA, const BEDDNARequestLock::LockObject& b,
            std::uint64_t arrivalB) {
    // For priority 2 (arrival 3), no priority (arrival 1) and priority 2 (arrival 5), the order of
    // grants is arrivals 3, 5, 1.
    if (a.priority != b.priority) {
        if (!a.priority || !b.priority) {
            return a.priority.has_value();
        }
        return *a.priority > *b.priority;
    }
    return arrivalA < arrivalB;
}

void Hold(LockState& s, const LockPtr& key) {
    s.holder = key;
    s.holderAddress = key.get();
    s.heldSince = LockNow();
    BELogger::Log("request lock retained by " + key->id);
}

// Hands a free slot to the best live waiting key.
void GrantNext(LockState& s) {
    // Expired keys must go first: the loop below dereferences the result of each lock() without a
    // check.
    std::erase_if(s.queue, [](const Waiting& w) { return w.key.expired(); });
    if (s.queue.empty()) {
        return;
    }
    auto best = s.queue.begin();
    LockPtr bestKey = best->key.lock();
    for (auto it = std::next(s.queue.begin()); it != s.queue.end(); ++it) {
        LockPtr key = it->key.lock();
        if (Before(*key, it->arrival, *bestKey, best->arrival)) {
            best = it;
            bestKey = std::move(key);
        }
    }
    s.queue.erase(best);
    Hold(s, bestKey);
}

// On return the slot may already belong to another key, so callers must not assume it is free.
void Free(LockState& s) {
    s.holder.reset();
    s.holderAddress = nullptr;
    GrantNext(s);
}

// Frees the slot of a holder that is gone or kept it too long.
void Sweep(LockState& s) {
    if (s.holderAddress == nullptr) {
        return;
    }
    LockPtr holder = s.holder.lock();
    if (!holder) {
        BELogger::LogError("request lock holder gone without a release; the slot passes on");
        Free(s);
    } else if (LockNow() - s.heldSince > BEDDNARequestLock::kMaxHoldSeconds) {
        BELogger::LogError(base::Format("request lock held by {0} for over {1:F0} s; the slot passes on",
                                        holder->id, BEDDNARequestLock::kMaxHoldSeconds));
        Free(s);
    }
}

void Dequeue(LockState& s, const BEDDNARequestLock::LockObject* key) {
    std::erase_if(s.queue, [key](const Waiting& w) { return w.address == key; });
}

// Leaves the queue when the waiting routine ends without the slot; gives back a slot handed to it
// that it never saw.
struct WaitGuard {
    LockPtr key;
    bool done = false;
    ~WaitGuard() {
        // The guard can outlive the engine, and then it leaves the lock state alone.
        if (done || !key || engine::Engine::Current() == nullptr) {
            return;
        }
        LockState& s = State();
        Dequeue(s, key.get());
        if (s.holderAddress == key.get()) {
            Free(s);
        }
    }
};

} // namespace

bool BEDDNARequestLock::TryRetain(const LockPtr& lock) {
    // Nothing is recorded for these successes, so a later Release of such a key finds no match and
    // changes nothing.
    if (!lock || Concurrent()) {
        return true;
    }
    LockState& s = State();
    Sweep(s);
    if (s.holderAddress == lock.get()) {
        return true;
    }
    // A free slot means GrantNext found no live waiter, and keys queue only while the slot is
    // held, so taking it here overtakes nobody.
    if (s.holderAddress == nullptr) {
        Dequeue(s, lock.get());
        Hold(s, lock);
        return true;
    }
    const bool queued = std::any_of(s.queue.begin(), s.queue.end(),
                                    [&](const Waiting& w) { return w.address == lock.get(); });
    // WaitForRetain comes back here each frame; queuing the key once keeps its first arrival
    // number.
    if (!queued) {
        s.queue.push_back(Waiting{lock, lock.get(), ++s.arrivals});
    }
    return false;
}

engine::Routine BEDDNARequestLock::WaitForRetain(LockPtr lock) {
    // The guard lives in the routine's frame, so destroying the routine while it is suspended at
    // the yield runs its destructor with done still false.
    WaitGuard guard{lock};
    while (!TryRetain(lock)) {
        co_yield nullptr;
    }
    guard.done = true;
}

void BEDDNARequestLock::Release(const LockPtr& lock) {
    if (!lock) {
        return;
    }
    LockState& s = State();
    // Sweeping first means a late Release from an evicted holder no longer matches and cannot free
    // the slot of its successor.
    Sweep(s);
    if (s.holderAddress == lock.get()) {
        BELogger::Log("request lock released by " + lock->id);
        Free(s);
    } else {
        Dequeue(s, lock.get());
    }
}

bool BEDDNARequestLock::IsHolding(const LockPtr& lock) {
    LockState& s = State();
    Sweep(s);
    // A free slot has a null holderAddress, so without the first test a null key would count as
    // holding it.
    return lock && s.holderAddress == lock.get();
}

std::optional<std::string> BEDDNARequestLock::HolderId() {
    LockState& s = State();
    Sweep(s);
    if (LockPtr holder = s.holder.lock()) {
        return holder->id;
    }
    return std::nullopt;
}

std::size_t BEDDNARequestLock::WaitingCount() {
    LockState& s = State();
    // Prunes dropped keys but does not sweep, so asking for the count never moves the slot.
    std::erase_if(s.queue, [](const Waiting& w) { return w.key.expired(); });
    return s.queue.size();
}

} // namespace online
