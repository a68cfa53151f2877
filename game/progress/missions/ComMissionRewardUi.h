#pragma once
// ComMissionRewardUi: one reward badge of a mission row: the reward's icon and "+amount" on a pink
// background whose pieces join the badges of a line of three. The mission row makes one per reward
// from the template "ComMissionRewardUi"; owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ComMissionRewardUi : public engine::MonoBehaviour {
    HF_COMPONENT(ComMissionRewardUi, "game::ComMissionRewardUi")
public:
    static constexpr const char* kTemplatePath = "ComMissionRewardUi";
    static constexpr const char* kPinkBg = "UI/mission_pink_bg";
    static constexpr const char* kPinkBgMiddle = "UI/mission_pink_bg01";

    // The icon of a reward kind: its sprite (empty: the template's own) and its scale.
    struct Icon {
        std::string sprite;
        float scale = 0.14f;
    };
    // How a badge's background looks at its place in a line of three.
    struct Background {
        std::string sprite;
        bool mirrored = false;
        bool secondShown = false;
    };

    ComMissionRewardUi() = default;
    ComMissionRewardUi(const ComMissionRewardUi& other) = default;

    static Icon IconFor(const std::string& key);
    static Background BackgroundFor(int index, int total);

    // "+{0}" of the amount, the kind's icon at its native size times its scale.
    void InitUi(const std::string& key, int amount);
    // The background of the index-th badge of total.
    void SetPinkBg(int index, int total);

    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> bgImage2;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> valueText;
};

} // namespace game
