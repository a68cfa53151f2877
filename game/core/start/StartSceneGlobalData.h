#pragma once
// StartSceneGlobalData: the scene ids of the game's global data as the scene switch reads them, and
// the game's rule for an interstitial between two scenes: never into Dressage_Competition or the
// cover page, never out of the cover page, Dressage_Competition or GOD; otherwise showInterstitial.
// The start module binds one instance in the game context; the context owns it.

#include "studio/core/scenes/IMirraSceneGlobalData.h"

namespace game {

class StartSceneGlobalData : public studio::IMirraSceneGlobalData {
public:
    studio::MirraSceneID CurSceneID() const override { return _cur; }
    void set_CurSceneID(studio::MirraSceneID id) override {
        _front = _cur;
        _cur = id;
    }
    studio::MirraSceneID FrontSceneID() const override { return _front; }
    void SetSceneIDs(studio::MirraSceneID current, studio::MirraSceneID front) override {
        _cur = current;
        _front = front;
    }
    void set_EnterSceneID(studio::MirraSceneID id) override { _enter = id; }
    studio::MirraSceneID EnterSceneID() const { return _enter; }
    bool CanShowInterstitialBetweenScene(studio::MirraSceneID previous, studio::MirraSceneID next) override;

    bool showInterstitial = false;

private:
    studio::MirraSceneID _cur = studio::MirraSceneID::None;
    studio::MirraSceneID _front = studio::MirraSceneID::None;
    studio::MirraSceneID _enter = studio::MirraSceneID::None;
};

} // namespace game
