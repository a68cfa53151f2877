/*
 * Turns pairs of start and end times into one-way delays in seconds and averages them, leaving out
 * the outliers.
 */
#include "framework/net/LatencyData.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"

#include <cmath>

void LatencyData::Reset() {
    _samplesList = {};
}

void LatencyData::StartSample() {
    StartSampleAt(engine::Time::timeSinceLevelLoad());
}

void LatencyData::EndSample() {
    EndSampleAt(engine::Time::timeSinceLevelLoad());
}

void LatencyData::EndSampleAt(float time) {
    // A ping sent at 2.0 and answered at 2.1 is stored as 0.05.
    _samplesList.push_back((time - _lastTime) * 0.5f);
}

float LatencyData::CalcAverage(const std::list<float>& samples) {
    engine::Debug::Log(" CalcAverage ");
    if (samples.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (const float sample : samples) {
        sum += sample;
    }
    return static_cast<float>(sum / static_cast<double>(samples.size()));
}

float LatencyData::CalcLatency() const {
    const float mean = CalcAverage(_samplesList);
    if (mean == 0.0f) {
        // Every distance divided by a zero mean is undefined: nothing can be called an outlier.
        return mean;
    }
    std::list<float> kept;
    for (const float sample : _samplesList) {
        // For samples 0.05, 0.05, 0.05 and 0.13 the mean is 0.07: the first three lie about 29 %
        // away and stay, the last about 86 % and goes, giving 0.05.
        if (std::fabs(sample - mean) / std::fabs(mean) <= 0.35f) {
            kept.push_back(sample);
        }
    }
    return kept.empty() ? mean : CalcAverage(kept);
}
