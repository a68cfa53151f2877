/*
 * Builds one log line, sizes it and answers taps on it. Create clones the template and passes the
 * clone to InitInfo, which sets the text before Reload measures it, because the height follows
 * from the wrapped text. Taps go through OnPointerClick, where a flag and two coroutines tell a
 * first tap from a second: the first starts a timed wait, the second ends it, copies the text and
 * starts the colour flash. The image and text references may be empty, so they are checked before
 * use.
 */
#include "studio/core/debug/MWDebugInfoItem.h"

#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace studio {

namespace {

const engine::Color kFlashColor = engine::Color32(168, 209, 253, 255);
// Same grey as FillInfoItem gives the template's background; change both together, or a line will
// look different after its first flash.
const engine::Color kRestColor = engine::Color32(135, 135, 135, 255);

// Null covers both a missing component and one whose transform is not a RectTransform, so callers
// need a single check.
engine::RectTransform* RectOf(engine::Component* c) {
    return c != nullptr ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

} // namespace

MWDebugInfoItem::MWDebugInfoItem(const MWDebugInfoItem&) = default;

MWDebugInfoItem* MWDebugInfoItem::InstantiateLine(const char* templatePath, const char* caller,
                                                  engine::Transform* parent) {
    engine::GameObject* original = engine::Templates::Load(templatePath);
    if (original == nullptr) {
        engine::Debug::LogError(std::string(caller) + "->Create: no template \"" + templatePath + "\"");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(original, parent);
    return go != nullptr ? go->GetComponent<MWDebugInfoItem>() : nullptr;
}

MWDebugInfoItem* MWDebugInfoItem::Create(const std::string& text, float width, engine::Transform* parent) {
    MWDebugInfoItem* item = InstantiateLine(TemplatePath, "MWDebugInfoItem", parent);
    if (item != nullptr) {
        item->InitInfo(text, width);
    }
    return item;
}

void MWDebugInfoItem::InitInfo(const std::string& text, float width) {
    if (engine::Text* label = m_TextInfo.get()) {
        label->set_text(text);
    }
    Reload(width);
}

void MWDebugInfoItem::Reload(float width) {
    engine::RectTransform* bg = RectOf(m_ImageBg.get());
    engine::RectTransform* label = RectOf(m_TextInfo.get());
    if (bg != nullptr) {
        bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }
    if (label != nullptr) {
        label->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }
    // The width must be applied before this: the text wraps, so its preferred height depends on
    // the label's width. A preferred height of 20 gives a label of 24 and a line of 30; without a
    // label the line is 10 high.
    const float h = m_TextInfo.get() != nullptr ? m_TextInfo->preferredHeight() : 0.0f;
    m_Height = h + 10;
    if (label != nullptr) {
        label->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h + 4);
    }
    if (bg != nullptr) {
        bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_Height);
    }
    if (engine::RectTransform* own = RectOf(this)) {
        own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_Height);
    }
}

void MWDebugInfoItem::SetBgColor(engine::Color color) {
    if (engine::Image* bg = m_ImageBg.get()) {
        bg->set_color(color);
    }
}

void MWDebugInfoItem::SetTextcolor(engine::Color color) {
    if (engine::Text* label = m_TextInfo.get()) {
        label->set_color(color);
    }
}

std::string MWDebugInfoItem::Text() const {
    return m_TextInfo.get() != nullptr ? m_TextInfo->text() : std::string();
}

void MWDebugInfoItem::OnPointerClick(engine::PointerEventData&) {
    if (m_InWaitDoubleClick) {
        // The running wait is stopped first; left alone, it could later clear the flag of a new
        // first tap too early.
        StopDoubleClick();
        engine::GUIUtility::set_systemCopyBuffer(Text());
        // Stops a flash still under way, whose delayed return to grey would cut the new one short.
        StopCoroutine(m_FlashRoutine);
        m_FlashRoutine = StartCoroutine(Flash());
        return;
    }
    m_InWaitDoubleClick = true;
    m_WaitRoutine = StartCoroutine(EndWaitDoubleClick());
}

void MWDebugInfoItem::StopDoubleClick() {
    StopCoroutine(m_WaitRoutine);
    m_InWaitDoubleClick = false;
}

engine::Routine MWDebugInfoItem::EndWaitDoubleClick() {
    co_yield engine::WaitForSeconds{DoubleClickSeconds};
    m_InWaitDoubleClick = false;
}

engine::Routine MWDebugInfoItem::Flash() {
    SetBgColor(kFlashColor);
    co_yield engine::WaitForSeconds{0.2f};
    SetBgColor(kRestColor);
}

} // namespace studio
HF_REGISTER_COMPONENT(studio::MWDebugInfoItem)
