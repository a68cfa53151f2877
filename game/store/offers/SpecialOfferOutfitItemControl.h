#pragma once
// SpecialOfferOutfitItemControl: one cloth of an outfit pack in the pack's popup; an owned cloth
// shows as taken (selected mark, dimmed icon, no light). Owned by the engine, in its popup.

#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

class SpecialOfferOutfitItemControl : public fw::GameView {
    HF_COMPONENT(SpecialOfferOutfitItemControl, "game::SpecialOfferOutfitItemControl")
    HF_INJECTABLE(SpecialOfferOutfitItemControl, fw::GameView);

public:
    static constexpr float kOwnedAlpha = 0.39f;

    SpecialOfferOutfitItemControl() = default;
    SpecialOfferOutfitItemControl(const SpecialOfferOutfitItemControl&) = default;

    std::string id;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> light;

    void InitUis();
};

} // namespace game
