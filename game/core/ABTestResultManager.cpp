/*
 * Tracks tests by name in two places: the list of those being settled and the map of results
 * already played. HasRequested looks in both, so a test taken off the list without a result counts
 * as not requested and can be tried again.
 */
#include "game/core/ABTestResultManager.h"

#include "game/core/ABTestConfigData.h"

#include <algorithm>

namespace game {

void ABTestResultManager::AddRequestName(const std::string& name) {
    if (std::find(m_InRequestList.begin(), m_InRequestList.end(), name) == m_InRequestList.end()) {
        m_InRequestList.push_back(name);
    }
}

void ABTestResultManager::RemoveRequestName(const std::string& name) {
    std::erase(m_InRequestList, name);
}

void ABTestResultManager::AddResultData(ABTestResultDataPtr result) {
    if (result) {
        // std::move is only a cast here; the pointer is emptied inside the assignment, after
        // result->name has picked the entry.
        m_ResultDict[result->name] = std::move(result);
    }
}

bool ABTestResultManager::GetRequestEnable(const ABTestConfigItemData& test) const {
    return m_ConditionControl == nullptr || m_ConditionControl->GetRequestEnable(test.LimitDatas);
}

bool ABTestResultManager::HasRequested(const ABTestConfigItemData& test) const {
    return m_ResultDict.contains(test.name) ||
           std::find(m_InRequestList.begin(), m_InRequestList.end(), test.name) != m_InRequestList.end();
}

ABTestResultDataPtr ABTestResultManager::GetResultData(const std::string& name) const {
    auto it = m_ResultDict.find(name);
    return it == m_ResultDict.end() ? nullptr : it->second;
}

} // namespace game
