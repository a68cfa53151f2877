#pragma once
// MapFashionContestItemView: one row of the contest list: the contest's names, its picture and
// the time left, which it counts down until the contest ends; then it hides itself and tells the
// list once. The row owns its downloaded picture. A component of the row template.

#include "game/core/CDNTextureDownload.h"
#include "online/contest/game/FashionContestItemData.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Transform;
class GameObject;
class RawImage;
class Text;
class Texture2D;
} // namespace engine

namespace game {

class MapFashionContestItemView : public engine::MonoBehaviour {
    HF_COMPONENT(MapFashionContestItemView, "game::MapFashionContestItemView")
public:
    MapFashionContestItemView() = default;
    MapFashionContestItemView(const MapFashionContestItemView&) = default;

    engine::Ref<engine::RawImage> m_RawIamge;
    engine::Ref<engine::Text> m_TextTitle1;
    engine::Ref<engine::Text> m_TextTitle2;
    engine::Ref<engine::Text> m_TextEndTime;
    engine::Ref<engine::GameObject> m_PlayedMark;
    engine::Ref<engine::GameObject> m_PremiumRoot;
    engine::Ref<engine::Button> m_Button;
    online::FashionContestItemData itemData;
    std::function<void(MapFashionContestItemView*)> OnClickAction;
    std::function<void(MapFashionContestItemView*)> OnTimeoutAction;
    bool IsTimeOut = false;

    static constexpr const char* kTemplate = "MapFashionContestItemView";
    // A row from the template under the parent.
    static MapFashionContestItemView* Create(engine::Transform* parent);
    // Keeps the contest; the row's button runs OnClickAction with the row.
    void Init(const online::FashionContestItemData& contest);
    // True when the contest has just ended (the row hides and tells the list).
    bool UpdateTime();
    void SetComplete();
    bool isComplete() const { return m_Complete; }
    engine::Texture2D* Texture() const;

    // "{0} days {1} hours" from 24 hours on, else "{0:D2}:{1:D2}:{2:D2}" of total hours, minutes,
    // seconds; no number below 0.
    static std::string CountdownLabel(const base::TimeSpan& left);

    void Start() override;
    void OnDestroy() override;

private:
    bool m_Complete = false;
    bool m_ButtonWired = false;
    engine::Ref<engine::Texture2D> m_Texture2D;
    CDNTextureDownload m_Download;
};

} // namespace game
