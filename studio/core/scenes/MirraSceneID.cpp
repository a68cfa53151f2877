/*
 * Turns a scene id into the text that logs and breadcrumbs show, with one case for each enumerator
 * and the plain number for other values. It keeps no state and can be called at any time.
 */
#include "studio/core/scenes/MirraSceneID.h"

namespace studio {

std::string SceneName(MirraSceneID id) {
    // There is no default case, so a compiler that checks enum switches can warn when a new
    // enumerator has no name here.
    switch (id) {
    case MirraSceneID::None:
        return "None";
    case MirraSceneID::CoverPage:
        return "CoverPage";
    case MirraSceneID::Map:
        return "Map";
    case MirraSceneID::Dress:
        return "Dress";
    case MirraSceneID::Profile:
        return "Profile";
    case MirraSceneID::HorseTest:
        return "HorseTest";
    case MirraSceneID::Activity:
        return "Activity";
    case MirraSceneID::Training:
        return "Training";
    case MirraSceneID::Stables:
        return "Stables";
    case MirraSceneID::Cleaning:
        return "Cleaning";
    case MirraSceneID::Feeding:
        return "Feeding";
    case MirraSceneID::Office:
        return "Office";
    case MirraSceneID::Vet:
        return "Vet";
    case MirraSceneID::TrainingGirl:
        return "TrainingGirl";
    case MirraSceneID::GreenHouse:
        return "GreenHouse";
    case MirraSceneID::Picnic:
        return "Picnic";
    case MirraSceneID::MiniGameDemo:
        return "MiniGameDemo";
    case MirraSceneID::Competition:
        return "Competition";
    case MirraSceneID::FreeRide:
        return "FreeRide";
    case MirraSceneID::Dressage:
        return "Dressage";
    case MirraSceneID::Dressage_Competition:
        return "Dressage_Competition";
    case MirraSceneID::StartPage:
        return "StartPage";
    case MirraSceneID::GOD:
        return "GOD";
    case MirraSceneID::AnimationView:
        return "AnimationView";
    case MirraSceneID::ForVideo:
        return "ForVideo";
    case MirraSceneID::ContestPreparation:
        return "ContestPreparation";
    }
    // Reached by a value outside the enumerators, such as one cast from an integer: 6 lies between
    // Map (5) and Dress (7) and gives "6".
    return std::to_string(static_cast<std::int32_t>(id));
}

} // namespace studio
