#pragma once
// GLDGestureJudgeType: the grade of a drawn trick shape, from its recognition score.

#include <cstdint>

namespace game {

enum class GLDGestureJudgeType : std::int32_t { Wrong = 0, OK = 1, Good = 2, Perfect = 3 };

} // namespace game
