#pragma once
// Time: the frame clock as game code reads it (Time::deltaTime(), Time::timeScale()...). Reads the
// current engine's TimeState; with no engine every getter reads 0 (timeScale 1) and setters do
// nothing. Inside FixedUpdate, time() and deltaTime() read the fixed clock.

namespace engine {

class Time {
public:
    // Scaled seconds since the engine started (fixedTime inside a fixed step).
    static float time();
    static double timeAsDouble();
    // Scaled seconds of this frame, at most maximumDeltaTime (fixedDeltaTime inside a fixed step).
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    // Real seconds since the engine started, from its real clock (moves between frames too).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static void set_fixedDeltaTime(float dt);
    static float fixedTime();
    static float fixedUnscaledTime();
    static float smoothDeltaTime();
    // 0 pauses scaled time (Update still runs, FixedUpdate does not).
    static float timeScale();
    static void set_timeScale(float scale);
    static int frameCount();
    static float timeSinceLevelLoad();
    static float maximumDeltaTime();
    static void set_maximumDeltaTime(float dt);
    static bool inFixedTimeStep();
};

} // namespace engine
