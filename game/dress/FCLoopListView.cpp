/*
 * Lists a row for each index the owner's source answers, without regard to what the viewport can
 * show, so a rebuild costs as much as the whole count. InitListView must come first, because it
 * stores the source that Build calls. Build moves the previous rows into a pool, lets the source
 * draw on them through NewListViewItem, hides what is left and hands over to Layout. The lists of
 * shown objects, their indices and their bottoms run in parallel, and the lookups by index rely on
 * that.
 */
#include "game/dress/FCLoopListView.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"

HF_REGISTER_COMPONENT(game::FCLoopListItem)
HF_REGISTER_COMPONENT(game::FCLoopListView)

namespace game {

// The source is stored before Build runs, since Build makes no rows without one. The templates are
// hidden here, and a negative count becomes 0.
void FCLoopListView::InitListView(int count, ItemSource source) {
    m_Source = std::move(source);
    m_Inited = true;
    for (auto& prefab : m_ItemPrefabs) {
        if (prefab) {
            prefab->SetActive(false);
        }
    }
    m_Count = std::max(0, count);
    SetContentPosition(engine::Vector2::zero());
    Build();
}

void FCLoopListView::SetListItemCount(int count, bool resetPos) {
    // Read before the rebuild resizes the content, then written back last, so that a list which
    // grows keeps its place.
    const engine::Vector2 position = ContentPosition();
    m_Count = std::max(0, count);
    Build();
    SetContentPosition(resetPos ? engine::Vector2::zero() : position);
}

void FCLoopListView::RefreshAllShownItem() { Build(); }

// The index is not needed: one changed height moves the rows after it and the content's end, so
// the whole stack is measured again.
void FCLoopListView::OnItemSizeChanged(int) { Layout(); }

engine::GameObject* FCLoopListView::NewListViewItem(const std::string& prefabName) {
    auto pooled = m_Pool.find(prefabName);
    if (pooled != m_Pool.end()) {
        auto& free = pooled->second;
        while (!free.empty()) {
            // Taking from the front keeps the order of the last build, so a row tends to get the
            // object it had before. Entries whose object is gone are dropped on the way.
            engine::Ref<engine::GameObject> object = free.front();
            free.erase(free.begin());
            if (object) {
                return object.get();
            }
        }
    }
    for (const auto& prefab : m_ItemPrefabs) {
        if (!prefab || prefab->name() != prefabName) {
            continue;
        }
        engine::Transform* parent = m_Content ? static_cast<engine::Transform*>(m_Content.get()) : transform();
        engine::GameObject* copy = engine::Object::Instantiate(prefab.get(), parent);
        // Build falls back to the object's name as pool key when the item component is missing, so
        // the copy must carry the template's exact name.
        copy->set_name(prefabName);
        auto* item = copy->GetComponent<FCLoopListItem>();
        if (item == nullptr) {
            item = copy->AddComponent<FCLoopListItem>();
        }
        item->ItemPrefabName = prefabName;
        // Cleared on new copies only. A pooled object returns with its flag as the owner left it,
        // which lets the owner skip setting up its views twice.
        item->IsInitHandlerCalled = false;
        return copy;
    }
    return nullptr;
}

void FCLoopListView::Build() {
    // The last build's objects go back to the pool in order; the source takes them again.
    m_Pool.clear();
    for (auto& shown : m_Shown) {
        if (engine::GameObject* object = shown.get()) {
            auto* item = object->GetComponent<FCLoopListItem>();
            m_Pool[item != nullptr ? item->ItemPrefabName : object->name()].push_back(shown);
        }
    }
    m_Shown.clear();
    m_ShownIndex.clear();
    if (m_Source) {
        for (int index = 0; index < m_Count; ++index) {
            engine::GameObject* object = m_Source(this, index);
            // An index the source declines gets no row, so a position in m_Shown can differ from
            // the item index. With index 1 declined out of three, m_ShownIndex holds 0 and 2.
            if (object == nullptr) {
                continue;
            }
            if (auto* item = object->GetComponent<FCLoopListItem>()) {
                item->ItemIndex = index;
            }
            // A fresh copy comes from a hidden template and would otherwise stay invisible.
            object->SetActive(true);
            m_Shown.emplace_back(object);
            m_ShownIndex.push_back(index);
        }
    }
    // What the source did not take again is surplus, for example after the count fell, and must
    // not stay visible over the new rows.
    for (auto& [name, free] : m_Pool) {
        for (auto& object : free) {
            if (object) {
                object->SetActive(false);
            }
        }
    }
    Layout();
}

float FCLoopListView::HeightOf(engine::GameObject* item) {
    auto* rect = item != nullptr ? dynamic_cast<engine::RectTransform*>(item->transform()) : nullptr;
    return rect != nullptr ? rect->sizeDelta().y : 0.0f;
}

// Stacks by running offset. Rows of height 100 and 50 get y 0 and -100, bottoms 100 and 150, and a
// content height of 150. Each row's x is left alone.
void FCLoopListView::Layout() {
    m_Bottoms.clear();
    float offset = 0.0f;
    for (auto& shown : m_Shown) {
        engine::GameObject* object = shown.get();
        if (object == nullptr) {
            // A vanished object takes no height but still gets an entry, or later bottoms would be
            // read for the wrong row.
            m_Bottoms.push_back(offset);
            continue;
        }
        if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) {
            rect->set_anchoredPosition(engine::Vector2(rect->anchoredPosition().x, -offset));
        }
        offset += HeightOf(object);
        m_Bottoms.push_back(offset);
    }
    if (engine::RectTransform* content = m_Content.get()) {
        engine::Vector2 size = content->sizeDelta();
        size.y = offset;
        content->set_sizeDelta(size);
    }
}

engine::GameObject* FCLoopListView::GetShownItemByItemIndex(int index) const {
    for (size_t i = 0; i < m_Shown.size(); ++i) {
        if (m_ShownIndex[i] == index) {
            return m_Shown[i].get();
        }
    }
    return nullptr;
}

engine::Vector2 FCLoopListView::ContentPosition() const {
    return m_Content ? m_Content->anchoredPosition() : engine::Vector2::zero();
}

void FCLoopListView::SetContentPosition(engine::Vector2 position) {
    if (engine::RectTransform* content = m_Content.get()) {
        content->set_anchoredPosition(position);
    }
}

float FCLoopListView::ViewportHeight() const {
    if (m_Viewport) {
        return m_Viewport->rect().height;
    }
    // Without a viewport the list's own rectangle counts, and 0 is the answer if it has none.
    auto* own = dynamic_cast<engine::RectTransform*>(const_cast<FCLoopListView*>(this)->transform());
    return own != nullptr ? own->rect().height : 0.0f;
}

float FCLoopListView::ItemBottomInViewport(int index) const {
    for (size_t i = 0; i < m_Shown.size(); ++i) {
        if (m_ShownIndex[i] == index) {
            // Bottoms are measured down from the content's top, and scrolling down raises the
            // content's y. A bottom of 300 with the content at 100 gives -200. An index that isn't
            // shown gives 0.
            return -(m_Bottoms[i] - ContentPosition().y);
        }
    }
    return 0.0f;
}

void FCLoopListView::OnBeginDrag(engine::PointerEventData&) {
    if (mOnBeginDragAction) {
        mOnBeginDragAction();
    }
}

void FCLoopListView::OnDrag(engine::PointerEventData&) {
    if (mOnDragingAction) {
        mOnDragingAction();
    }
}

void FCLoopListView::OnEndDrag(engine::PointerEventData&) {
    if (mOnEndDragAction) {
        mOnEndDragAction();
    }
}

} // namespace game
