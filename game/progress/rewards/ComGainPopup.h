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
class Text;
}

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

    engine::Ref<engine::Text> titleUi;
    std::vector<ComGainData> gainDatas;

    void Start() override;

private:
    // The items' timeline: item k appears 0.5 + 0.3 k s after the start, all stay until the last has
    // appeared plus 1 s, then they leave 0.3 s apart, each in 0.5 s; then the popup closes.
    engine::Routine PlayGains();
};

} // namespace game
