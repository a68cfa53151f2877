#include "game/core/ABTestControl.h"

#include "game/core/ABTestState.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::ABTestControl)

namespace game {

namespace {
struct ControlState {
    engine::Ref<ABTestControl> instance;
};
} // namespace

ABTestControl* ABTestControl::Instance() {
    engine::Engine* e = engine::Engine::Current();
    if (e == nullptr) {
        return nullptr;
    }
    ControlState& s = studio::detail::World<ControlState>();
    if (!s.instance.IsAlive() && !e->quitRequested()) {
        auto* go = engine::GameObject::Create("ABTestControl");
        auto* control = go->AddComponent<ABTestControl>();
        s.instance = control;
        control->InitABTest();
        DontDestroyOnLoad(go);
    }
    return s.instance.get();
}

void ABTestControl::InitABTest() {
    if (!allABTestDic.empty()) {
        return;
    }
    ABTestDataBase test;
    test.InitData(
        coinsWideTest,
        {"pressureMaterials", "pressureLevelUp", "pressureDU", "pressureBalanced", "testGroup", "allPacks"},
        true);
    allABTestDic.emplace(coinsWideTest, std::move(test));
}

bool ABTestControl::isZGroup() const {
    auto it = allABTestDic.find(coinsWideTest);
    return it != allABTestDic.end() && it->second.Group() == "allPacks";
}

std::string ABTestControl::GetGroupByTestName(const std::string& name) const {
    auto it = allABTestDic.find(name);
    return it == allABTestDic.end() ? std::string(Control_Group) : it->second.Group();
}

void ABTestControl::ForceSetGroup(const std::string& name, const std::string& group) {
    auto it = allABTestDic.find(name);
    if (it == allABTestDic.end()) {
        return;
    }
    ABTestDataBase& test = it->second;
    test.set_State(ABTestState::Excluded);
    test.set_Group(group);
    test.set_DidSendRemoveUsers(false);
    engine::Debug::LogError("ABTestControl Force Set Group->" + test.ToDebugString());
}

std::string ABTestControl::GetAllABTestDebugStatus() const {
    std::string status;
    for (const auto& [name, test] : allABTestDic) {
        status += base::Format("[{0},{1},{2}] ", test.testKey, test.State(), test.Group());
    }
    return status;
}

} // namespace game
