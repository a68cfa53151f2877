#pragma once
// FCLoopListView: a list of items made on demand by index: the owner gives the count and a source
// that answers the item object of an index, made from one of the list's named item templates
// (NewListViewItem, which reuses the objects of the last build in order). Items stack downwards in
// the content rectangle by their heights; the content position survives a count change unless a
// reset is asked for. Drags over the list reach the owner through the drag actions. A component
// of the contest lists' templates; the engine owns it and the item objects under its content.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/ui/EventInterfaces.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace game {

// What the list keeps on each item object it made.
class FCLoopListItem : public engine::MonoBehaviour {
    HF_COMPONENT(FCLoopListItem, "game::FCLoopListItem")
public:
    FCLoopListItem() = default;
    FCLoopListItem(const FCLoopListItem&) = default;

    std::string ItemPrefabName;
    int ItemIndex = -1;
    // Set by the owner once it set the object's views up.
    bool IsInitHandlerCalled = false;
};

class FCLoopListView;

// What a FCLoopListView holds once it runs; a clone of its template starts without it.
struct FCLoopListViewRun {
    std::function<void()> mOnBeginDragAction;
    std::function<void()> mOnDragingAction;
    std::function<void()> mOnEndDragAction;
};

struct FCLoopListViewHeld {
    std::function<engine::GameObject*(FCLoopListView* list, int index)> m_Source;
    int m_Count = 0;
    bool m_Inited = false;
    std::vector<engine::Ref<engine::GameObject>> m_Shown;
    std::vector<int> m_ShownIndex;
    std::vector<float> m_Bottoms;
    // Objects of the last build by template name, handed out again in order.
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> m_Pool;
};

class FCLoopListView : public engine::MonoBehaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public base::FreshOnCopyFields<FCLoopListViewRun>,
                       private base::FreshOnCopyFields<FCLoopListViewHeld> {
    HF_COMPONENT(FCLoopListView, "game::FCLoopListView")
public:
    using ItemSource = std::function<engine::GameObject*(FCLoopListView* list, int index)>;

    FCLoopListView() = default;
    FCLoopListView(const FCLoopListView&) = default;

    // Item templates, found by their object names; kept hidden.
    std::vector<engine::Ref<engine::GameObject>> m_ItemPrefabs;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::RectTransform> m_Viewport;

    void InitListView(int count, ItemSource source);
    // A new count; the content position is kept unless resetPos.
    void SetListItemCount(int count, bool resetPos = true);
    void RefreshAllShownItem();
    // An item's height changed: the items are laid out again.
    void OnItemSizeChanged(int index);
    // An item object of the named template: one of the last build's objects of that template, in
    // order, else a new copy under the content. None for an unknown name.
    engine::GameObject* NewListViewItem(const std::string& prefabName);

    bool ListViewInited() const { return m_Inited; }
    int ItemTotalCount() const { return m_Count; }
    int ShownItemCount() const { return static_cast<int>(m_Shown.size()); }
    // The shown object of the item index, or none.
    engine::GameObject* GetShownItemByItemIndex(int index) const;
    engine::Vector2 ContentPosition() const;
    void SetContentPosition(engine::Vector2 position);
    float ViewportHeight() const;
    // The y of the item's bottom edge in the viewport (0 at the viewport's top, negative below).
    float ItemBottomInViewport(int index) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Build();
    void Layout();
    static float HeightOf(engine::GameObject* item);
};

} // namespace game
