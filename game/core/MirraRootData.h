#pragma once
// MirraRootData: a class-wide cache of the three context objects the game asks for most: the game
// record model, the building state manager and the festival control. Each is fetched from the game
// context on first use. The record model, once found, is kept for the engine's world (it is bound for
// the whole process); the two components are fetched again whenever the cached one is empty or has
// been destroyed (after a scene change, say). The cache owns nothing but its share of the record
// model; the components belong to the engine: use them within the current call. Main thread only.

#include <memory>

namespace online {
class FestivalControl;
}

namespace game {

class BuildingStateManager;
class GameRecordStateModel;

class MirraRootData {
public:
    // The record model, or null while the context has none (asked again on the next call).
    static std::shared_ptr<GameRecordStateModel> recordState();
    // The live building state manager, or null while none is bound.
    static BuildingStateManager* buildState();
    // The live festival control, or null while none is bound.
    static online::FestivalControl* FestivalControl();
};

} // namespace game
