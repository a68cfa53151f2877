#pragma once
// MiniGamePKPopup: the duel's match popup: the player's badge and info slide in, the search
// indicator looks for an opponent for 2 or 3 whole seconds, the opponent's badge and info appear,
// the versus letters play, and the popup closes itself (5.5 or 6.5 s in all), raising
// closePKpopEvent so that the scene starts the entrance. The two head badges outlive it: the scene
// hands them to the overlay. Opened by the duel scene through the popup manager; the back button
// does nothing. Owned by the engine.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>
#include <vector>

namespace engine {
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace game {

class MiniGameVSView;
class SeachPKPlayer;

// What the MiniGamePKPopup holds once it runs; a clone of its template starts without it.
struct MiniGamePKPopupRun {
    bool opponentShown = false;
    // The whole seconds the search lasts (2 or 3), drawn when the popup starts.
    int searchSeconds = 0;
    base::Event<> closePKpopEvent;
};

struct MiniGamePKPopupHeld {
    bool _closing = false;
};

class MiniGamePKPopup : public ComPopupBase,
                        public base::FreshOnCopyFields<MiniGamePKPopupRun>,
                        private base::FreshOnCopyFields<MiniGamePKPopupHeld> {
    HF_COMPONENT(MiniGamePKPopup, "game::MiniGamePKPopup")
public:
    static constexpr const char* kTemplatePath = "MiniGamePKPopup";
    // The badge and the search indicator slide in, the info panels slide, the opponent grows.
    static constexpr float kSlideInTime = 0.5f;
    static constexpr float kPanelTime = 0.3f;
    static constexpr float kGrowTime = 0.5f;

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
    // The player's name on its badge, medals and league in its info panel; the opponent's the same.
    engine::Ref<engine::Text> m_playerName, m_playerMedals, m_playerLeague;
    engine::Ref<engine::Text> m_opponentName, m_opponentMedals, m_opponentLeague;

    // Each writes one text of the popup (nothing when the template lacks it).
    void SetPlayerLeague(const std::string& text) { Write(m_playerLeague, text); }
    void SetOpponentName(const std::string& text) { Write(m_opponentName, text); }
    void SetOpponentMedals(const std::string& text) { Write(m_opponentMedals, text); }
    void SetOpponentLeague(const std::string& text) { Write(m_opponentLeague, text); }
    void InitVS();

    void Init() override;
    // Raises closePKpopEvent, then closes.
    void CloseBtnClick() override;
    bool OnBackButtonPress() override { return true; }

private:
    // The popup's own closing, not the base's.
    using MiniGamePKPopupHeld::_closing;
    engine::Routine Sequence();
    engine::Transform* SearchRoot() const;
    static void PlayOn(engine::GameObject* source, int audioId, bool loop);
    static void Write(const engine::Ref<engine::Text>& text, const std::string& value);
    // The opponent's portrait and name, which grow in when it is found.
    std::vector<engine::Transform*> OpponentFace() const;
};

} // namespace game
