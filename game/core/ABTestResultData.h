#pragma once
// ABTestResultData: one A/B test's result, the group the player was settled in and what was done
// with it. Stored per test as JSON in the preference "ABTestSave_" + the test name (members in the
// order below, parameters as an object or null). The A/B test manager's result list shares the
// results of a run (ABTestResultDataPtr); the run writes them back with Save.

#include "runtime/json/JsonMapper.h"

#include <memory>
#include <string>

namespace game {

struct ABTestConfigItemData;

class ABTestResultData {
public:
    static constexpr const char* SaveKeyPrefix = "ABTestSave_";

    std::string name;
    std::string decisionPoint;
    std::string group;
    // "Pending", "Included", "Excluded", or empty when never settled.
    std::string state;
    // Set by an answering campaign; kept as loaded.
    std::string EngagementName;
    std::string VariantName;
    json::Tree parameters;
    // The "removeUsers" event was sent for this test.
    bool hasRemoveUser = false;
    // The result was handed to the result handler once.
    bool hasSendResponse = false;
    // A group was settled.
    bool hasSetResult = false;

    // The stored result of the test, or a new one holding the test's name and decision point. A
    // stored text that does not read as a result is logged and counts as none.
    static std::shared_ptr<ABTestResultData> Load(const ABTestConfigItemData& test);
    // Writes the result under "ABTestSave_" + name and the preference file at once, so a settled
    // result outlives a stop right after what it applied. False (logged) when the store refused the
    // value or the file could not be written; the stored value then stays as it was.
    bool Save() const;
    // The stored JSON text.
    std::string ToString() const { return json::ToJson(*this); }

    HF_JSON_FIELDS(ABTestResultData, name, decisionPoint, group, state, EngagementName, VariantName,
                   parameters, hasRemoveUser, hasSendResponse, hasSetResult)
};

using ABTestResultDataPtr = std::shared_ptr<ABTestResultData>;

} // namespace game
