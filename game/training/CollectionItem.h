#pragma once
// CollectionItem: one stack of the saddle bag on the bag panel (template "Collection"): the goods'
// icon and count. Dragged off the panel, the stack is thrown out of the bag and the widget goes;
// let go over the panel, it returns to its place. Owned by the engine with the bag panel.

#include "game/core/GameGoodsData.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/ui/MirraUIDragButton.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

// What a CollectionItem holds once it runs; a clone of its template starts without it.
struct CollectionItemRun {
    std::shared_ptr<GameGoodsData> _data;
};

class CollectionItem : public studio::MirraUIDragButton, public base::FreshOnCopyFields<CollectionItemRun> {
    HF_COMPONENT(CollectionItem, "game::CollectionItem")
    HF_INJECTABLE(CollectionItem, studio::MirraUIDragButton);

public:
    static constexpr const char* kTemplatePath = "Collection";

    CollectionItem() = default;
    CollectionItem(const CollectionItem&) = default;

    engine::Ref<engine::Image> _main;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::GameObject> _root;

    void Init(std::shared_ptr<GameGoodsData> data);
    void UpdateCount();
    void OnMCDragEnd(engine::PointerEventData& eventData) override;
    // The drag ended off the panel (true) or over it: thrown out of the bag, or back in place.
    void DropOut(bool offPanel, engine::PointerEventData* eventData);
};

} // namespace game
