#pragma once
// TopRewardTest: testers' shortcuts to the live events' coupon and mission flows. AddTest makes the
// object "TopRewardTest" (kept across scenes, once) and registers the layer-2 menu entry
// "layer2_ChildPrefabs", whose button "TopLayerTest" shows the test coupon. While it lives, key T
// shows the test coupon (held back by the coupon flow until the map is entered) and key U sends the
// contest mission event "missionCompleted" for a test contest. Everything acts only while the
// global debug switch is on. Owned by the engine; lives for the process once added.

#include "runtime/engine/core/MonoBehaviour.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace debugtools {

class TopRewardTest : public engine::MonoBehaviour {
    HF_COMPONENT(TopRewardTest, "debugtools::TopRewardTest")
public:
    static constexpr const char* kObjectName = "TopRewardTest";
    static constexpr const char* kMenuEntry = "layer2_ChildPrefabs";
    static constexpr const char* kButtonName = "TopLayerTest";
    static constexpr const char* kCouponSource = "test";
    static constexpr const char* kMissionEvent = "missionCompleted";
    static constexpr const char* kTestContestId = "eventtrigger_test_id";
    static constexpr const char* kTestContestName = "eventtrigger_test_name";

    TopRewardTest() = default;
    TopRewardTest(const TopRewardTest& other) = default;

    // The test coupon's code, a coupon the live events' coupon groups accept (8 letters).
    static std::string& CouponCode();

    // The test object (once per engine world); null while the global switch is off.
    static TopRewardTest* AddTest();
    static void ShowTopLayer();
    static void AddEventTriggerTest();

    void Update() override;
};

} // namespace debugtools
