#pragma once
// ComGainPopup: the popup that shows the items the player just gained (clothes from an offer, a pack
// or a purchase): a title, then the items one after the other, after which it closes by itself;
// touch is off while the items play. It shows; it grants nothing. Opened through ShowPop from the
// template "ComGainPopup" on the game's popup stack; owned by the engine.

#include "game/ui/ComPopupBase.h"
#include "game/ui/PrePopHideType.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

struct ComGainData {
    std::string gainId; // the item id; distinct within one popup
    std::string icon;   // resource path of the icon sprite
    int amount = 0;     // carried, not shown
};

class ComGainPopup : public ComPopupBase {
    HF_COMPONENT(ComGainPopup, "game::ComGainPopup")
public:
    static constexpr const char* kTemplatePath = "ComGainPopup";

    ComGainPopup() = default;
    ComGainPopup(const ComGainPopup& other) = default;

    // The shown popup, or none when the template is missing (logged). An empty title shows the
    // localised "txt_fly_clothes_title"; another keeps the template's title.
    static ComGainPopup* ShowPop(std::vector<ComGainData> datas, const std::string& title,
                                 PrePopHideType hideType);

    static constexpr const char* kIconTemplatePath = "FlyClothesPrefab";

    engine::Ref<engine::Text> titleUi;
    std::vector<ComGainData> gainDatas;
    // Icons started and not yet gone; icons that must have appeared before any may leave; icons
    // that have appeared.
    int totoalFlyAmount = 0;
    int readyFlyClothes = 100;
    int appearFlyAmount = 0;
    bool startAnim = false;

    // The local x of item k of n in the row: centred, 250 apart.
    static float IconX(int k, int n) { return (250.0f - 250.0f * static_cast<float>(n)) / 2.0f + 250.0f * k; }
    // The laid-out icons by item id (they live under the popup manager's UI root, not the popup).
    const std::vector<engine::Ref<engine::GameObject>>& icons() const { return _icons; }

    void Start() override;
    void OnShowFinished() override;

private:
    // Keeps touch off from the first icon's start until the last icon went, then closes.
    engine::Routine PlayGains();
    // Item k appears 0.5 + 0.3 k s after the show, all stay until the last has appeared plus 1 s,
    // then they leave 0.3 s apart in the same order, each in 0.5 s.
    engine::Routine PlayIcon(engine::Ref<engine::GameObject> icon, float delay);
    void LayOut();

    std::vector<engine::Ref<engine::GameObject>> _icons;
};

} // namespace game
