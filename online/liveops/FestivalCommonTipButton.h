#pragma once
// FestivalCommonTipButton: the map button of one festival. While the festival runs it shows the
// time left (refreshed twice a second of game time); a click opens the festival's tip popup over
// every other popup. The map scene owns the button; it finds the festival control through the game
// context when it needs it. Owned by the engine.

#include "online/liveops/FestivalName.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace online {

class FestivalCommonTipButton : public engine::MonoBehaviour {
    HF_COMPONENT(FestivalCommonTipButton, "online::FestivalCommonTipButton")
public:
    static constexpr float kRefreshInterval = 0.5f;

    FestivalCommonTipButton() = default;
    FestivalCommonTipButton(const FestivalCommonTipButton& other)
        : engine::MonoBehaviour(other), festivalName(other.festivalName), timeText(other.timeText),
          button(other.button) {}

    // Set in the scene.
    FestivalName festivalName = FestivalName::Normal;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> button;

    void Start() override;
    void Update() override;

    // Writes the time left of the running festival into timeText; empty when it does not run.
    void SetSaleTime();
    // Opens the festival's tip popup (hide type HideAll).
    void OnClick();

private:
    float sinceRefresh = 0.0f;
};

} // namespace online
