#pragma once
// Runs actions on the engine's main thread: Post after a number of frames, Send at once.

#include <functional>

namespace fw {

class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    virtual void Post(std::function<void()> action, int minFrameDelay) = 0;
    virtual void Send(std::function<void()> action) = 0;
};

} // namespace fw
