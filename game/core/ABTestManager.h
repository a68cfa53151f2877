#pragma once
// ABTestManager: settles the game's A/B tests. For each test of the configuration asset it checks the
// test's limits, settles a group once (remembered in the preferences, ABTestResultData), reports an
// excluded player to analytics once, and hands the result to the result handler; when every test of
// a run has an answer it marks the A/B tests ready and tells its completion listeners. With the
// debug settings' A/B request switch off it plays the default group of every allowed test at once,
// storing nothing. The cover page starts it before it enters the map, every level-up starts it
// again.
//
// One process-wide component on its own persistent object "ABTestManager", made by Instance; its
// results live for the process. Main thread only.

#include "game/core/ABTestConfigData.h"
#include "game/core/ABTestResultManager.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <vector>

namespace game {

// What an ABTestManager holds once it runs; a clone of its template starts without it.
struct ABTestManagerRun {
    using ItemAction =
        std::function<void(const ABTestConfigItemData& test, const ABTestResultDataPtr& result)>;

    // The result handler, set by the cover page (one at a time).
    ItemAction OnItemResultAction;
    // Raised when a run has completed.
    base::Event<> OnCompleteAction;
};

struct ABTestManagerHeld {
    bool _allABTestReady = false;
    ABTestResultManager m_ResultManager;
};

class ABTestManager : public engine::MonoBehaviour,
                      public base::FreshOnCopyFields<ABTestManagerRun>,
                      private base::FreshOnCopyFields<ABTestManagerHeld> {
    HF_COMPONENT(ABTestManager, "game::ABTestManager")

public:
    using ItemAction =
        std::function<void(const ABTestConfigItemData& test, const ABTestResultDataPtr& result)>;

    ABTestManager() = default;
    // A copy keeps the configuration; results, handlers and listeners stay with the original.
    ABTestManager(const ABTestManager&) = default;

    // The manager; made with its configuration on first use. Null without an engine.
    static ABTestManager* Instance();

    // Runs the tests: the request run as a routine on this manager when the A/B request switch is
    // on, else the default groups at once.
    void StartABTest();
    void SetABTestForNewInstall(bool) {}
    // Settles one test and runs the completion with its result; a test whose limits do not hold is
    // left unanswered (tried again by the next run) and the completion is not run.
    void RequestABTestItem(const ABTestConfigItemData& test, const ItemAction& completion);

    // True once a run has completed; stays true.
    bool allABTestReady() const { return _allABTestReady; }
    void set_allABTestReady(bool ready) { _allABTestReady = ready; }
    ABTestResultManager& ResultManager() { return m_ResultManager; }
    const std::vector<ABTestConfigItemData>& ConfigItems() const { return m_ConfigData; }

private:
    void LoadConfig();
    engine::Routine RequestABTest();
    void OnRequestItemResult(const ABTestConfigItemData& test, const ABTestResultDataPtr& result);
    void PlayResult(const ABTestConfigItemData& test, const ABTestResultDataPtr& result);
    void UseDefaultGroupDirectly();
    void CompleteRun();

    std::vector<ABTestConfigItemData> m_ConfigData;
};

} // namespace game
