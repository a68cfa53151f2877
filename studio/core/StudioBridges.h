#pragma once
// The services of higher layers the studio reaches without naming them: each interface below is
// implemented once by the layer that owns it and registered through base::Provided; Get() is null
// in a build without that layer, and each caller says what it does then.

#include "runtime/base/Provided.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Camera;
class GameObject;
class MonoBehaviour;
} // namespace engine

namespace studio {

// The analytics layer's game-progress breadcrumbs (the scene switch's steps).
class IGameProgressTrail {
public:
    virtual ~IGameProgressTrail() = default;
    virtual void SendGameProgress(const std::string& text) = 0;
};
inline const base::Provided<IGameProgressTrail>::Listing kGameProgressTrailSlot{"studio::IGameProgressTrail"};

// The platform's native side: the attribution SDK's in-app events, the plug-in manager the main
// controller carries, the photo album and toasts.
class INativeServices {
public:
    virtual ~INativeServices() = default;
    virtual void LogAttributionEvent(const std::string& eventName) = 0;
    // Adds the plug-in manager's component to the object and returns it.
    virtual engine::MonoBehaviour* AddPluginManager(engine::GameObject* host) = 0;
    // A frame-stepped routine that asks for the permission and calls onAnswer once with the answer.
    virtual engine::Routine RequestPermission(std::string permission, std::string rationale,
                                              std::function<void(bool)> onAnswer) = 0;
    // Copies the picture file into the photo gallery under the title; true when it got there.
    virtual bool SaveImageToPhotoAlbum(const std::string& path, const std::string& title) = 0;
    virtual void ShowToast(const std::string& text, bool shortDuration) = 0;
};
inline const base::Provided<INativeServices>::Listing kNativeServicesSlot{"studio::INativeServices"};

// The game's base: its popup manager and its record.
class IGameShell {
public:
    virtual ~IGameShell() = default;
    // The camera of the game's popup manager; null without one.
    virtual engine::Camera* PopupCamera() = 0;
    virtual void ShowNoInternetPopup() = 0;
    // Days since the game was installed, by the game's record; none without one.
    virtual std::optional<double> DaysSinceInstall() = 0;
};
inline const base::Provided<IGameShell>::Listing kGameShellSlot{"studio::IGameShell"};

} // namespace studio
