#pragma once
// BEDebugEventLayer: the event page of the backend debug popup. Its left list shows the backend's
// parent events of one set (All: the document in use; Match: every event and the remote design
// data's events; In work: the running ones), its right side the chosen event as indented JSON,
// which Copy puts on the clipboard. BEDebugEventItemButton is one entry of the left list. Owned by
// the engine, inside the popup.

#include "online/liveops/BEParentEventData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class ScrollRect;
class Text;
} // namespace engine

namespace debugtools {

class BEDebugEventItemButton : public engine::MonoBehaviour {
    HF_COMPONENT(BEDebugEventItemButton, "debugtools::BEDebugEventItemButton")
public:
    BEDebugEventItemButton() = default;
    BEDebugEventItemButton(const BEDebugEventItemButton& other)
        : engine::MonoBehaviour(other), m_Button(other.m_Button), m_Text(other.m_Text) {}

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> m_Text;
    std::function<void(BEDebugEventItemButton*)> OnClickAction;

    // Labels the entry "{0}-{1}" (parent event id, name) and wires its press.
    void Init(const online::BEParentEventData& data);
    const online::BEParentEventData& EventData() const { return m_EventData; }
    engine::Button* button() const { return m_Button.get(); }
    engine::Text* text() const { return m_Text.get(); }

private:
    online::BEParentEventData m_EventData;
    bool m_Wired = false;
};

class BEDebugEventLayer : public engine::MonoBehaviour {
    HF_COMPONENT(BEDebugEventLayer, "debugtools::BEDebugEventLayer")
public:
    static constexpr std::size_t MaxTextLength = 16249;
    static constexpr float kItemHeight = 70;
    enum class EventSet { All, Match, InWork };

    BEDebugEventLayer() = default;
    BEDebugEventLayer(const BEDebugEventLayer& other)
        : engine::MonoBehaviour(other), m_LeftScroll(other.m_LeftScroll), m_RightScroll(other.m_RightScroll),
          m_RightText(other.m_RightText), m_ItemTemplate(other.m_ItemTemplate), m_ButtonAll(other.m_ButtonAll),
          m_ButtonMatch(other.m_ButtonMatch), m_ButtonInwork(other.m_ButtonInwork), m_ButtonCopy(other.m_ButtonCopy) {}

    engine::Ref<engine::ScrollRect> m_LeftScroll;
    engine::Ref<engine::ScrollRect> m_RightScroll;
    engine::Ref<engine::Text> m_RightText;
    engine::Ref<BEDebugEventItemButton> m_ItemTemplate;
    engine::Ref<engine::Button> m_ButtonAll;
    engine::Ref<engine::Button> m_ButtonMatch;
    engine::Ref<engine::Button> m_ButtonInwork;
    engine::Ref<engine::Button> m_ButtonCopy;

    // Shows the page; the first time it loads All.
    void Show();
    void Load(EventSet set);
    void Select(BEDebugEventItemButton* item);
    void Copy();

    // The events of a set, one list per source; a missing source gives no list.
    static std::vector<std::vector<online::BEParentEventData>> EventLists(EventSet set);
    // Indented JSON of the event, cut to MaxTextLength characters without a mark.
    static std::string EventText(const online::BEParentEventData& data);

    const std::vector<engine::Ref<BEDebugEventItemButton>>& Items() const { return m_Items; }
    BEDebugEventItemButton* Selected() const { return m_SelectButton.get(); }

private:
    void Wire();

    std::vector<engine::Ref<BEDebugEventItemButton>> m_Items;
    engine::Ref<BEDebugEventItemButton> m_SelectButton;
    bool m_Init = false;
    bool m_Wired = false;
};

} // namespace debugtools
