#pragma once
// DebugLogPanel: what the on-screen logs share: a sliding panel (MoveRoot) hidden behind a small
// show button, a vertical scroll list of lines (ItemRoot) whose height is kept as the sum of its
// lines and gaps, the buttons to close, clear and switch between three panel sizes, and the
// paging that keeps new lines in view. Each log names its own line type, panel sizes and clearing;
// this base holds no lines itself. Not a component of its own: the logs derive from it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace engine

namespace studio {

// What a DebugLogPanel holds once it runs; a clone of its template starts without it.
class DebugLogPanel : public engine::MonoBehaviour {
public:
    enum class ShowType { LeftBottom = 0, Left = 1, FullScreen = 2 };

    // The content's height without lines.
    static constexpr float kStartHeight = 10;

    DebugLogPanel() = default;
    DebugLogPanel(const DebugLogPanel& other);

    virtual void ShowFullScreen(ShowType type) = 0;
    virtual void ButtonClear() = 0;
    void ButtonClose();
    void ButtonShow();

    bool InShow() const { return m_Inshow; }
    ShowType CurrentShowType() const { return m_ShowType; }
    engine::Vector2 ScreenSize() const { return m_ScreenSize; }
    float RootHeight() const { return m_RootHeight; }

    engine::Ref<engine::RectTransform> m_ItemRoot;
    engine::Ref<engine::RectTransform> m_MoveRoot;
    engine::Ref<engine::Button> m_ButtonClose;
    engine::Ref<engine::Button> m_ButtonClear;
    engine::Ref<engine::Button> m_ButtonShow;
    engine::Ref<engine::Button> m_ButtonFullScreen;
    engine::Ref<engine::Button> m_ButtonLeftBottm;
    engine::Ref<engine::Button> m_ButtonLeft;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::VerticalLayoutGroup> m_ItemRootLayoutGroup;

protected:
    // Wires close, clear, show and the three size buttons, and takes the gap between lines from
    // the content's layout (2 without one).
    void ListenPanelButtons();
    // Grows the content by a new line and its gap; when the content is higher than the panel and
    // the view was within followDistance of the old bottom, it moves so the new line is at the
    // bottom (an infinite distance always follows).
    void AddLineHeight(float lineHeight, float followDistance = std::numeric_limits<float>::infinity());
    // Sizes every line for the panel's width and sets the content's height to their sum.
    template <class Item> void ReloadLines(const std::vector<engine::Ref<Item>>& items) {
        m_RootHeight = kStartHeight;
        for (const engine::Ref<Item>& ref : items) {
            if (Item* item = ref.get()) {
                item->Reload(m_ScreenSize.x);
                m_RootHeight += item->Height() + m_Spacing;
            }
        }
        SetContentHeight(m_RootHeight);
    }
    // Moves the content with the scroll view held still.
    void MoveContentTo(float y);
    // An empty content: the start height.
    void ResetContentHeight();

    void SetContentHeight(float height);
    void SetScrollEnabled(bool enabled);
    float ContentY() const;
    void SetContentPosition(float y);

    float m_RootHeight = kStartHeight;
    float m_Spacing = 2;
    bool m_Inshow = true;
    ShowType m_ShowType = ShowType::LeftBottom;
    engine::Vector2 m_ScreenSize{800, 400};
    std::optional<std::string> m_FilterPrefix;
};

} // namespace studio
