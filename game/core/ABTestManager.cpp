/*
 * Takes the configured tests through a run and hands their results to OnItemResultAction.
 * StartABTest picks either the RequestABTest routine, which settles tests through
 * RequestABTestItem and waits until the result manager's request list is empty, or
 * UseDefaultGroupDirectly, which plays them in one call. Both meet in PlayResult for a single test
 * and in CompleteRun at the end. A listed name has to leave the list on every path, or the routine
 * never finishes.
 */
#include "game/core/ABTestManager.h"

#include "studio/core/debug/CommonDebugData.h"
#include "game/core/ABTestDDNAEvent.h"
#include "game/core/ABTestDefine.h"
#include "game/core/ABTestState.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::ABTestManager)

namespace game {

namespace {
struct ManagerState {
    engine::Ref<ABTestManager> instance;
};

void LogError(const std::string& message) {
    engine::Debug::LogError(message);
}
} // namespace

ABTestManager* ABTestManager::Instance() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    ManagerState& s = studio::detail::World<ManagerState>();
    // Holds on the first call and again once the manager was destroyed; the new manager then loads
    // the configuration afresh and has no results.
    if (!s.instance.IsAlive()) {
        auto* go = engine::GameObject::Create("ABTestManager");
        auto* manager = go->AddComponent<ABTestManager>();
        s.instance = manager;
        manager->LoadConfig();
        DontDestroyOnLoad(go);
    }
    return s.instance.get();
}

void ABTestManager::LoadConfig() {
    m_ConfigData = ABTestConfigData::LoadItemList();
    m_ResultManager = ABTestResultManager();
}

void ABTestManager::StartABTest() {
    if (studio::CommonDebugData::IsABTestRequestEnabled()) {
        StartCoroutine(RequestABTest(), "RequestABTest");
    } else {
        UseDefaultGroupDirectly();
    }
}

engine::Routine ABTestManager::RequestABTest() {
    LogError("ABTestManager:: RequestABTest start");
    // The configuration does not change during a run; the copy keeps the loop independent of it.
    const std::vector<ABTestConfigItemData> items = m_ConfigData;
    for (const auto& test : items) {
        if (m_ResultManager.HasRequested(test)) {
            continue;
        }
        // Listed before settling because RequestABTestItem runs its completion before it returns,
        // and PlayResult then removes the name. Added afterwards, the name would stay and
        // AllComplete would not turn true.
        m_ResultManager.AddRequestName(test.name);
        RequestABTestItem(test, [this](const ABTestConfigItemData& t, const ABTestResultDataPtr& r) {
            OnRequestItemResult(t, r);
        });
    }
    // Yields once before the first check, so even a run whose tests were all settled in the loop
    // completes only after the routine is resumed.
    do {
        co_yield nullptr;
    } while (!m_ResultManager.AllComplete());
    LogError("ABTestManager:: RequestABTest end");
    CompleteRun();
}

void ABTestManager::RequestABTestItem(const ABTestConfigItemData& test, const ItemAction& completion) {
    ABTestResultDataPtr result = ABTestResultData::Load(test);
    if (!result->state.empty() && result->state != ABTestState::Pending &&
        result->state != ABTestState::Included && result->state != ABTestState::Excluded) {
        // Nothing writes such a state; a result holding one is as good as none.
        LogError("ABTestManager:: RequestABTestItem - unknown stored state [" + result->state +
                 "] for Test Name: " + test.name + ", it is settled again");
        result = std::make_shared<ABTestResultData>();
        result->name = test.name;
        result->decisionPoint = test.decisionPoint;
    }
    // Only a test without a usable stored state has its limits checked; a settled one keeps its
    // group even if they no longer hold. Taking the name off the list lets this run end and lets
    // the next one try the test again.
    if (result->state.empty()) {
        if (!m_ResultManager.GetRequestEnable(test)) {
            m_ResultManager.RemoveRequestName(test.name);
            LogError("ABTestManager:: RequestABTestItem Ignore-  DecisionPoint: " + test.decisionPoint);
            return;
        }
        result->state = ABTestState::Pending;
    }
    LogError("ABTestManager:: RequestABTestItem -  DecisionPoint: " + test.decisionPoint +
             ", Test Name: " + test.name + ", Setting State: " + result->state);
    // A new test goes from empty to Pending to Excluded with the group "Control" within this call.
    // A stored Pending joins here without the limits check.
    if (result->state == ABTestState::Pending) {
        LogError("[3.5]ABTestManager::Request engagement:Response Error: decisionPoint = " +
                 test.decisionPoint + ", ignore");
        result->group = ABTestDefine::Default_Group;
        result->hasSetResult = true;
        result->state = ABTestState::Excluded;
        // What the settlement applies (the starting gems) is applied only once the settlement is
        // stored: otherwise a later start settles again and applies it again.
        if (!result->Save()) {
            m_ResultManager.RemoveRequestName(test.name);
            LogError("ABTestManager:: RequestABTestItem " + test.name +
                     ": the result could not be stored; the test stays open for the next run");
            return;
        }
    } else if (result->state == ABTestState::Included) {
        // Set up front for a result settled earlier, so PlayResult still calls the handler but
        // skips its own Save.
        result->hasSendResponse = true;
        LogError(base::Format(
            "ABTestManager::State is Included For Test Name [{0}] Loading cached configuration::{1}",
            test.name, result->group));
    } else {
        result->hasSendResponse = true;
        LogError(base::Format("ABTestManager::State is Excluded For Test Name [{0}], Group is [{1}]",
                              test.name, result->group));
    }
    if (completion) {
        completion(test, result);
    }
}

void ABTestManager::OnRequestItemResult(const ABTestConfigItemData& test, const ABTestResultDataPtr& result) {
    LogError("ABTestManager:: RequestABTest item result : name - " + result->name + ", group - " +
             result->group + ", VariantName = " + result->VariantName);
    ABTestDDNAEvent::SendRemoveUsersEvent(result);
    PlayResult(test, result);
}

// The result is filed before the handler runs, so the handler can already find it through
// GetResultData. hasSendResponse does not decide whether the handler runs, only whether the result
// is saved once more afterwards.
void ABTestManager::PlayResult(const ABTestConfigItemData& test, const ABTestResultDataPtr& result) {
    m_ResultManager.RemoveRequestName(test.name);
    m_ResultManager.AddResultData(result);
    if (!OnItemResultAction) {
        return;
    }
    // The handler may replace itself while it runs.
    const ItemAction handler = OnItemResultAction;
    handler(test, result);
    if (!result->hasSendResponse) {
        result->hasSendResponse = true;
        result->Save();
    }
}

void ABTestManager::UseDefaultGroupDirectly() {
    const std::vector<ABTestConfigItemData> items = m_ConfigData;
    for (const auto& test : items) {
        if (!m_ResultManager.GetRequestEnable(test)) {
            continue;
        }
        ABTestResultDataPtr result = ABTestResultData::Load(test);
        // Set before PlayResult so that it does not save: Included and the default group replace
        // the loaded values in memory, while the stored result stays as it was.
        result->hasSendResponse = true;
        result->state = ABTestState::Included;
        result->group = ABTestDefine::Default_Group;
        PlayResult(test, result);
    }
    CompleteRun();
}

void ABTestManager::CompleteRun() {
    // Set before the listeners are told, so one that asks allABTestReady gets true.
    _allABTestReady = true;
    OnCompleteAction.Invoke();
}

} // namespace game
