#pragma once
// GameGLDtoCDPParts: the parts of the cloud copy of the progress that belong to the game's features
// above this layer (the building states, the land plots, the feed, the progress reset of an old
// record), which the copy (GameGLDtoCDP) cannot name. The feature layer registers one implementation
// once (base::Provided<GameGLDtoCDPParts>), from a static registrar next to it, so it is in place before any copy is made. Without one
// (a build of the server layers alone) the building states are the empty text, every part reads as
// sound and nothing is loaded again. Process-wide; filled during static initialisation and used on the
// main thread only. The implementation finds each world's models itself and keeps no state.

#include "runtime/base/DateTime.h"
#include "runtime/base/Provided.h"
#include "runtime/json/JsonMapper.h"

#include <string>

namespace online {

class GameGLDtoCDPParts {
public:
    virtual ~GameGLDtoCDPParts() = default;

    // The building states' text; empty without a building manager.
    virtual std::string BuildingJson() = 0;
    // Checks a cloud copy of the building states, touching no model; false with the reason in `why`.
    virtual bool ReadBuildingJson(const std::string& json, const base::DateTime& now, std::string* why) = 0;
    // Checks the game save's land record, touching no model; false with the reason in `why`.
    virtual bool ReadLandRecord(const json::Tree& record, std::string* why) = 0;
    // Applies a cloud copy of the building states and sets the buildings up again; true without a
    // building manager, false when the manager refused the text.
    virtual bool ResumeBuildings(const std::string& json) = 0;
    // The land plots and the feed read the game save again after it was replaced.
    virtual void ReloadLand() = 0;
    virtual void ReloadFeed() = 0;
    // Puts the player's progress back to the level (an outdated record taken from the cloud).
    virtual void ResetUserProgress(int level) = 0;
};
inline const base::Provided<GameGLDtoCDPParts>::Listing kGameGLDtoCDPPartsSlot{"online::GameGLDtoCDPParts"};

} // namespace online
