#pragma once
// IMirraSceneGlobalData: what the scene switch and the scene managers need of the studio's global
// data: the current and previous scene ids, the scene being entered and the rule for an
// interstitial between two scenes. The game's global data implements it and its start module binds
// it in the game context (as IMirraSceneGlobalData); the context owns the instance.

#include "studio/core/scenes/MirraSceneID.h"

namespace studio {

class IMirraSceneGlobalData {
public:
    virtual ~IMirraSceneGlobalData() = default;

    virtual MirraSceneID CurSceneID() const = 0;
    // The old current id becomes the front id, then the current id is replaced.
    virtual void set_CurSceneID(MirraSceneID id) = 0;
    virtual MirraSceneID FrontSceneID() const = 0;
    // Sets both ids directly (a scene opened without a switch).
    virtual void SetSceneIDs(MirraSceneID current, MirraSceneID front) = 0;
    // The scene the running (or last) switch enters.
    virtual void set_EnterSceneID(MirraSceneID id) = 0;
    virtual bool CanShowInterstitialBetweenScene(MirraSceneID previous, MirraSceneID next) = 0;
};

} // namespace studio
