#pragma once
// ABTestResultManager: the results of the A/B tests played in this process and the names of the
// tests being settled. The A/B test manager owns it; its results are shared with the run that
// settles them. Starts empty at every start; stored results live in the preferences.

#include "game/core/ABTestResultData.h"
#include "game/core/IABTestConditionInterface.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct ABTestConfigItemData;

class ABTestResultManager {
public:
    // True when no test is being settled.
    bool AllComplete() const { return m_InRequestList.empty(); }
    void SetConditionControl(std::shared_ptr<IABTestConditionInterface> condition) {
        m_ConditionControl = std::move(condition);
    }
    // Adds the name unless it is listed.
    void AddRequestName(const std::string& name);
    void RemoveRequestName(const std::string& name);
    // Keeps the result under its name, replacing an older one.
    void AddResultData(ABTestResultDataPtr result);
    // True without a condition checker, else the checker's answer for the test's limits.
    bool GetRequestEnable(const ABTestConfigItemData& test) const;
    // The test has a result in this process or is being settled.
    bool HasRequested(const ABTestConfigItemData& test) const;
    // The result of the test played in this process, or null.
    ABTestResultDataPtr GetResultData(const std::string& name) const;

private:
    std::shared_ptr<IABTestConditionInterface> m_ConditionControl;
    std::map<std::string, ABTestResultDataPtr> m_ResultDict;
    std::vector<std::string> m_InRequestList;
};

} // namespace game
