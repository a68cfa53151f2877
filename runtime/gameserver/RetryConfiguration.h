#pragma once
// When and how often the client repeats a request that failed on the way: answers 500, 502, 503 and
// 504 and transport failures (no answer) are retried; every other failure ends the call at once.
// Attempt n+1 waits the exponential delay baseDelayMs * 2^(n-1), passed through the jitter, on the
// client's delay clock (never a real sleep of its own). maxAttempts counts every attempt, the first
// included, so the default 4 gives up to three retries. The client holds one global configuration
// (Client::GlobalRetryConfiguration, readable and replaceable); a call may bring its own. Plain value.

#include "runtime/base/SystemRandom.h"

#include <functional>
#include <vector>

namespace gameserver {

// One retry about to be made.
struct Retry {
    int attempt = 0;            // the attempt that will run: 2 for the first retry
    int exponentialDelayMs = 0; // before the jitter
    int delayMs = 0;            // after the jitter: what the client waits
};

// Answers the delay to wait, from the retries made so far (the one being planned not yet included),
// the exponential delay and the client's random source. Runs on the main thread.
using RetryJitter =
    std::function<int(const std::vector<Retry>& history, int delayMs, base::SystemRandom& random)>;
// Told of each retry before its wait: the retry's number (1 for the first) and the retry.
using RetryListener = std::function<void(int retryNumber, const Retry& retry)>;

struct RetryConfiguration {
    static constexpr int kDefaultBaseDelayMs = 500;
    static constexpr int kDefaultMaxAttempts = 4;

    int baseDelayMs = kDefaultBaseDelayMs;
    int maxAttempts = kDefaultMaxAttempts;
    RetryListener listener;
    // Empty: the default jitter, a uniform share of the delay, DefaultJitter.
    RetryJitter jitter;

    // The delay times a uniform value in [0, 1), rounded to the nearest integer.
    static int DefaultJitter(const std::vector<Retry>& history, int delayMs, base::SystemRandom& random);
};

} // namespace gameserver
