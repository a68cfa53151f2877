#pragma once
// A latency estimate for a realtime match from round-trip samples: StartSample when a ping leaves,
// EndSample when its answer arrives (half the round trip is kept), ten samples, then CalcLatency
// drops the samples more than 35 % away from their mean. Times come from the engine's time since
// the scene loaded, so a round trip across a scene load gives a wrong sample. A plain value owned
// by the match code that measures.

#include <list>

class LatencyData {
public:
    static constexpr int NUM_OF_SAMPLES = 10;

    LatencyData() { Reset(); }
    void Reset();
    void StartSample();
    void EndSample();
    // The time of a sample as the caller measured it (seconds since the scene loaded).
    void StartSampleAt(float time) { _lastTime = time; }
    void EndSampleAt(float time);
    bool IsFinished() const { return static_cast<int>(_samplesList.size()) == NUM_OF_SAMPLES; }
    // The mean of the samples without outliers; when every sample is an outlier the mean of all
    // of them, and 0 without samples.
    float CalcLatency() const;
    // The mean; 0 for no samples.
    static float CalcAverage(const std::list<float>& samples);
    const std::list<float>& samples() const { return _samplesList; }

private:
    std::list<float> _samplesList;
    float _lastTime = 0.0f;
};
