#pragma once
// ABTestState: the states of a stored A/B test result. A new result has none (empty); the A/B test
// manager settles it as Excluded; Included comes only from results of earlier versions or from the
// default-group play. Pending lives only while a result is being settled.

namespace game {

struct ABTestState {
    static constexpr const char* Pending = "Pending";
    static constexpr const char* Included = "Included";
    static constexpr const char* Excluded = "Excluded";
};

} // namespace game
