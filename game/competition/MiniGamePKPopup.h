#pragma once
// MiniGamePKPopup: the duel's match popup: the player's badge and info slide in, the search
// indicator looks for an opponent for 2 or 3 whole seconds, the opponent's badge and info appear,
// the versus letters play, and the popup closes itself (5.5 or 6.5 s in all), raising
// closePKpopEvent so that the scene starts the entrance. The two head badges outlive it: the scene
// hands them to the overlay. Opened by the duel scene through the popup manager; the back button
// does nothing. Owned by the engine.

#include "game/ui/ComPopupBase.h"

#include <string>

namespace engine {
class RawImage;
class Texture2D;
} // namespace engine

namespace game {

class MiniGameVSView;
class SeachPKPlayer;

class MiniGamePKPopup : public ComPopupBase {
    HF_COMPONENT(MiniGamePKPopup, "game::MiniGamePKPopup")
public:
    static constexpr const char* kTemplatePath = "MiniGamePKPopup";

    MiniGamePKPopup() = default;
    MiniGamePKPopup(const MiniGamePKPopup& other);

    // Opens the popup; null (logged) without a popup manager.
    static MiniGamePKPopup* CreateMiniGamePKPopup();
    // Opens it with the two portraits in its images (either may be null: that image stays empty).
    static MiniGamePKPopup* CreateMiniGamePKPopup(engine::Texture2D* playerPortrait,
                                                  engine::Texture2D* opponentPortrait);

    engine::Ref<engine::Transform> m_playerHead, m_opponentHead;
    engine::Ref<engine::Transform> m_playerInfo, m_opponentInfo;
    engine::Ref<SeachPKPlayer> seachPlayer;
    // The arena's ambiance loop and the crowd's claps play on these.
    engine::Ref<engine::GameObject> BgAudio1, BgAudio2;
    engine::Ref<MiniGameVSView> VSView;
    engine::Ref<engine::RawImage> playerHeadImg, OpponentHeadImg;
    std::string m_playerName, m_playerMedals, m_playerLeague;
    std::string m_opponentName, m_opponentMedals, m_opponentLeague;
    bool opponentShown = false;
    // The whole seconds the search lasts (2 or 3), drawn when the popup starts.
    int searchSeconds = 0;
    base::Event<> closePKpopEvent;

    void SetPlayerLeague(const std::string& text) { m_playerLeague = text; }
    void SetOpponentName(const std::string& text) { m_opponentName = text; }
    void SetOpponentMedals(const std::string& text) { m_opponentMedals = text; }
    void SetOpponentLeague(const std::string& text) { m_opponentLeague = text; }
    void InitVS();

    void Init() override;
    // Raises closePKpopEvent, then closes.
    void CloseBtnClick() override;
    bool OnBackButtonPress() override { return true; }

private:
    engine::Routine Sequence();
    engine::Transform* SearchRoot() const;
    static void PlayOn(engine::GameObject* source, int audioId, bool loop);
    bool _closing = false;
};

} // namespace game
