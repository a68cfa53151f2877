#pragma once
// IABTestConditionInterface: decides whether a player may take part in an A/B test, from the test's
// limits. The result manager holds one (shared with whoever made it).

#include <vector>

namespace game {

struct ABTestConfigLimitData;

class IABTestConditionInterface {
public:
    virtual ~IABTestConditionInterface() = default;
    // True when every limit holds (an empty list holds).
    virtual bool GetRequestEnable(const std::vector<ABTestConfigLimitData>& limits) = 0;
    virtual bool GetRequestEnable(const ABTestConfigLimitData& limit) = 0;
};

} // namespace game
