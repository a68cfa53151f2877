#pragma once
// The frame clock of one engine: scaled, unscaled and fixed time, advanced only by Engine::Step.
// The engine owns one and makes it current; the Time statics read the current one. Kept apart
// from the engine so its arithmetic (clamping, fixed-step catch-up) can be checked on its own.

namespace engine {

class IClock;

class TimeState {
public:
    TimeState();
    ~TimeState();
    TimeState(const TimeState&) = delete;
    TimeState& operator=(const TimeState&) = delete;

    // The state the Time statics read; null when no engine exists.
    static TimeState* Current();
    void MakeCurrent();

    // Starts a frame of `unscaledDt` real seconds; `realtime` is realtimeSinceStartup at its start.
    // The scaled delta is dt * timeScale, clamped to maximumDeltaTime.
    void BeginFrame(double unscaledDt, double realtime);
    // Advances to the next fixed step still owed for this frame's time and returns true, or
    // returns false (and leaves the fixed step) when fixed time has caught up.
    bool NextFixedStep();
    // The level-load origin of timeSinceLevelLoad.
    void MarkLevelLoaded() { levelLoadTime_ = time_; }
    // realtimeSinceStartup reads this clock (minus `origin`) live, between frames too.
    void SetRealClock(const IClock* clock, double origin) {
        realClock_ = clock;
        realOrigin_ = origin;
    }

    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledTime() const { return inFixedStep_ ? fixedUnscaledTime_ : unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtimeSinceStartup() const;
    double fixedTime() const { return fixedTime_; }
    double fixedUnscaledTime() const { return fixedUnscaledTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    double smoothDeltaTime() const { return smoothDeltaTime_; }
    double timeScale() const { return timeScale_; }
    double maximumDeltaTime() const { return maximumDeltaTime_; }
    double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    int frameCount() const { return frameCount_; }
    bool inFixedTimeStep() const { return inFixedStep_; }

    // Setters refuse values out of range (logged): timeScale < 0, fixedDeltaTime <= 0,
    // maximumDeltaTime <= 0.
    void set_timeScale(double scale);
    void set_fixedDeltaTime(double dt);
    void set_maximumDeltaTime(double dt);

private:
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double realtime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedUnscaledTime_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    double smoothDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    double maximumDeltaTime_ = 1.0 / 3.0;
    double levelLoadTime_ = 0.0;
    // Scaled time still owed to fixed steps; never above maximumDeltaTime.
    double fixedAccumulator_ = 0.0;
    int frameCount_ = 0;
    bool inFixedStep_ = false;
    const IClock* realClock_ = nullptr;
    double realOrigin_ = 0.0;
};

} // namespace engine
