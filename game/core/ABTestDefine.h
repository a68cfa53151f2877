#pragma once
// ABTestDefine: the group names every A/B test knows besides its own variants.

namespace game {

struct ABTestDefine {
    // The group a player gets when no campaign answers for the test.
    static constexpr const char* Default_Group = "Control";
    static constexpr const char* NoResponse_Group = "NoResponse";
};

} // namespace game
