#pragma once
// GameCarSendPopup: the truck's send popup ("_Car/GameCarSendPopup"), opened by the truck's panel
// when the player enters the idle truck. It shows the delivery time of the player's level; its Send
// button stores the time in the record, reports the delivery mission started and closes. Closing
// tells the panel through OnSendColose whether the truck was sent. The popup manager owns it.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// What a GameCarSendPopup holds once it runs; a clone of its template starts without it.
struct GameCarSendPopupRun {
    // (sent) raised once when the popup closes.
    base::Event<bool> OnSendColose;
    bool canSend = false;
    int tGLDTime = 0; // delivery seconds
};

class GameCarSendPopup : public ComPopupBase, public base::FreshOnCopyFields<GameCarSendPopupRun> {
    HF_COMPONENT(GameCarSendPopup, "game::GameCarSendPopup")

public:
    GameCarSendPopup() = default;
    GameCarSendPopup(const GameCarSendPopup&) = default;

    static constexpr const char* kPath = "_Car/GameCarSendPopup";
    static constexpr int DELIVERYTIME = 180;

    engine::Ref<engine::Text> m_DeliveryTime;
    engine::Ref<engine::Image> iconImage;

    void ShowPopup() override;
    void InitCarUI();
    void OnSendButtonClick();
    void ClosePopup() override;
    void ClickChildBtn(const std::string& buttonName) override;

    // "h:mm:ss", hours counted in full.
    static std::string DeliveryTimeText(int seconds);

    void Start() override;
};

} // namespace game
