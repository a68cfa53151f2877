#include "debug/tools/BEDebugInfoItem.h"

#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace debugtools {

namespace {

const engine::Color kBEDebugInfoItemFlashColor = engine::Color32(168, 209, 253, 255);
const engine::Color kBEDebugInfoItemRestColor = engine::Color32(135, 135, 135, 255);

engine::RectTransform* BEDebugInfoItemRectOf(engine::Component* c) {
    return c != nullptr ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

} // namespace

BEDebugInfoItem::BEDebugInfoItem(const BEDebugInfoItem& other)
    : engine::MonoBehaviour(other), m_ImageBg(other.m_ImageBg), m_TextInfo(other.m_TextInfo),
      m_Height(other.m_Height) {}

BEDebugInfoItem* BEDebugInfoItem::Create(const std::string& text, float width, engine::Transform* parent) {
    engine::GameObject* original = engine::Templates::Load(TemplatePath);
    if (original == nullptr) {
        engine::Debug::LogError(std::string("BEDebugInfoItem->Create: no template \"") + TemplatePath + "\"");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::Instantiate(original, parent);
    auto* item = go != nullptr ? go->GetComponent<BEDebugInfoItem>() : nullptr;
    if (item != nullptr) {
        item->InitInfo(text, width);
    }
    return item;
}

void BEDebugInfoItem::InitInfo(const std::string& text, float width) {
    if (engine::Text* label = m_TextInfo.get()) {
        label->set_text(text);
    }
    Reload(width);
}

void BEDebugInfoItem::Reload(float width) {
    engine::RectTransform* bg = BEDebugInfoItemRectOf(m_ImageBg.get());
    engine::RectTransform* label = BEDebugInfoItemRectOf(m_TextInfo.get());
    if (bg != nullptr) {
        bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }
    if (label != nullptr) {
        label->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }
    const float h = m_TextInfo.get() != nullptr ? m_TextInfo->preferredHeight() : 0.0f;
    m_Height = h + 10;
    if (label != nullptr) {
        label->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h + 4);
    }
    if (bg != nullptr) {
        bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_Height);
    }
    if (engine::RectTransform* own = BEDebugInfoItemRectOf(this)) {
        own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_Height);
    }
}

void BEDebugInfoItem::SetBgColor(engine::Color color) {
    if (engine::Image* bg = m_ImageBg.get()) {
        bg->set_color(color);
    }
}

void BEDebugInfoItem::SetTextcolor(engine::Color color) {
    if (engine::Text* label = m_TextInfo.get()) {
        label->set_color(color);
    }
}

std::string BEDebugInfoItem::Text() const {
    return m_TextInfo.get() != nullptr ? m_TextInfo->text() : std::string();
}

void BEDebugInfoItem::OnPointerClick(engine::PointerEventData&) {
    if (m_InWaitDoubleClick) {
        StopCoroutine(m_WaitRoutine);
        m_InWaitDoubleClick = false;
        engine::GUIUtility::set_systemCopyBuffer(Text());
        StopCoroutine(m_FlashRoutine);
        m_FlashRoutine = StartCoroutine(Flash());
        return;
    }
    m_InWaitDoubleClick = true;
    m_WaitRoutine = StartCoroutine(EndWaitDoubleClick());
}

void BEDebugInfoItem::StopDoubleClick() {
    StopCoroutine(m_WaitRoutine);
    m_InWaitDoubleClick = false;
}

engine::Routine BEDebugInfoItem::EndWaitDoubleClick() {
    co_yield engine::WaitForSeconds{DoubleClickSeconds};
    m_InWaitDoubleClick = false;
}

engine::Routine BEDebugInfoItem::Flash() {
    SetBgColor(kBEDebugInfoItemFlashColor);
    co_yield engine::WaitForSeconds{0.2f};
    SetBgColor(kBEDebugInfoItemRestColor);
}

} // namespace debugtools
HF_REGISTER_COMPONENT(debugtools::BEDebugInfoItem)
