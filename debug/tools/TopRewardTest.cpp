/*
 * Gives testers a menu button and two keys that start the coupon and mission flows by hand.
 * AddTest creates one component per engine world and registers the button, and Update polls the
 * keys. Both ways in end in the same static methods, which ask the debug switch again on their
 * own. The coupon shown comes from one shared string.
 */
#include "debug/tools/TopRewardTest.h"

#include "game/core/analytics/GameDDNAMulitiplayer.h"
#include "debug/DebugLayer2.h"
#include "debug/tools/DebugLayer2ChildLayer.h"
#include "online/liveops/GameTopRewardManager.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace debugtools {

namespace {
// Held per engine world. The reference tests false once its object is destroyed, so AddTest never
// hands out a dead component.
struct TopRewardTestState {
    engine::Ref<TopRewardTest> instance;
};
} // namespace

// Returns a reference to the one stored string, so a caller can assign another code and the next
// press of the button or of T uses it.
std::string& TopRewardTest::CouponCode() {
    static std::string code = "HfTopRwd";
    return code;
}

// With the switch off nothing is created or registered. A repeated call returns the living
// instance before reaching the registration, so the menu button is not added a second time.
TopRewardTest* TopRewardTest::AddTest() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return nullptr;
    }
    auto& state = studio::detail::World<TopRewardTestState>();
    if (state.instance) {
        return state.instance.get();
    }
    auto* go = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(go);
    state.instance = engine::Ref<TopRewardTest>(go->AddComponent<TopRewardTest>());
    DebugLayer2::Config::AddDefaultPrefabs([](DebugLayer2ChildLayer* layer) {
        if (layer != nullptr) {
            // ShowTopLayer is static, so the button captures nothing and does not depend on the
            // test object.
            layer->AddButton(kButtonName, [] { ShowTopLayer(); });
        }
    });
    return state.instance.get();
}

// Asks the switch again because the button and the key remain after AddTest, and the switch may
// have been turned off since.
void TopRewardTest::ShowTopLayer() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    online::GameTopRewardManager* manager = online::GameTopRewardManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("TopRewardTest->ShowTopLayer: no coupon flow");
        return;
    }
    const auto result = manager->ShowCoupon(CouponCode(), kCouponSource);
    // The code passes through MaskSecret before it is logged, and the result is written as its
    // plain enum number.
    engine::Debug::LogError("TopRewardTest->ShowTopLayer: coupon " +
                            engine::SystemInfo::MaskSecret(CouponCode()) + " result " +
                            std::to_string(static_cast<int>(result)));
}

void TopRewardTest::AddEventTriggerTest() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    game::GameDDNAMulitiplayer::SendMissionEvent(kMissionEvent, kTestContestId, kTestContestName);
}

// No switch check is needed here, as both called methods make their own. The two tests are
// independent: T and U pressed in the same frame run both.
void TopRewardTest::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        ShowTopLayer();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::U)) {
        AddEventTriggerTest();
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::TopRewardTest)
