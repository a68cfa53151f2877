#pragma once
// IStoryFeatures: what the story step driver of the scene base (GameGenericSceneBaseStory.cpp) asks
// of the features above it: the day's missions, the mood bar, the dressage introduction, the
// festivals and the wheels. The game's start module implements it once (game/start/StoryFeatures.cpp)
// behind base::Provided; while the slot is empty (the scene base alone) the story finds no mission
// control, so it opens no day, and it shows no wheel.

#include "runtime/base/Event.h"
#include "runtime/base/Provided.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class IStoryFeatures {
public:
    virtual ~IStoryFeatures() = default;

    // The mission control is there (the map's HUD).
    virtual bool MissionControlPresent() = 0;
    // Listens for the end of all of the day's story missions; no subscription without the control.
    virtual base::Subscription SubscribeStoryMissionsFinished(std::function<void()> finished) = 0;
    // Sets up the story missions of the day.
    virtual void InitStoryMissions(int day) = 0;
    // Adds the daily missions (as the mission control's TryToAddDailyMissions).
    virtual void AddDailyMissions(int limitIndex) = 0;
    // Opens the mission popup; the answer selects one of its tabs while it is still open (none when
    // no popup opened).
    virtual std::function<void(int tab)> OpenMissionPopup() = 0;
    // The story switches the horse's mood on: the manager starts it, its bar shows and pulses once.
    virtual void EnableSatisfaction() = 0;
    // Shows the dressage competition's introduction.
    virtual void ShowDressageIntro() = 0;
    // Raises every festival's state change as it stands, so the festival views catch up.
    virtual void AnnounceFestivalStates() = 0;
    // The templates of the spin wheel's and of the premium wheel's popups.
    virtual std::string SpinWheelTemplateName() = 0;
    virtual std::string PremiumWheelTemplateName() = 0;
    // Starts the entry animation of a premium wheel popup just shown.
    virtual void StartPremiumWheel(engine::GameObject& shown) = 0;
};

inline const base::Provided<IStoryFeatures>::Listing kStoryFeaturesSlot{"game::IStoryFeatures"};

} // namespace game
