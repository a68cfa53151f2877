#pragma once
// GameWheelItem: the view of one wheel slot: "+" and the amount, and the reward's goods icon. Two
// templates: "spinWheelItem" (the daily wheel) and "premiunWheelItem" (the premium wheels). On the
// doubled premium wheel each view doubles its amount with a swell of its text (PlayDouble). Owned by
// the engine under the wheel popup's slot parent.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

// What a GameWheelItem holds once it runs; a clone of its template starts without it.
struct GameWheelItemRun {
    int m_Count = 0;
};

class GameWheelItem : public engine::MonoBehaviour, public base::FreshOnCopyFields<GameWheelItemRun> {
    HF_COMPONENT(GameWheelItem, "game::GameWheelItem")
public:
    static constexpr const char* kSpinItemTemplate = "spinWheelItem";
    static constexpr const char* kPremiumItemTemplate = "premiunWheelItem";

    GameWheelItem() = default;
    GameWheelItem(const GameWheelItem&) = default;

    engine::Ref<engine::Text> m_TextReward;
    engine::Ref<engine::Image> m_ImageReward;

    // A slot view from its template under the parent; null (logged) when the template is missing.
    static GameWheelItem* CreateSpinItem(engine::Transform* parent);
    static GameWheelItem* CreatePremiunItem(engine::Transform* parent);

    // Keeps the count; an active text shows "+count", an active image the goods icon of the name.
    void SetInfo(int count, const std::string& name);
    // The doubling: the text swells to 1.5 times in 0.3 s and back, and 0.2 s in shows twice the
    // count.
    void PlayDouble();
    // The text shown ("" without a text).
    std::string ShownText() const;

private:
    static GameWheelItem* Create(const char* templateName, engine::Transform* parent);
    engine::Routine DoubleRoutine();
};

} // namespace game
