/*
 * Translates between scene ids and their text names. GetSceneName is the single source for the
 * reverse lookup: GetSceneID walks kSceneIds and compares each id's name, with both sides lowered.
 * An id can therefore be found by name only if it is in that array and has a case of its own in
 * GetSceneName.
 */
#include "game/core/GameSceneIDExtensions.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

using studio::MirraSceneID;

namespace {

// Every scene id, in ascending order of value.
constexpr std::array kSceneIds = {
    MirraSceneID::None,
    MirraSceneID::CoverPage,
    MirraSceneID::Map,
    MirraSceneID::Dress,
    MirraSceneID::Profile,
    MirraSceneID::HorseTest,
    MirraSceneID::Activity,
    MirraSceneID::Training,
    MirraSceneID::Stables,
    MirraSceneID::Cleaning,
    MirraSceneID::Feeding,
    MirraSceneID::Office,
    MirraSceneID::Vet,
    MirraSceneID::TrainingGirl,
    MirraSceneID::GreenHouse,
    MirraSceneID::Picnic,
    MirraSceneID::MiniGameDemo,
    MirraSceneID::Competition,
    MirraSceneID::FreeRide,
    MirraSceneID::Dressage,
    MirraSceneID::Dressage_Competition,
    MirraSceneID::StartPage,
    MirraSceneID::GOD,
    MirraSceneID::AnimationView,
    MirraSceneID::ForVideo,
    MirraSceneID::ContestPreparation,
};

std::string GameSceneIDExtensionsLower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

std::string GameSceneIDExtensions::GetSceneName(MirraSceneID id) {
    switch (id) {
    case MirraSceneID::CoverPage:
        return "CoverPage";
    case MirraSceneID::Map:
        return "MainScreen";
    default:
        // This is the literal text "null", not an empty string, so testing the result for
        // emptiness does not detect an unnamed scene.
        return "null";
    }
}

std::string GameSceneIDExtensions::GetFlurrySceneName(MirraSceneID id) {
    switch (id) {
    case MirraSceneID::CoverPage:
        return "CoverPage";
    case MirraSceneID::Map:
        return "MainScreen";
    default:
        return {};
    }
}

MirraSceneID GameSceneIDExtensions::GetSceneID(std::string_view name) {
    const std::string wanted = GameSceneIDExtensionsLower(name);
    // The first match wins, so None must stay at the front of the array: every unnamed id shares
    // the name "null". "mainscreen" passes None and CoverPage and returns Map, while "Dress"
    // matches no name and falls through to None, although an id is called that.
    for (MirraSceneID id : kSceneIds) {
        if (GameSceneIDExtensionsLower(GetSceneName(id)) == wanted) {
            return id;
        }
    }
    return MirraSceneID::None;
}

} // namespace game
