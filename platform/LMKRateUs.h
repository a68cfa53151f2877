#pragma once
// LMKRateUs: the publisher SDK's rate-us bridge. Button opens the store's rating flow. Static; the
// call reaches the SDK stand-in of the running engine's world (runtime/sdk).

namespace platform {

class LMKRateUs {
public:
    static void Button();
};

} // namespace platform
