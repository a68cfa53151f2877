#pragma once
// GameTapResearchLoader: the survey tiles' container. It asks the survey control which currencies
// have a survey wall, shows and arranges those tiles (one or two in a column, three in two
// columns), opens a tile's wall when it is pressed and disables every tile while a wall was just
// dismissed. Owned by the engine; it lives on the container object of its screen.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

#include <array>
#include <vector>

namespace engine {
class RectTransform;
}
namespace platform {
class GameTapResearchControl;
}

namespace game {

class GameTapResearchItemView;

// What a GameTapResearchLoader holds once it runs; a clone of its template starts without it.
struct GameTapResearchLoaderHeld {
    engine::Ref<engine::RectTransform> m_RectTransform;
    bool m_InStartInit = false;
    // Leave the control's events when the loader goes.
    base::Subscription m_AvailableSubscription;
    base::Subscription m_DismissedSubscription;
};

class GameTapResearchLoader : public engine::MonoBehaviour,
                              private base::FreshOnCopyFields<GameTapResearchLoaderHeld> {
    HF_COMPONENT(GameTapResearchLoader, "game::GameTapResearchLoader")

public:
    GameTapResearchLoader() = default;
    GameTapResearchLoader(const GameTapResearchLoader&) = default;

    static constexpr float kColumnWidth = 300.0f;
    static constexpr std::array<engine::Vector2, 2> m_PosArray_2{engine::Vector2{0.0f, 151.0f},
                                                                 engine::Vector2{0.0f, -151.0f}};
    static constexpr std::array<engine::Vector2, 3> m_PosArray_3{
        engine::Vector2{-150.0f, 151.0f}, engine::Vector2{-150.0f, -151.0f}, engine::Vector2{150.0f, 151.0f}};

    // From the template, at most three.
    std::vector<engine::Ref<GameTapResearchItemView>> m_ItemViewList;

    void UpdateItemView();
    void Show(GameTapResearchItemView* tile);
    void OnSurveyWallDismissed();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static platform::GameTapResearchControl& m_TRControl();
};

} // namespace game
