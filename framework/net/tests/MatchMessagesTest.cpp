/*
 * Checks the wire form of the small match messages and the latency estimate, using values worked
 * out by hand. The messages go through their byte form in both directions, while the Samples
 * helper feeds made-up round trips to the latency data.
 */
#include "framework/net/BaseDto.h"
#include "framework/net/LatencyData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fw {
namespace {

using Bytes = BaseDto::Bytes;

TEST(ConnMatchMessages, FieldsTravelAsFourLittleEndianBytes) {
    EXPECT_TRUE(PingDto().Serialize().empty());
    ReadyDto ready;
    ready.level = 1;
    EXPECT_EQ(ready.Serialize(), (Bytes{0x01, 0x00, 0x00, 0x00}));
    GameOverDto over;
    over.score = -1;
    EXPECT_EQ(over.Serialize(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));

    SyncRealtimeDto sync;
    // Lowest byte first, FF FF FF 7F is 0x7FFFFFFF; read highest byte first it would be -129.
    sync.Desserialize(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x09});
    EXPECT_EQ(sync.randomSeed, 2147483647) << "bytes beyond the field are ignored";
    GameOverDto back;
    back.Desserialize(over.Serialize());
    EXPECT_EQ(back.score, -1);
}

TEST(ConnMatchMessages, AShortMessageIsAnErrorAndReadsNothingPastItsEnd) {
    for (const Bytes& bytes : {Bytes{}, Bytes{0x01}, Bytes{0x01, 0x02, 0x03}}) {
        ReadyDto ready;
        // The 42 must outlive the exception, so the field may change only after all four bytes
        // were read.
        ready.level = 42;
        EXPECT_THROW(ready.Desserialize(bytes), EndOfDataError) << bytes.size();
        EXPECT_EQ(ready.level, 42);
    }
    PingDto ping;
    EXPECT_NO_THROW(ping.Desserialize(Bytes{}));
}

LatencyData Samples(std::initializer_list<float> samples) {
    LatencyData data;
    for (const float sample : samples) {
        data.StartSampleAt(10.0f);
        data.EndSampleAt(10.0f + 2.0f * sample);
    }
    return data;
}

TEST(ConnMatchMessages, TheLatencyDropsOutliersAndIsAlwaysANumber) {
    // In the first case 0.115 lies midway between 0.11 and 0.12; the plain mean would be 0.1575.
    const struct {
        std::initializer_list<float> samples;
        float expected;
    } cases[] = {
        {{0.10f, 0.11f, 0.12f, 0.30f}, 0.115f},
        {{0.0f, 1.0f}, 0.5f},  // every sample an outlier: the plain mean
        {{}, 0.0f},            // no sample
        {{0.2f, 0.2f}, 0.2f},
        {{0.0f, 0.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        const float latency = Samples(c.samples).CalcLatency();
        EXPECT_FALSE(std::isnan(latency));
        EXPECT_NEAR(latency, c.expected, 1e-4f) << c.samples.size();
    }
}

TEST(ConnMatchMessages, TenSamplesFinishAMeasurement) {
    LatencyData data = Samples({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    EXPECT_FALSE(data.IsFinished());
    data.StartSampleAt(1.0f);
    data.EndSampleAt(1.2f);
    EXPECT_TRUE(data.IsFinished());
    EXPECT_NEAR(data.samples().back(), 0.1f, 1e-6f) << "half the round trip";
    // An eleventh sample turns the answer false again.
    data.StartSampleAt(1.0f);
    data.EndSampleAt(1.2f);
    EXPECT_FALSE(data.IsFinished());
    data.Reset();
    EXPECT_TRUE(data.samples().empty());
}

} // namespace
} // namespace fw
