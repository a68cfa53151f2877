/*
 * Turns the enum values of a track configuration into asset paths. Route shapes and adornments
 * index a name table, obstacles add a letter for their look, and the rest put the enum's number,
 * padded with zeros, into the path. Renumbering an enum therefore changes which asset is loaded.
 */
#include "game/competition/EnumExtend.h"

#include "runtime/base/Format.h"

#include <array>

namespace game {

namespace {

std::string SizeSuffix(SceneSize size) {
    return size == SceneSize::Middle ? "_middle" : "";
}

} // namespace

std::string EnumExtend::GetTrackName(TrackType type) {
    // The order must follow the values of TrackType: value 3 gives RouteShape/Sshape.
    static constexpr std::array<const char*, 10> kNames = {"heartpath", "ellipse", "line",   "Sshape",   "Cshape",
                                                           "Clover",    "Snake",   "Spiral", "triangle", "Wave"};
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(kNames.size())) {
        return "";
    }
    return std::string("RouteShape/") + kNames[static_cast<size_t>(i)];
}

std::string EnumExtend::GetObstacleName(ObstacleType type, AppearanceType appearance) {
    const int a = static_cast<int>(appearance);
    // An appearance outside A..F has no template of its own.
    const std::string look = a >= 1 && a <= 6 ? std::string(1, static_cast<char>('a' + a - 1)) : std::string();
    switch (type) {
    case ObstacleType::Rod:
        return look.empty() ? "" : "Obstacle/Rodobstacle_" + look;
    case ObstacleType::Trigger:
        return look.empty() ? "" : "Obstacle/Triggerobstacle_" + look;
    case ObstacleType::Water:
        // Water has a single template, so the appearance is ignored, even one out of range.
        return "Obstacle/Poolobstacle";
    }
    return "";
}

std::string EnumExtend::GetStandName(StandType type) {
    // Padded to three digits: value 7 gives Stand/stand_007.
    return type == StandType::None ? "" : base::Format("Stand/stand_{0:D3}", static_cast<int>(type));
}

std::string EnumExtend::GetDecorationName(DecorationType type) {
    return type == DecorationType::None ? "" : base::Format("D/pavilion_{0:D2}", static_cast<int>(type));
}

std::string EnumExtend::GetParkingLotName(ParkingLotType type) {
    return type == ParkingLotType::None ? "" : base::Format("ParkingLot/parkinglot_{0:D3}", static_cast<int>(type));
}

std::string EnumExtend::GetGroundName(GroundType type, SceneSize size) {
    // There is no None case here, so a path always comes back: value 2 in the middle size gives
    // Ground/ground_002_middle.
    return base::Format("Ground/ground_{0:D3}{1}", static_cast<int>(type), SizeSuffix(size));
}

std::string EnumExtend::GetFenceName(FenceType type, SceneSize size) {
    return type == FenceType::None ? ""
                                   : base::Format("Fence/fence_{0:D3}{1}", static_cast<int>(type), SizeSuffix(size));
}

std::string EnumExtend::GetAdornName(AdornType type) {
    static constexpr std::array<const char*, 14> kNames = {
        "camera",     "flowerpot",  "lightpole", "screen_001",   "screen_002",   "screen_003",   "screen_004",
        "screen_005", "voicebox",   "flag_01",   "flowerpot_01", "flowerpot_02", "lightpole_02", "lightpole_03"};
    const int i = static_cast<int>(type);
    // The index is checked on both sides before the table is read; value 9 gives Adorn/flag_01 and
    // 14 gives the empty text.
    if (i < 0 || i >= static_cast<int>(kNames.size())) {
        return "";
    }
    return std::string("Adorn/") + kNames[static_cast<size_t>(i)];
}

} // namespace game
