#pragma once
// ComFlyEffectTool: a reward icon that flies from where the reward was won to its heads-up bar
// ("Coin" to the coin bar, goods to the silo bar, ...). AddEffect runs the whole show: the value is
// saved first (so nothing is lost when the show is cut short), the bar comes in above the popups,
// the icon flies, the bar counts up on arrival, and 1.25 s later the fly-finished callback and the
// caller's end action run and the bar may go away again. The icon is an engine object made from
// "FlyIconPrefab" (or any object the caller gives a tool); it destroys itself once its landing
// effect played. All timing runs on unscaled time: a reward shown under a pause still lands.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace game {

class ComFlyEffectTool;
class ComUiBarBase;

// What a ComFlyEffectTool holds once it flies; a clone of its template starts without it.
struct ComFlyEffectToolRun {
    // Raised with the icon when it lands.
    base::Event<ComFlyEffectTool*> endFlyEvent;
};

struct ComFlyEffectToolHeld {
    // What AddEffect wants done at the landing (also when the icon goes before it landed).
    std::function<void()> _landAction;
    bool _started = false;
    bool _landed = false;
};

class ComFlyEffectTool : public engine::MonoBehaviour,
                         public base::FreshOnCopyFields<ComFlyEffectToolRun>,
                         private base::FreshOnCopyFields<ComFlyEffectToolHeld> {
    HF_COMPONENT(ComFlyEffectTool, "game::ComFlyEffectTool")
public:
    // The flight itself, from the start of the move to the landing.
    static constexpr float kFlyTime = 0.6f;
    // From the landing to the end action (and the bar going away).
    static constexpr float kFinishDelay = 1.25f;
    // The bar slides in (and out) over this long; the flight starts after it.
    static constexpr float kBarSlideTime = 0.25f;
    static constexpr const char* kTemplatePath = "FlyIconPrefab";

    ComFlyEffectTool() = default;
    ComFlyEffectTool(const ComFlyEffectTool&) = default;

    int flyValue = 0;
    float flyDelay = 0.0f;
    float delay = 0.0f;
    engine::Vector3 showScale = engine::Vector3::one();
    engine::Vector3 targetScale = engine::Vector3::one();
    // Grows from zero to showScale before the flight (kScaleTime).
    bool autoScale = false;
    // Flies to toPos by itself when it starts.
    bool autoFlyAtStart = false;
    std::string selfType;
    int sortLayer = 0;
    engine::Vector3 toPos = engine::Vector3::zero();

    static constexpr float kScaleTime = 0.2f;

    // The class-wide settings, kept for the running engine's world (a new engine starts from the
    // defaults).
    struct Settings {
        // Sorting order of new icons, and the layer a bar is raised to while a reward flies to it.
        int maxLayer = 30;
        int topSortLayer = 1000;
        // Show scale of icons made by AddEffect from a position.
        engine::Vector3 flyUiScale = engine::Vector3::one();
        // Run with the reward key and the bar 1.25 s after each landing.
        std::function<void(const std::string&, ComUiBarBase*)> flyFinishedCallback;
    };
    static Settings& settings();

    // Starts the flight to toPos after delay + flyDelay (+ the grow time with autoScale).
    void StartDelay();
    bool landed() const { return _landed; }

    // The bar, the icon (a tool of the caller's), whether the bar goes away after, the value to save
    // first (0 or less: none saved, the bar only animates) and the action run at the end.
    static void AddEffect(ComUiBarBase* bar, ComFlyEffectTool* tool, bool hideWhenFinished, int savedValue,
                          std::function<void()> endAction);
    // Makes the icon of the key at the world position and flies it as above; the bar is the key's
    // when none is given. With save the value is added to the bar's stored value at once, or, when
    // no bar shows the key, granted straight into the record. Answers the icon, or none (logged, the
    // end action run) when no bar shows the key.
    static ComFlyEffectTool* AddEffect(const std::string& key, engine::Vector3 position, int value,
                                       float startDelay, bool hideWhenFinished, bool save,
                                       ComUiBarBase* bar = nullptr, std::function<void()> endAction = {});
    // An icon of the key ("FlyIconPrefab" with the key's icon) under the parent.
    static ComFlyEffectTool* GenerateFlyEffect(const std::string& key, engine::Transform* parent);
    // The registered bar that shows the key: currencies, energy, experience and skills their own bar,
    // goods the silo bar, anything else the experience bar; none when that bar is not on screen.
    static ComUiBarBase* GetFlyToUiBar(const std::string& key);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Fly();
    void Land();
};

} // namespace game
