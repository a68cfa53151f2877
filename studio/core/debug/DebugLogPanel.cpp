/*
 * Runs the shared mechanics of a sliding log panel: button wiring, the height of the line list,
 * scrolling and the open or closed state. A derived log calls ListenPanelButtons once, then
 * AddLineHeight for each line it creates; m_RootHeight is the running total that sizing and
 * scrolling both work from. Widget references are tested before use, so a template lacking one
 * loses only that effect.
 */
#include "studio/core/debug/DebugLogPanel.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "studio/ui/MCTransformExtensions.h"

namespace studio {

DebugLogPanel::DebugLogPanel(const DebugLogPanel&) = default;

// A second call would add each listener again, so one button press would run its action twice.
void DebugLogPanel::ListenPanelButtons() {
    if (engine::Button* b = m_ButtonClose.get()) {
        b->onClick().AddListener([this] { ButtonClose(); });
    }
    if (engine::Button* b = m_ButtonClear.get()) {
        b->onClick().AddListener([this] { ButtonClear(); });
    }
    if (engine::Button* b = m_ButtonShow.get()) {
        b->onClick().AddListener([this] { ButtonShow(); });
    }
    if (engine::Button* b = m_ButtonFullScreen.get()) {
        b->onClick().AddListener([this] { ShowFullScreen(ShowType::FullScreen); });
    }
    if (engine::Button* b = m_ButtonLeftBottm.get()) {
        b->onClick().AddListener([this] { ShowFullScreen(ShowType::LeftBottom); });
    }
    if (engine::Button* b = m_ButtonLeft.get()) {
        b->onClick().AddListener([this] { ShowFullScreen(ShowType::Left); });
    }
    engine::VerticalLayoutGroup* layout =
        m_ItemRoot.get() != nullptr ? m_ItemRoot->gameObject()->GetComponent<engine::VerticalLayoutGroup>()
                                    : nullptr;
    m_Spacing = layout != nullptr ? layout->spacing() : 2;
}

void DebugLogPanel::AddLineHeight(float lineHeight, float followDistance) {
    // The height before the new line decides whether the view was near the bottom. With a 400 high
    // panel, content of 1000, a gap of 2 and a line of 30, the total becomes 1032; at a follow
    // distance of 400 the view follows only if it stood past 200, and then moves to 632.
    const float previousHeight = m_RootHeight;
    m_RootHeight += lineHeight + m_Spacing;
    SetContentHeight(m_RootHeight);
    const float panelHeight = m_ScreenSize.y;
    const bool follow = followDistance == std::numeric_limits<float>::infinity() ||
                        ContentY() > previousHeight - panelHeight - followDistance;
    if (m_RootHeight > panelHeight && follow) {
        MoveContentTo(m_RootHeight - panelHeight);
    }
}

void DebugLogPanel::MoveContentTo(float y) {
    SetScrollEnabled(false);
    SetContentPosition(y);
    SetScrollEnabled(true);
}

void DebugLogPanel::ResetContentHeight() {
    m_RootHeight = kStartHeight;
    SetContentHeight(kStartHeight);
}

void DebugLogPanel::ButtonClose() {
    // A repeated close does nothing. Lines can still be added while closed, since AddLineHeight
    // does not look at this flag.
    if (!m_Inshow) {
        return;
    }
    if (engine::RectTransform* move = m_MoveRoot.get()) {
        // A panel 800 wide goes to x = -800, one full width to the left; ButtonShow brings it back
        // to 0.
        MCTransformExtensions::SetLocal_X(move, -m_ScreenSize.x);
        move->gameObject()->SetActive(false);
    }
    if (engine::Button* show = m_ButtonShow.get()) {
        show->gameObject()->SetActive(true);
    }
    m_Inshow = false;
}

void DebugLogPanel::ButtonShow() {
    if (m_Inshow) {
        return;
    }
    if (engine::RectTransform* move = m_MoveRoot.get()) {
        MCTransformExtensions::SetLocal_X(move, 0);
        move->gameObject()->SetActive(true);
    }
    m_Inshow = true;
    if (engine::Button* show = m_ButtonShow.get()) {
        show->gameObject()->SetActive(false);
    }
}

void DebugLogPanel::SetContentHeight(float height) {
    if (engine::RectTransform* root = m_ItemRoot.get()) {
        root->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
}

void DebugLogPanel::SetScrollEnabled(bool enabled) {
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->set_enabled(enabled);
    }
}

float DebugLogPanel::ContentY() const {
    engine::RectTransform* root = m_ItemRoot.get();
    return root != nullptr ? root->anchoredPosition().y : 0.0f;
}

void DebugLogPanel::SetContentPosition(float y) {
    if (engine::RectTransform* root = m_ItemRoot.get()) {
        // The x position is reset to 0 each time, as the list moves only vertically.
        root->set_anchoredPosition({0, y});
    }
}

} // namespace studio
