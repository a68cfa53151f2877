#pragma once
// CoverPageSceneManager: the cover page, the last stop of the start-up road before the map. It waits
// for the start-up data sync, runs the module manager's PreStart stage, puts an early-version
// player back to level 4 when a reset is due, moves an expired starter offer on, prepares the
// level packs up to the player's level, runs the A/B tests and, once the packs and the tests are
// ready, enters the map. With the A/B-test debug switch on, the first cover page of a process first
// shows the testers' A/B-group chooser and runs the tests when it closes. The first cover page of
// a process also starts the play session (the global gameplay flag, the "sessionStart" event and
// LpxSessionStartSignal).
//
// The A/B results only reach the result handler: the design-data group cannot change here, so
// neither the design tables are loaded again nor the goods reset (that would wipe the player's
// goods at every start). Owned by the engine; it lives and dies with the cover-page scene.

#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

namespace game {

// What the CoverPageSceneManager waits for once it runs; a clone of its template starts without it.
struct CoverPageSceneManagerHeld {
    bool m_AssetsReady = false;
    bool m_ChangedScene = false;
    base::Subscription m_ABTestComplete;
};

class CoverPageSceneManager : public GameGenericSceneBase,
                              private base::FreshOnCopyFields<CoverPageSceneManagerHeld> {
    HF_COMPONENT(CoverPageSceneManager, "game::CoverPageSceneManager")
    HF_INJECTABLE(CoverPageSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kSpecialOfferStepKey = "specialOfferStepKey";

    CoverPageSceneManager();
    CoverPageSceneManager(const CoverPageSceneManager& other);
    ~CoverPageSceneManager() override;

    // The start-up routine (started when the scene starts).
    engine::Routine PrepareStartGame();
    // Enters the map once the packs and the A/B tests are ready; at most once per cover page.
    void CheckChangeScene();
    void ChangeScene();
    // The A/B-test check: runs the tests unless they are ready, then CheckChangeScene. With the
    // A/B-test debug switch on, the first cover page of a process runs it when the debug chooser
    // closes; a closing forcing popup runs it again.
    void ABTestCheck();
    void OnPopupClose(const std::string& popupKey) override;

    // The level packs asked for here are loaded.
    bool isReady() const { return m_AssetsReady; }
    bool changedScene() const { return m_ChangedScene; }

    void Awake() override;
    void OnDestroy() override;

protected:
    void Start() override;

private:
    // Unlocks the spin wheel, without a popup, for a player whose story is past day 6 and who has
    // never seen it.
    void CheckSpinWheel();
    void StartSession();
    engine::Routine EnterNextScene();
};

} // namespace game
