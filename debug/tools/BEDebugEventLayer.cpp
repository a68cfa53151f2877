/*
 * Shows the backend's parent events as a list of buttons on the left and the chosen event's JSON
 * on the right. Load asks EventLists for one of three sets, replaces the buttons and clears the
 * selection; pressing a button comes back through its OnClickAction to Select, which fills the
 * right side and reveals the copy button. Copy then puts the displayed text on the clipboard. The
 * buttons are wired once, on the first Show or Load.
 */
#include "debug/tools/BEDebugEventLayer.h"

#include "debug/tools/BEDebugTip.h"
#include "debug/tools/BEExtensions.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BERawDataLoader.h"
#include "online/liveops/BERemoteGLDSync.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/GUIUtility.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/json/JsonMapper.h"

#include <filesystem>

namespace debugtools {

namespace {
// The cached document is read with the same bound as any backend document.
constexpr std::size_t kBEDebugEventLayerMaxBytes = 16u * 1024u * 1024u;

// Cuts at a character boundary of the UTF-8 text.
std::string BEDebugEventLayerCut(const std::string& text, std::size_t maxCharacters) {
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted. For "aéb"
    // with a limit of 2, "b" at byte 3 would be the third character, and the first 3 bytes are
    // returned. Text within the limit comes back whole.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (characters == maxCharacters) {
                return text.substr(0, i);
            }
            ++characters;
        }
    }
    return text;
}

void BEDebugEventLayerToTop(engine::ScrollRect* scroll) {
    if (scroll != nullptr) {
        // Movement is stopped first so that leftover scrolling does not carry the view away again;
        // a vertical position of 1 is the top.
        scroll->StopMovement();
        scroll->set_normalizedPosition({0, 1});
    }
}
} // namespace

void BEDebugEventItemButton::Init(const online::BEParentEventData& data) {
    m_EventData = data;
    if (m_Text) {
        m_Text->set_text(base::Format("{0}-{1}", data.beParentEventID, data.name));
    }
    // Init may run again with other data, but the listener is added only once. It looks up
    // OnClickAction at the time of the click, which is why Load can set the action after Init.
    if (!m_Wired && m_Button) {
        m_Wired = true;
        m_Button->onClick().AddListener([this] {
            if (OnClickAction) {
                OnClickAction(this);
            }
        });
    }
}

void BEDebugEventLayer::Wire() {
    if (m_Wired) {
        return;
    }
    m_Wired = true;
    if (m_ButtonAll) {
        m_ButtonAll->onClick().AddListener([this] { Load(EventSet::All); });
    }
    if (m_ButtonMatch) {
        m_ButtonMatch->onClick().AddListener([this] { Load(EventSet::Match); });
    }
    if (m_ButtonInwork) {
        m_ButtonInwork->onClick().AddListener([this] { Load(EventSet::InWork); });
    }
    if (m_ButtonCopy) {
        m_ButtonCopy->onClick().AddListener([this] { Copy(); });
    }
}

void BEDebugEventLayer::Show() {
    Wire();
    gameObject()->SetActive(true);
    // Only the first Show loads a set; later ones bring back the list and selection as they were
    // left.
    if (!m_Init) {
        m_Init = true;
        Load(EventSet::All);
    }
}

std::vector<std::vector<online::BEParentEventData>> BEDebugEventLayer::EventLists(EventSet set) {
    std::vector<std::vector<online::BEParentEventData>> lists;
    online::BEEventControl* control = online::BEEventControl::Instance();
    switch (set) {
    case EventSet::All:
        // The control's document counts only when its source is Default and it is loaded;
        // otherwise the cached file is tried. If neither gives data, the result is empty.
        if (control != nullptr && control->RawDataSourceType == online::RawDataSourceType::Default && control->m_RawData) {
            lists.push_back(control->m_RawData->parentEvents);
        } else if (std::filesystem::exists(online::BERawDataLoader::BEDataFilePath())) {
            if (auto cached = online::BERawDataLoader::ReadCache(kBEDebugEventLayerMaxBytes)) {
                lists.push_back(cached->parentEvents);
            }
        }
        break;
    case EventSet::Match:
        if (control != nullptr) {
            lists.push_back(control->m_EventData.m_AllDataList);
        }
        // Added as a list of its own, even without a control. The sources are not merged, so an
        // event present in both appears twice.
        lists.push_back(online::BERemoteGLDSync::GetParentData(false));
        break;
    case EventSet::InWork:
        if (control != nullptr) {
            lists.push_back(control->m_EventData.m_ActiveDataList);
        }
        lists.push_back(online::BERemoteGLDSync::GetParentData(true));
        break;
    }
    return lists;
}

std::string BEDebugEventLayer::EventText(const online::BEParentEventData& data) {
    // Invalid UTF-8 is replaced instead of making dump throw. Non-ASCII characters are written
    // unescaped, so the cut has to respect character boundaries.
    const std::string text = json::ToTree(data).dump(4, ' ', false, json::Tree::error_handler_t::replace);
    return BEDebugEventLayerCut(text, MaxTextLength);
}

void BEDebugEventLayer::Load(EventSet set) {
    Wire();
    for (const auto& ref : m_Items) {
        if (BEDebugEventItemButton* item = ref.get()) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    m_Items.clear();
    // The old buttons are going away, so the selection, the text and the copy button are reset
    // with them; nothing from the previous set can be copied.
    m_SelectButton = nullptr;
    if (m_RightText) {
        m_RightText->set_text("");
    }
    if (m_ButtonCopy) {
        m_ButtonCopy->gameObject()->SetActive(false);
    }
    engine::RectTransform* content = m_LeftScroll ? m_LeftScroll->content() : nullptr;
    std::size_t count = 0;
    for (const auto& list : EventLists(set)) {
        for (const auto& data : list) {
            ++count;
            if (!m_ItemTemplate || content == nullptr) {
                continue;
            }
            engine::GameObject* go = engine::Object::Instantiate(m_ItemTemplate->gameObject(), content);
            auto* item = go != nullptr ? go->GetComponent<BEDebugEventItemButton>() : nullptr;
            if (item == nullptr) {
                continue;
            }
            go->SetActive(true);
            item->Init(data);
            item->OnClickAction = [this](BEDebugEventItemButton* pressed) { Select(pressed); };
            m_Items.emplace_back(item);
        }
    }
    BERectTransformExtensions::SetHeight(content, kItemHeight * static_cast<float>(count));
    // Done after the height is set, since the normalized position is relative to the content's
    // size.
    BEDebugEventLayerToTop(m_LeftScroll.get());
    BEButtonExtensions::SetSelect(m_ButtonAll.get(), set == EventSet::All);
    BEButtonExtensions::SetSelect(m_ButtonMatch.get(), set == EventSet::Match);
    BEButtonExtensions::SetSelect(m_ButtonInwork.get(), set == EventSet::InWork);
}

void BEDebugEventLayer::Select(BEDebugEventItemButton* item) {
    // Pressing the selected button again changes nothing, so the reader keeps the scroll position.
    if (item == nullptr || item == m_SelectButton.get()) {
        return;
    }
    if (engine::Text* label = m_RightText.get()) {
        label->set_text(EventText(item->EventData()));
        // The preferred height is read after set_text because it depends on the new text; 500
        // gives a height of 510.
        BERectTransformExtensions::SetHeight(dynamic_cast<engine::RectTransform*>(label->transform()),
                                             label->preferredHeight() + 10);
    }
    BEDebugEventLayerToTop(m_RightScroll.get());
    m_SelectButton = engine::Ref<BEDebugEventItemButton>(item);
    if (m_ButtonCopy) {
        m_ButtonCopy->gameObject()->SetActive(true);
    }
}

void BEDebugEventLayer::Copy() {
    BEDebugEventItemButton* item = m_SelectButton.get();
    if (item == nullptr) {
        return;
    }
    // Copies what the right side shows, including its cut at MaxTextLength; without that text
    // field the same string is built again from the event.
    engine::GUIUtility::set_systemCopyBuffer(m_RightText ? m_RightText->text() : EventText(item->EventData()));
    BEDebugTip::Create("copy success: " + (item->text() != nullptr ? item->text()->text() : std::string()), 0.5f);
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEDebugEventItemButton)
HF_REGISTER_COMPONENT(debugtools::BEDebugEventLayer)
