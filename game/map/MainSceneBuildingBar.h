#pragma once
// MainSceneBuildingBar: the count-down bar of a building's work or upgrade timer inside its
// information panel: remaining time, fill, and a rush button showing the gem price of finishing at
// once. The panel sets the building and which timer, and calls ProcessUpdate every frame while the
// timer runs. Hiding the bar later than a second after it woke reports the bar closed to analytics,
// unless the timer was just rushed. Owned by the engine inside its panel.

#include "framework/kernel/injection/GameView.h"
#include "game/core/BuildingStateStruct.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Ref.h"

#include <optional>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
} // namespace engine

namespace game {

// What the MainSceneBuildingBar holds once it runs; a clone of its template starts without it.
struct MainSceneBuildingBarHeld {
    std::optional<BuildingStateStruct> building_;
    bool isUpgrade_ = false;
    bool isSpeedUp_ = false;
    float tStartTime = 0.0f;
};

class MainSceneBuildingBar : public fw::GameView, private base::FreshOnCopyFields<MainSceneBuildingBarHeld> {
    HF_COMPONENT(MainSceneBuildingBar, "game::MainSceneBuildingBar")
    HF_INJECTABLE(MainSceneBuildingBar, fw::GameView);

public:
    MainSceneBuildingBar() = default;
    MainSceneBuildingBar(const MainSceneBuildingBar& other);

    engine::Ref<engine::GameObject> activeRoot; // the bar's own object when not set
    engine::Ref<engine::Animator> uiAnim;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> rushText;
    engine::Ref<engine::RectTransform> whiteBgRect;
    engine::Ref<engine::Image> barIconImage;
    engine::Ref<engine::GameObject> diamondUi;
    bool forceFree = false;
    bool haveRvRushBtn = false;

    const std::optional<BuildingStateStruct>& buildingStateStruct() const { return building_; }
    void set_buildingStateStruct(std::optional<BuildingStateStruct> building) {
        building_ = std::move(building);
    }
    bool isUpgrade() const { return isUpgrade_; }
    void set_isUpgrade(bool value) { isUpgrade_ = value; }
    bool isSpeedUp() const { return isSpeedUp_; }
    void set_isSpeedUp(bool value) { isSpeedUp_ = value; }

    void ProcessUpdate(base::TimeSpan pTimeRemaining, float pBarMaxValue);
    void UpdatePrice(base::TimeSpan pTimeRemaining);
    void SetIconImage(engine::Sprite* sprite);
    void SetRootActive(bool active);

    // "hh:mm:ss" of the remaining time, hours counted in full (26 h 5 min reads 26:05:00); zeros
    // once the time is up.
    static std::string TimeText(base::TimeSpan remaining);
    // The gem price in red when the player holds fewer gems, else white.
    static std::string PriceText(int price, int gems);
    // The gem price of finishing the remaining time at once.
    static int RushPrice(base::TimeSpan remaining);

    void Awake() override;
    void OnDisable() override;

private:
};

} // namespace game
