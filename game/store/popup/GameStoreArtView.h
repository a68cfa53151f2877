#pragma once
// GameStoreArtView: one decoration art the backend puts on the store ("BEStore_StoreArt"): an
// icon pinned to a point of its parent (centre, an edge or a corner). The backend decoration view
// creates one per art; the engine owns them.

#include "online/liveops/BEAnchorType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace online {
struct BEArtData;
}

namespace game {

class GameStoreArtView : public engine::MonoBehaviour {
    HF_COMPONENT(GameStoreArtView, "game::GameStoreArtView")
public:
    static constexpr const char* kTemplatePath = "BEStore_StoreArt";

    GameStoreArtView() = default;
    GameStoreArtView(const GameStoreArtView&) = default;

    // The art under parent, pinned at the anchor's point; without art data only the pinned frame.
    // None (logged) when the template cannot be made.
    static GameStoreArtView* Create(engine::Transform* parent, const online::BEArtData* art,
                                    online::BEAnchorType anchor);
    void Init(const online::BEArtData* art, online::BEAnchorType anchor);

    engine::Ref<engine::RectTransform> m_AnchorRectTrans;
    engine::Ref<engine::Image> m_IconImg;
};

} // namespace game
