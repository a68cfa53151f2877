#pragma once
// The scene ids a test's world says it shows, set by the test and never by a scene switch. With no
// current scene, a scene put on stage counts as opened on its own and starts playing by itself.

#include "studio/core/scenes/IMirraSceneGlobalData.h"

namespace studiotest {

class FixedSceneIds : public studio::IMirraSceneGlobalData {
public:
    studio::MirraSceneID CurSceneID() const override { return cur; }
    void set_CurSceneID(studio::MirraSceneID id) override { cur = id; }
    studio::MirraSceneID FrontSceneID() const override { return front; }
    void SetSceneIDs(studio::MirraSceneID c, studio::MirraSceneID) override { cur = c; }
    void set_EnterSceneID(studio::MirraSceneID) override {}
    bool CanShowInterstitialBetweenScene(studio::MirraSceneID, studio::MirraSceneID) override { return false; }

    studio::MirraSceneID cur = studio::MirraSceneID::None;
    studio::MirraSceneID front = studio::MirraSceneID::None;
};

} // namespace studiotest
