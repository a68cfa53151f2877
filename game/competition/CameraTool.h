#pragma once
// CameraTool: the competition scene's camera presets: the names of its camera clips, the fixed
// local poses of the close-up, finish, opponent, score and award shots, and the entry clips drawn
// for each arena size. Stateless; the camera sequences of the scene read it.

#include "runtime/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace game {

class CameraTool {
public:
    static constexpr const char* AroundAnim = "camera@match_girlaround";
    static constexpr const char* AroundAnim_Start = "camera@match_start";
    static constexpr const char* AwardAnim_01 = "camera@match_award01";
    static constexpr const char* AwardAnim_02 = "camera@match_award02";
    static constexpr const char* AwardAnim_loop = "camera@match_award_loop";
    static constexpr const char* ShakeAnim = "camera@match_shake";

    // Local positions and Euler angles (degrees) relative to the parent each shot names.
    static constexpr engine::Vector3 GirlCameraPos{-1.01f, 2.74f, 5.77f};
    static constexpr engine::Vector3 GirlCameraRot{9.36f, 174.2f, 0.0f};
    static constexpr engine::Vector3 GirlCameraPos2{-7.08f, 1.18f, 1.42f};
    static constexpr engine::Vector3 GirlCameraRot2{-2.83f, 100.2f, 0.0f};
    static constexpr engine::Vector3 FinishCameraStartPos{0.0f, 2.04f, 9.15f};
    static constexpr engine::Vector3 FinishCameraStartRot{0.0f, 180.0f, 0.0f};
    static constexpr engine::Vector3 FinishCameraEndPos{0.0f, 3.2f, 5.63f};
    static constexpr engine::Vector3 FinishCameraEndRot{0.0f, 180.0f, 0.0f};
    static constexpr engine::Vector3 OpponentCameraStartPos{1.33f, 2.69f, 11.25f};
    static constexpr engine::Vector3 OpponentCameraStartRot{4.12f, -0.383f, 0.0f};
    static constexpr engine::Vector3 OpponentCameraEndPos{-0.29f, 2.16f, 13.57f};
    static constexpr engine::Vector3 OpponentCameraEndRot{6.569f, -0.383f, 0.0f};
    static constexpr engine::Vector3 ScoreCameraPos{0.08f, 2.305f, 13.12f};
    static constexpr engine::Vector3 ScoreCameraRot{10.0f, 31.596f, 0.0f};
    static constexpr engine::Vector3 AwardCameraPos{-0.019f, 1.923f, 16.49f};
    static constexpr engine::Vector3 AwardCameraRot{8.0f, 49.6f, 0.0f};

    // The entry clips of a small arena: one establishing clip and one crowd clip, drawn with the
    // engine's random source.
    static std::vector<std::string> GetSmallAnim();
    // The same for the middle and large arenas.
    static std::vector<std::string> GetMiddleAnim();
};

} // namespace game
