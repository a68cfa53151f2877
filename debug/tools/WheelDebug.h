#pragma once
// WheelDebug: the testers' panel inside a spin-wheel popup, shown only in god mode. It forces the
// prize every later spin of its wheel popup stops on (a number counted from 1), and samples the
// wheel's prize draw a given number of times, showing per prize the count, the drawn rate beside the
// configured chance, and per prize name how often it came up. The debug button shows or hides the
// panel. An empty field makes its button do nothing; a field that is not a whole number is logged
// and aborts, as does a count below 1 or above kMaxDraws. Every action asks god mode when it runs. The
// template "WheelDebug" holds the panel with its fields and buttons; the wheel popups' templates carry it.
// Owned by the engine with its popup.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace game {
class GameWheelBasePopup;
}

namespace debugtools {

// What a WheelDebug holds once it runs; a clone of its template starts without it.
struct WheelDebugHeld {
    bool m_Bound = false;
};

class WheelDebug : public engine::MonoBehaviour,
                   private base::FreshOnCopyFields<WheelDebugHeld> {
    HF_COMPONENT(WheelDebug, "debugtools::WheelDebug")
public:
    static constexpr const char* kTemplate = "WheelDebug";
    // The most draws one sample makes, so that a mistyped count cannot stall the game.
    static constexpr int kMaxDraws = 1000000;

    WheelDebug() = default;
    WheelDebug(const WheelDebug& other);

    engine::Ref<engine::InputField> _targetIndex;
    engine::Ref<engine::InputField> _randomCount;
    engine::Ref<engine::Button> _setWheelTargetButton;
    engine::Ref<engine::Button> _randomButton;
    engine::Ref<engine::Button> debugButton;
    engine::Ref<engine::Text> _logPlane;
    engine::Ref<engine::GameObject> _mainPlane;
    engine::Ref<game::GameWheelBasePopup> _wheelBase;

    void Start() override;

    void DoSetWheelTarget();
    void DoRandomAward();
    // Draw counts by prize index, and per prize name (in the order the names first came up).
    void OutputLog(const std::map<int, int>& awardCounts,
                   const std::vector<std::pair<std::string, int>>& nameCounts, int total);
    void OnDebugClick();
};

} // namespace debugtools
