#pragma once
// SelctPathItemControl: the rideable entry of the trail selection popup (template
// "FreeRidePopItem"): the trail's name, the icons of its likely goods and the energy price, red
// while the player lacks the energy. Its button carries the key "item1". Owned by the engine with
// the popup.

#include "game/training/TrailElement.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// What a SelctPathItemControl holds once it runs; a clone of its template starts without it.
struct SelctPathItemControlRun {
    int energyCost = 0;
    bool isRedColor = false;
    std::optional<TrailElement> tempElement;
};

class SelctPathItemControl : public engine::MonoBehaviour,
                             public base::FreshOnCopyFields<SelctPathItemControlRun> {
    HF_COMPONENT(SelctPathItemControl, "game::SelctPathItemControl")

public:
    static constexpr const char* kTemplatePath = "FreeRidePopItem";

    SelctPathItemControl() = default;
    SelctPathItemControl(const SelctPathItemControl&) = default;

    void Update() override;
    void InitItem(const TrailElement& row);

    // Each of the row's likely goods shows its icon in the matching image; an empty name hides it.
    static void ShowGoodsIcons(const TrailElement& row, const std::array<engine::Image*, 3>& images);

    engine::Ref<engine::Image> highChange01;
    engine::Ref<engine::Image> highChange02;
    engine::Ref<engine::Image> highChange03;
    engine::Ref<engine::Text> EnergyCostText;
    engine::Ref<engine::Text> titleName;

private:
    void RefreshCost();
};

} // namespace game
