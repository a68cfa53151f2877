#pragma once
// FCRankEventLayer: the event tab of the leaderboards popup: one rank page per finished contest of
// the leaderboard cache, paged with left and right buttons. At most three pages live: the shown one
// and the one it came from; a slide replaces the page on the far side. Rank layers are requested
// once per contest through a keyed pool. A component of the leaderboards popup's template.

#include "game/dress/FCDataRequestPool.h"
#include "online/contest/game/FCRankLayerData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class FCRankEventPage;

// The pages and contests a FCRankEventLayer shows once it runs; a clone of its template starts without
// them.
struct FCRankEventLayerRun {
    engine::Ref<FCRankEventPage> m_CurrentPage;
    engine::Ref<FCRankEventPage> m_LeftPage;
    engine::Ref<FCRankEventPage> m_RightPage;
};

struct FCRankEventLayerHeld {
    std::vector<online::FashionContestItemData> m_FinishedContestList;
    std::unique_ptr<FCDataRequestPool<std::string, std::shared_ptr<online::FCRankLayerData>>> m_RequestPool;
    int m_ShowIndex = 0;
    bool m_InMove = false;
    bool m_ScrollRectEnable = false;
};

class FCRankEventLayer : public engine::MonoBehaviour,
                         public base::FreshOnCopyFields<FCRankEventLayerRun>,
                         private base::FreshOnCopyFields<FCRankEventLayerHeld> {
    HF_COMPONENT(FCRankEventLayer, "game::FCRankEventLayer")
public:
    static constexpr float LayerWidth = 1100.0f;
    static constexpr float kSlideSeconds = 0.3f;
    using LayerPool = FCDataRequestPool<std::string, std::shared_ptr<online::FCRankLayerData>>;

    FCRankEventLayer() = default;
    FCRankEventLayer(const FCRankEventLayer& other);

    engine::Ref<FCRankEventPage> m_PageTemplate;
    engine::Ref<engine::Transform> m_LayerRoot;
    engine::Ref<engine::GameObject> m_ButtonLeft;
    engine::Ref<engine::GameObject> m_ButtonRight;
    engine::Ref<engine::GameObject> m_ActiveRoot;

    void InitLayer();
    void SetActive(bool active);
    // Allows or stops scrolling in every live page; pages made later follow it.
    void SetScrollEnable(bool enabled);
    bool ScrollEnabled() const { return m_ScrollRectEnable; }
    bool InSwitch() const { return m_InMove; }
    int ShowIndex() const { return m_ShowIndex; }
    void OnClickLeft() { Slide(true); }
    void OnClickRight() { Slide(false); }
    // Hands a layer to the live page of that leaderboard; a page that slid away gets nothing.
    void LoadPage(const std::string& leaderboardId, const std::shared_ptr<online::FCRankLayerData>& layer);

    void Awake() override;
    void OnDisable() override;

private:
    FCRankEventPage* CreatePage(int index, float x);
    void UpdateSideButtons();
    void RequestLayer(const online::FashionContestItemData& contest);
    void Slide(bool toLeft);
};

} // namespace game
