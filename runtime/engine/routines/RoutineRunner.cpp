/*
 * Keeps started routines in a map by id and advances them when the engine runs a phase. Start and
 * the phases both go through Resume, which steps the innermost routine of an entry until it yields
 * something to wait for; IsReady later tests that wait, and End takes the entry out and destroys
 * its frames. Since a step or a frame's destructor can start or stop routines, loops that do so
 * walk a copy of the ids and look each one up again. Ended routines are counted, and a change in
 * that count makes a phase look for routines waiting on their handles.
 */
#include "runtime/engine/routines/RoutineRunner.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/ObjectRegistry.h"

#include <atomic>
#include <stdexcept>

namespace engine {

namespace {

// Starts at 1 because a default handle has id 0. Shared by all runners, so two of them do not hand
// out the same id.
std::atomic<std::uint64_t> g_nextRoutineId{1};

Object* ResolveHost(ObjectHandle host) {
    if (host.slot == 0) {
        return nullptr;
    }
    ObjectRegistry* registry = ObjectRegistry::Current();
    return registry ? registry->Resolve(host) : nullptr;
}

bool HostAlive(ObjectHandle host) {
    return host.slot == 0 || ResolveHost(host) != nullptr;
}

std::string DisplayName(const std::string& name) {
    return name.empty() ? std::string("<unnamed>") : name;
}

// A yielded value that does not suspend: a predicate or custom wait already satisfied, a handle of
// a routine that has already ended.
bool SatisfiedAtYield(const YieldValue& v) {
    if (const auto* until = std::get_if<WaitUntil>(&v)) {
        // An unset predicate counts as satisfied, since calling an empty std::function throws.
        return !until->predicate || until->predicate();
    }
    if (const auto* whilst = std::get_if<WaitWhile>(&v)) {
        return !whilst->predicate || !whilst->predicate();
    }
    if (const auto* custom = std::get_if<CustomYieldInstructionPtr>(&v)) {
        return !*custom || !(*custom)->keepWaiting();
    }
    if (const auto* handle = std::get_if<Coroutine>(&v)) {
        return handle->IsFinished();
    }
    // Null, timed and frame waits and operations land here, so they suspend even with zero seconds
    // or an operation already done.
    return false;
}

} // namespace

const std::string& Coroutine::Name() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

RoutineRunner::~RoutineRunner() {
    // Set first: Start then hands back finished handles, so destructors cannot keep adding
    // entries.
    destroying_ = true;
    // A frame's destructors may stop or start others; loop until nothing is left.
    while (!entries_.empty()) {
        StopEverything();
    }
}

Coroutine RoutineRunner::Start(ObjectHandle host, Routine routine, std::string name) {
    auto state = std::make_shared<Coroutine::State>();
    state->id = g_nextRoutineId.fetch_add(1);
    state->name = std::move(name);
    Coroutine handle(state);
    if (routine.IsEmpty() || destroying_) {
        state->finished = true;
        return handle;
    }
    if (!HostAlive(host)) {
        state->finished = true;
        Debug::LogError("Routine '" + DisplayName(state->name) +
                        "' was not started: its host object is gone. Start routines on a live object.");
        return handle;
    }
    auto entry = std::make_unique<Entry>();
    entry->state = state;
    entry->host = host;
    entry->stack.push_back(std::make_shared<Routine>(std::move(routine)));
    // The entry is on the heap, so this reference outlives the move of its pointer into the map.
    // Resume may end and free it, so only the handle is used afterwards.
    Entry& e = *entry;
    entries_.emplace(state->id, std::move(entry));
    Resume(e);
    return handle;
}

void RoutineRunner::Stop(const Coroutine& routine) {
    if (routine) {
        End(routine.Id());
    }
}

void RoutineRunner::Stop(ObjectHandle host, std::string_view name) {
    if (name.empty()) {
        return;
    }
    // End erases from the map and can run code that changes it further, so matches are gathered
    // first. An id that is gone by its turn is ignored by End.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, e] : entries_) {
        if (e->host == host && e->state->name == name) {
            ids.push_back(id);
        }
    }
    for (auto id : ids) {
        End(id);
    }
}

void RoutineRunner::StopAll(ObjectHandle host) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, e] : entries_) {
        if (e->host == host) {
            ids.push_back(id);
        }
    }
    for (auto id : ids) {
        End(id);
    }
}

void RoutineRunner::StopEverything() {
    for (auto id : Ids()) {
        End(id);
    }
}

std::size_t RoutineRunner::CountOn(ObjectHandle host) const {
    std::size_t n = 0;
    for (const auto& [id, e] : entries_) {
        // A routine that was stopped from inside its own step keeps its entry until the step
        // returns, but no longer counts here; ActiveCount still includes it.
        if (e->host == host && !e->stopRequested) {
            ++n;
        }
    }
    return n;
}

void RoutineRunner::BeginFrame(double scaledTime, double realtimeSinceStartup) {
    ++frame_;
    frameOpen_ = true;
    scaledTime_ = scaledTime;
    realtime_ = realtimeSinceStartup;
}

void RoutineRunner::EnsureFrameOpen() {
    // Without BeginFrame, a fixed step opens frame 1, the update runs in it, the end of frame
    // closes it, and the next phase opens frame 2.
    if (!frameOpen_) {
        ++frame_;
        frameOpen_ = true;
    }
}

void RoutineRunner::RunFixedStep() {
    EnsureFrameOpen();
    RunPhase(Phase::FixedStep);
}

void RoutineRunner::RunUpdate(double scaledTime, double realtimeSinceStartup) {
    EnsureFrameOpen();
    scaledTime_ = scaledTime;
    realtime_ = realtimeSinceStartup;
    RunPhase(Phase::Update);
}

void RoutineRunner::RunEndOfFrame() {
    EnsureFrameOpen();
    RunPhase(Phase::EndOfFrame);
    frameOpen_ = false;
}

void RoutineRunner::RunPhase(Phase phase) {
    if (phaseDepth_ > 0) {
        Debug::LogError(
            "RoutineRunner: a phase was run from inside a routine step; ignored. Only the engine's "
            "frame runs the routine phases.");
        return;
    }
    // A new number for each phase run; Resume stamps it on the entry, which keeps the loop below
    // from resuming an entry already advanced in this phase.
    ++pass_;
    ++phaseDepth_;
    // Ends from outside a phase are picked up by RunUpdate's own test of handle waits.
    endedSeen_ = endedCount_;
    for (auto id : Ids()) {
        Entry* e = Find(id);
        // resumedInPass matters for a handle waiter that ResumeHandleWaiters advanced before the
        // loop got to it.
        if (!e || e->running || e->stopRequested || e->resumedInPass == pass_) {
            continue;
        }
        if (!HostAlive(e->host)) {
            End(id);
        } else {
            bool ready = false;
            try {
                ready = IsReady(*e, phase);
            } catch (...) {
                // The test calls game code, which may throw. ready is still false then, so the
                // entry freed by End is not touched below.
                LogStepException(*e, std::current_exception());
                End(id);
            }
            if (ready) {
                Resume(*e);
            }
        }
        // Run after each entry and not once per phase, so a waiter goes on before the next routine
        // in start order.
        ResumeHandleWaiters();
    }
    --phaseDepth_;
}

bool RoutineRunner::IsReady(Entry& e, Phase phase) const {
    const YieldValue& w = e.wait;
    if (phase == Phase::FixedStep) {
        return std::holds_alternative<WaitForFixedUpdate>(w);
    }
    if (phase == Phase::EndOfFrame) {
        return std::holds_alternative<WaitForEndOfFrame>(w);
    }
    // Comes before the frame test below: a waiter may go on in the frame it yielded in if its
    // target has ended.
    if (const auto* handle = std::get_if<Coroutine>(&w)) {
        return handle->IsFinished();
    }
    if (std::holds_alternative<WaitForFixedUpdate>(w) || std::holds_alternative<WaitForEndOfFrame>(w)) {
        return false;
    }
    // A routine started in Update of frame 5 has yieldFrame 5 and is held back while frame_ is 5.
    if (e.yieldFrame >= frame_) {
        return false; // yielded in this frame
    }
    return std::visit(
        [&](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, WaitForSeconds>) {
                return scaledTime_ >= e.deadline;
            } else if constexpr (std::is_same_v<T, WaitForSecondsRealtime>) {
                return realtime_ >= e.deadline;
            } else if constexpr (std::is_same_v<T, WaitUntil>) {
                return !v.predicate || v.predicate();
            } else if constexpr (std::is_same_v<T, WaitWhile>) {
                return !v.predicate || !v.predicate();
            } else if constexpr (std::is_same_v<T, AsyncOperationPtr>) {
                return !v || v->isDone();
            } else if constexpr (std::is_same_v<T, CustomYieldInstructionPtr>) {
                return !v || !v->keepWaiting();
            } else {
                return true; // next frame
            }
        },
        w);
}

void RoutineRunner::Resume(Entry& e) {
    // While this is set, End only marks the entry, so its stack and frames stay valid during the
    // step.
    e.running = true;
    e.resumedInPass = pass_;
    e.wait = nullptr;
    bool waiting = false;
    try {
        for (int continuations = 0;; ++continuations) {
            if (continuations >= kMaxContinuations) {
                Debug::LogError("Routine '" + DisplayName(e.state->name) + "' continued " +
                                    std::to_string(kMaxContinuations) +
                                    " times in one step without waiting; stopped. Yield nullptr or a "
                                    "wait inside loops.",
                                ResolveHost(e.host));
                break;
            }
            Routine& top = *e.stack.back();
            const bool more = top.MoveNext();
            if (e.stopRequested) {
                break;
            }
            if (!more) {
                if (e.stack.size() == 1) {
                    break; // finished
                }
                // The child ended: destroy its frame now and let the parent continue at once.
                std::shared_ptr<Routine> child = std::move(e.stack.back());
                e.stack.pop_back();
                *child = Routine{};
                // The child's destructors may have stopped this routine.
                if (e.stopRequested) {
                    break;
                }
                continue;
            }
            const YieldValue& v = top.Current();
            if (const auto* nested = std::get_if<std::shared_ptr<Routine>>(&v)) {
                if (*nested && (*nested)->IsRunnable()) {
                    e.stack.push_back(*nested);
                }
                continue;
            }
            if (SatisfiedAtYield(v)) {
                continue;
            }
            // Copied after the poll in SatisfiedAtYield, so state a predicate holds by value
            // carries over to the later polls.
            e.wait = v;
            e.yieldFrame = frame_;
            if (const auto* s = std::get_if<WaitForSeconds>(&v)) {
                // With scaledTime_ at 0.25 and 0.5 seconds the deadline is 0.75.
                e.deadline = scaledTime_ + static_cast<double>(s->seconds);
            } else if (const auto* r = std::get_if<WaitForSecondsRealtime>(&v)) {
                e.deadline = realtime_ + static_cast<double>(r->seconds);
            }
            waiting = true;
            break;
        }
    } catch (...) {
        LogStepException(e, std::current_exception());
        waiting = false;
    }
    // Cleared before End, which would otherwise only mark the entry again. After End, e is gone.
    e.running = false;
    if (!waiting || e.stopRequested) {
        End(e.state->id);
    }
}

void RoutineRunner::ResumeHandleWaiters() {
    // Repeats until a round ends nothing. If routine 1 waits on 2 and 2 on 3, the end of 3 lets 2
    // finish in the first round, after 1 was passed over; the second round resumes 1.
    while (endedSeen_ != endedCount_) {
        endedSeen_ = endedCount_;
        for (auto id : Ids()) {
            Entry* e = Find(id);
            if (!e || e->running || e->stopRequested) {
                continue;
            }
            const auto* handle = std::get_if<Coroutine>(&e->wait);
            if (!handle || !handle->IsFinished()) {
                continue;
            }
            if (!HostAlive(e->host)) {
                End(id);
                continue;
            }
            Resume(*e);
        }
    }
}

void RoutineRunner::End(std::uint64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        return;
    }
    if (it->second->running) {
        it->second->stopRequested = true; // ends when its step returns
        return;
    }
    // Out of the map, finished and counted before the frames' destructors run, so a callback sees
    // the routine as ended and a second End finds nothing.
    std::unique_ptr<Entry> owned = std::move(it->second);
    entries_.erase(it);
    owned->state->finished = true;
    ++endedCount_;
    // Unwind like a call stack: the innermost child's frame first. The destructors may call back.
    while (!owned->stack.empty()) {
        std::shared_ptr<Routine> r = std::move(owned->stack.back());
        owned->stack.pop_back();
        *r = Routine{};
    }
    owned->wait = nullptr;
}

void RoutineRunner::LogStepException(const Entry& e, std::exception_ptr error) const {
    const Object* host = ResolveHost(e.host);
    std::string what;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        Debug::LogException(ex, host);
        what = ex.what();
    } catch (...) {
        const std::runtime_error unknown("unknown exception");
        Debug::LogException(unknown, host);
        what = unknown.what();
    }
    Debug::LogError("Routine '" + DisplayName(e.state->name) + "' (#" + std::to_string(e.state->id) + ")" +
                        (host ? " on " + host->ToString() : std::string()) +
                        " stopped by an exception: " + what,
                    host);
}

std::vector<std::uint64_t> RoutineRunner::Ids() const {
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    for (const auto& [id, e] : entries_) {
        ids.push_back(id);
    }
    return ids;
}

RoutineRunner::Entry* RoutineRunner::Find(std::uint64_t id) {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : it->second.get();
}

} // namespace engine
