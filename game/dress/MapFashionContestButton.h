#pragma once
// MapFashionContestButton: the map's contest button, locked below level 6 and marked "new" from
// level 6 until the first tap on the unlocked button. A component on the button; the map control
// sets what a tap does, and a tap on the button on its object (from its start) clicks it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

// What a MapFashionContestButton holds once it runs; a clone of its template starts without it.
struct MapFashionContestButtonHeld {
    bool _tapListening = false;
};

class MapFashionContestButton : public engine::MonoBehaviour,
                                private base::FreshOnCopyFields<MapFashionContestButtonHeld> {
    HF_COMPONENT(MapFashionContestButton, "game::MapFashionContestButton")
public:
    static constexpr int LEVEL_LOCK = 6;

    MapFashionContestButton() = default;
    // A copy keeps the template's parts, never the original's listener.
    MapFashionContestButton(const MapFashionContestButton&) = default;

    engine::Ref<engine::GameObject> m_Lock;
    engine::Ref<engine::GameObject> m_NewTip;
    std::function<void()> OnClickAction;

    static bool IsLocked(int level) { return level < LEVEL_LOCK; }
    static bool IsNewTipShown(int level, bool hasRecommendNew) { return level > 5 && !hasRecommendNew; }

    void Start() override;
    void UpdateNewTip();
    // Locked: nothing but a log line (the lock shakes). Unlocked: the "new" tip goes (saved), then
    // OnClickAction.
    void OnClick();
    bool LockShown() const;

private:
    int Level() const;
};

} // namespace game
