#pragma once
// ILaunchTimeListener: the framework's view of the launch-time measure: how long the application
// took to launch, not counting time spent in the background. The game context binds it to the
// studio's listener instance, shared across contexts; the implementation owns its own state.

namespace fw {

class ILaunchTimeListener {
public:
    virtual ~ILaunchTimeListener() = default;
    // Seconds since start-up minus the time spent paused, at least 0.
    virtual float LaunchTime() = 0;
};

} // namespace fw
