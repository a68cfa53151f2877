#include "debug/tools/BEDebug.h"

#include "debug/BEDebugData/BEDebugData.h"
#include "debug/BEDebugData/BEDebugStatus.h"
#include "debug/CommonDebugData.h"
#include "debug/tools/BEDebugInfoItem.h"
#include "debug/tools/BEDebugPopup.h"
#include "debug/tools/BEExtensions.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "studio/core/debug/MWDebug.h"
#include "studio/core/logging/Logger.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/ui/MCTransformExtensions.h"

#include <sstream>

namespace debugtools {

namespace {

class BEDebugLogHandler : public studio::ILogHandler {
public:
    void Log(studio::LogLevel level, const std::string& message) override;
};

// The overlay of an engine world and whether its creation was decided.
struct BEDebugWorld {
    engine::Ref<BEDebug> _this;
    bool m_IsInited = false;
};

BEDebugWorld& BEDebugState() { return studio::detail::World<BEDebugWorld>(); }

void BEDebugLogHandler::Log(studio::LogLevel level, const std::string& message) {
    if (engine::Engine::Current() == nullptr) {
        return;
    }
    if (BEDebug* debug = BEDebugState()._this.get(); debug != nullptr && BEDebugData::IsLogEnabled()) {
        debug->Log(level, message);
    }
}

void BEDebugWriteLines(const std::string& title, const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty()) {
            engine::Debug::Log(title + line);
        }
    }
}

} // namespace

BEDebug::BEDebug(const BEDebug& other)
    : engine::MonoBehaviour(other), m_ItemRoot(other.m_ItemRoot), m_MoveRoot(other.m_MoveRoot),
      m_DebugDataPopup(other.m_DebugDataPopup), m_ButtonClose(other.m_ButtonClose),
      m_ButtonClear(other.m_ButtonClear), m_ButtonShow(other.m_ButtonShow), m_ButtonDetail(other.m_ButtonDetail),
      m_ButtonFullScreen(other.m_ButtonFullScreen), m_ButtonLeftBottm(other.m_ButtonLeftBottm),
      m_ButtonLeft(other.m_ButtonLeft), m_ScrollRect(other.m_ScrollRect),
      m_ItemRootLayoutGroup(other.m_ItemRootLayoutGroup), m_RootHeight(other.m_RootHeight),
      m_Spacing(other.m_Spacing), m_Inshow(other.m_Inshow), m_ShowType(other.m_ShowType),
      m_ScreenSize(other.m_ScreenSize), m_FilterPrefix(other.m_FilterPrefix) {}

BEDebug* BEDebug::Instance() {
    Init();
    return BEDebugState()._this.get();
}

void BEDebug::Init() {
    BEDebugWorld& world = BEDebugState();
    if (world.m_IsInited) {
        return;
    }
    world.m_IsInited = true;
    if (BEDebugData::IsEnabled() && BEDebugData::IsLogEnabled()) {
        world._this = engine::Ref<BEDebug>(Create());
    }
}

BEDebug* BEDebug::Create() {
    auto* debug = studio::MirraLoad::Instantiate<BEDebug>(kTemplate, nullptr, studio::MirraLoad::TransStayOption::Non);
    if (debug == nullptr) {
        engine::Debug::LogError(std::string("BEDebug->Create: no template \"") + kTemplate + "\"");
        return nullptr;
    }
    debug->ButtonClose();
    engine::Object::DontDestroyOnLoad(debug->gameObject());
    return debug;
}

void BEDebug::Log(const std::string& message) {
    if (BEDebug* debug = BEDebugState()._this.get(); debug != nullptr && BEDebugData::IsLogEnabled()) {
        debug->AddInfo(message);
    }
}

void BEDebug::Log(studio::LogLevel, const std::string& message) {
    if (!m_FilterPrefix || message.rfind(*m_FilterPrefix, 0) == 0) {
        AddInfo(message);
    }
}

void BEDebug::SetFilter(const std::string& filter) {
    if (BEDebug* debug = BEDebugState()._this.get()) {
        debug->m_FilterPrefix = filter;
    }
}

void BEDebug::Clear() {
    BEDebugWorld& world = BEDebugState();
    if (BEDebug* debug = world._this.get()) {
        engine::Object::Destroy(debug->gameObject());
    }
    world._this = nullptr;
}

std::shared_ptr<studio::ILogHandler> BEDebug::Handler() {
    // One for the process, as the logger's handlers are; it reaches the current world's overlay.
    static const std::shared_ptr<BEDebugLogHandler> handler = std::make_shared<BEDebugLogHandler>();
    return handler;
}

bool BEDebug::LogStatus() {
    if (!CommonDebugData::IsGlobalEnabled()) {
        return false;
    }
    const BEDebugStatus& status = BEDebugStatus::Instance();
    BEDebugWriteLines("BEDebugStatus: ", status.GetLog());
    BEDebugWriteLines("BEDebugCategoryLog: ", status.categoryLog.ToString());
    return true;
}

engine::Vector2 BEDebug::GetScreenSize(ShowType type) {
    switch (type) {
    case ShowType::Left:
        return {800, 700};
    case ShowType::FullScreen:
        return {1366, 700};
    case ShowType::LeftBottom:
        break;
    }
    return {800, 400};
}

void BEDebug::Start() {
    if (engine::Button* b = m_ButtonClose.get()) {
        b->onClick().AddListener([this] { ButtonClose(); });
    }
    if (engine::Button* b = m_ButtonClear.get()) {
        b->onClick().AddListener([this] { ButtonClear(); });
    }
    if (engine::Button* b = m_ButtonShow.get()) {
        b->onClick().AddListener([this] { ButtonShow(); });
    }
    if (engine::Button* b = m_ButtonDetail.get()) {
        b->onClick().AddListener([this] { ShowDetail(); });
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
        m_ItemRoot.get() != nullptr ? m_ItemRoot->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    m_Spacing = layout != nullptr ? layout->spacing() : 2;
    m_ScreenSize = GetScreenSize(m_ShowType);
    BERectTransformExtensions::SetSize(m_MoveRoot.get(), m_ScreenSize.x, m_ScreenSize.y);
}

void BEDebug::OnDestroy() {
    BEDebugWorld& world = BEDebugState();
    if (world._this.get() == this) {
        world._this = nullptr;
    }
}

void BEDebug::AddInfo(const std::string& text) {
    engine::RectTransform* root = m_ItemRoot.get();
    if (root == nullptr) {
        return;
    }
    BEDebugInfoItem* item = BEDebugInfoItem::Create(studio::MWDebug::MaskLine(text), m_ScreenSize.x, root);
    if (item == nullptr) {
        return;
    }
    m_InfoItemList.emplace_back(item);
    m_RootHeight += item->Height() + m_Spacing;
    SetContentHeight(m_RootHeight);
    const float panelHeight = m_ScreenSize.y;
    if (m_RootHeight > panelHeight) {
        SetScrollEnabled(false);
        SetContentPosition(m_RootHeight - panelHeight);
        SetScrollEnabled(true);
    }
}

float BEDebug::ProportionalPosition(float oldPosition, float oldRootHeight, float newRootHeight, float newPanelHeight) {
    const float oldRange = oldRootHeight - newPanelHeight;
    if (oldRange == 0) {
        return oldPosition;
    }
    return oldPosition / oldRange * (newRootHeight - newPanelHeight);
}

void BEDebug::ShowFullScreen(ShowType type) {
    if (type == m_ShowType) {
        return;
    }
    m_ShowType = type;
    m_ScreenSize = GetScreenSize(type);
    BERectTransformExtensions::SetSize(m_MoveRoot.get(), m_ScreenSize.x, m_ScreenSize.y);
    const float oldPosition = ContentY();
    const float oldRootHeight = m_RootHeight;
    m_RootHeight = kStartHeight;
    for (const engine::Ref<BEDebugInfoItem>& ref : m_InfoItemList) {
        if (BEDebugInfoItem* item = ref.get()) {
            item->Reload(m_ScreenSize.x);
            m_RootHeight += item->Height() + m_Spacing;
        }
    }
    SetContentHeight(m_RootHeight);
    SetScrollEnabled(false);
    SetContentPosition(ProportionalPosition(oldPosition, oldRootHeight, m_RootHeight, m_ScreenSize.y));
    SetScrollEnabled(true);
}

void BEDebug::ButtonClose() {
    if (!m_Inshow) {
        return;
    }
    if (engine::RectTransform* move = m_MoveRoot.get()) {
        studio::MCTransformExtensions::SetLocal_X(move, -m_ScreenSize.x);
        move->gameObject()->SetActive(false);
    }
    if (engine::Button* show = m_ButtonShow.get()) {
        show->gameObject()->SetActive(true);
    }
    m_Inshow = false;
}

void BEDebug::ButtonShow() {
    if (m_Inshow) {
        return;
    }
    if (engine::RectTransform* move = m_MoveRoot.get()) {
        studio::MCTransformExtensions::SetLocal_X(move, 0);
        move->gameObject()->SetActive(true);
    }
    if (engine::Button* show = m_ButtonShow.get()) {
        show->gameObject()->SetActive(false);
    }
    m_Inshow = true;
}

void BEDebug::ButtonClear() {
    SetScrollEnabled(false);
    for (const engine::Ref<BEDebugInfoItem>& ref : m_InfoItemList) {
        if (BEDebugInfoItem* item = ref.get()) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    m_InfoItemList.clear();
    m_RootHeight = kStartHeight;
    SetContentHeight(kStartHeight);
    SetContentPosition(0);
    SetScrollEnabled(true);
}

void BEDebug::ShowDetail() {
    if (BEDebugPopup* popup = m_DebugDataPopup.get()) {
        popup->gameObject()->SetActive(true);
        popup->ShowLayer();
    }
}

void BEDebug::SetContentHeight(float height) {
    if (engine::RectTransform* root = m_ItemRoot.get()) {
        root->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
}

void BEDebug::SetScrollEnabled(bool enabled) {
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->set_enabled(enabled);
    }
}

float BEDebug::ContentY() const {
    engine::RectTransform* root = m_ItemRoot.get();
    return root != nullptr ? root->anchoredPosition().y : 0.0f;
}

void BEDebug::SetContentPosition(float y) {
    if (engine::RectTransform* root = m_ItemRoot.get()) {
        root->set_anchoredPosition({0, y});
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEDebug)
