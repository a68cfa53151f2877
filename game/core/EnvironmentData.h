#pragma once
// EnvironmentData: the arena layout of a competition track (saved inside its track configuration):
// ground, fence, the stand, pavilion and parking-lot places of the arena size, and free-standing
// adornments (AdornInfo). The track configuration owns it; the track manager builds the arena from
// it. The enumerations below are stored by value in track configurations.

#include "runtime/engine/math/Vector3.h"
#include "runtime/json/JsonFields.h"

#include <vector>

namespace game {

enum class TrackType { Heart = 0, Elipse = 1, Line = 2, S_shape = 3, C_shape = 4, Clover = 5, Snake = 6, Spiral = 7, Triangle = 8, Wave = 9 };

enum class SceneSize { Small = 1, Middle = 2, Large = 3 };

enum class GroundType { Lawn = 1, Lawn_Football = 2, Desert = 3 };

enum class FenceType { None = 0, White = 1, Stock = 2 };

enum class StandType {
    None = 0, A = 1, B = 2, B_1 = 21, B_2 = 22, C = 3, C_1 = 31, C_2 = 32, C_3 = 33, C_4 = 34, C_5 = 35,
    D = 4, E = 5, F = 6, G = 7, H = 8, I = 9, K = 10, L = 11
};

enum class DecorationType { None = 0, A = 1, B = 2, C = 3, D = 4, E = 5 };

enum class ParkingLotType { None = 0, A = 1 };

enum class AdornType {
    Camera = 0, Flowerpot = 1, Lightpole = 2, Screen_001 = 3, Screen_002 = 4, Screen_003 = 5, Screen_004 = 6,
    Screen_005 = 7, Voicebox = 8, flag_01 = 9, Flowerpot_01 = 10, Flowerpot_02 = 11, Lightpole_02 = 12,
    Lightpole_03 = 13
};

struct AdornInfo {
    AdornType Type = AdornType::Lightpole;
    engine::Vector3 Position;
    engine::Vector3 EulerAngle;
    engine::Vector3 Scale = engine::Vector3::one();

    HF_JSON_FIELDS(AdornInfo, Type, Position, EulerAngle, Scale)
};

struct EnvironmentData {
    game::GroundType GroundType = game::GroundType::Lawn;
    FenceType FenceTypeType = FenceType::White;
    std::vector<StandType> StandLayout;           // one entry per stand place
    std::vector<DecorationType> DecorationLayout; // one entry per pavilion place
    std::vector<ParkingLotType> ParkingLotLayout; // one entry per parking-lot place
    std::vector<AdornInfo> AdornInfos;
    SceneSize PlaneSize = SceneSize::Small;

    // The default layout of an arena size: lawn, white fence, every place empty.
    static EnvironmentData CreateData(SceneSize size);

    HF_JSON_FIELDS(EnvironmentData, GroundType, FenceTypeType, StandLayout, DecorationLayout, ParkingLotLayout,
                   AdornInfos, PlaneSize)
};

} // namespace game
