/*
 * Keeps one on-screen log overlay per engine world and feeds it lines. Init decides once whether
 * to create it. Lines from the logger pass through a process-wide handler to the member Log, which
 * applies the prefix filter, while the static Log goes straight to AddInfo. AddInfo masks the
 * text, makes an item for it and grows the scroll content. The hook at the end ties this to the
 * studio logger: it runs Init, sets the filter and registers the handler.
 */
#include "debug/tools/BEDebug.h"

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
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/BEDebugStatus.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/debug/DebugToolHooks.h"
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

BEDebugWorld& BEDebugState() {
    return studio::detail::World<BEDebugWorld>();
}

void BEDebugLogHandler::Log(studio::LogLevel level, const std::string& message) {
    // The handler lives as long as the process, so it can be called while no engine is current;
    // there is then no world in which to look up the overlay.
    if (engine::Engine::Current() == nullptr) {
        return;
    }
    if (BEDebug* debug = BEDebugState()._this.get(); debug != nullptr && studio::BEDebugData::IsLogEnabled()) {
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

BEDebug::BEDebug(const BEDebug&) = default;

BEDebug* BEDebug::Instance() {
    Init();
    return BEDebugState()._this.get();
}

void BEDebug::Init() {
    BEDebugWorld& world = BEDebugState();
    if (world.m_IsInited) {
        return;
    }
    // Set before the switches are read, which makes the decision final: switches turned on later,
    // or a failed Create, do not lead to another attempt.
    world.m_IsInited = true;
    if (studio::BEDebugData::IsEnabled() && studio::BEDebugData::IsLogEnabled()) {
        world._this = engine::Ref<BEDebug>(Create());
    }
}

// The new overlay is not recorded here; Init is what makes it the world's overlay.
BEDebug* BEDebug::Create() {
    auto* debug =
        studio::MirraLoad::Instantiate<BEDebug>(kTemplate, nullptr, studio::MirraLoad::TransStayOption::Non);
    if (debug == nullptr) {
        engine::Debug::LogError(std::string("BEDebug->Create: no template \"") + kTemplate + "\"");
        return nullptr;
    }
    debug->ButtonClose();
    engine::Object::DontDestroyOnLoad(debug->gameObject());
    return debug;
}

void BEDebug::Log(const std::string& message) {
    // Uses only the recorded overlay and, unlike Instance, does not create one. The prefix filter
    // is not applied on this path.
    if (BEDebug* debug = BEDebugState()._this.get(); debug != nullptr && studio::BEDebugData::IsLogEnabled()) {
        debug->AddInfo(message);
    }
}

void BEDebug::Log(studio::LogLevel, const std::string& message) {
    // Searching backwards from position 0 can match only at the start: with the filter "BE", "BE
    // ready" passes and "no BE" does not.
    if (!m_FilterPrefix || message.rfind(*m_FilterPrefix, 0) == 0) {
        AddInfo(message);
    }
}

void BEDebug::SetFilter(const std::string& filter) {
    // The prefix is kept in the overlay itself, so a filter set before Init has made one is
    // dropped.
    if (BEDebug* debug = BEDebugState()._this.get()) {
        debug->m_FilterPrefix = filter;
    }
}

void BEDebug::Clear() {
    BEDebugWorld& world = BEDebugState();
    if (BEDebug* debug = world._this.get()) {
        engine::Object::Destroy(debug->gameObject());
    }
    // Forgotten at once, so later lines do not reach the overlay even if its OnDestroy has yet to
    // run.
    world._this = nullptr;
}

std::shared_ptr<studio::ILogHandler> BEDebug::Handler() {
    // One for the process, as the logger's handlers are; it reaches the current world's overlay.
    static const std::shared_ptr<BEDebugLogHandler> handler = std::make_shared<BEDebugLogHandler>();
    return handler;
}

bool BEDebug::LogStatus() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return false;
    }
    const studio::BEDebugStatus& status = studio::BEDebugStatus::Instance();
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
    ListenPanelButtons();
    if (engine::Button* b = m_ButtonDetail.get()) {
        b->onClick().AddListener([this] { ShowDetail(); });
    }
    // AddInfo passes this width to the items it creates.
    m_ScreenSize = GetScreenSize(m_ShowType);
    BERectTransformExtensions::SetSize(m_MoveRoot.get(), m_ScreenSize.x, m_ScreenSize.y);
}

void BEDebug::OnDestroy() {
    BEDebugWorld& world = BEDebugState();
    // An instance that is not the recorded one, such as one made directly through Create, must not
    // clear the record.
    if (world._this.get() == this) {
        world._this = nullptr;
    }
}

void BEDebug::AddInfo(const std::string& text) {
    engine::RectTransform* root = m_ItemRoot.get();
    if (root == nullptr) {
        return;
    }
    // Both Log paths meet here, so masking at this point covers the lines of either.
    BEDebugInfoItem* item = BEDebugInfoItem::Create(studio::MWDebug::MaskLine(text), m_ScreenSize.x, root);
    if (item == nullptr) {
        return;
    }
    m_InfoItemList.emplace_back(item);
    AddLineHeight(item->Height());
}

float BEDebug::ProportionalPosition(float oldPosition, float oldRootHeight, float newRootHeight,
                                    float newPanelHeight) {
    // With an old position of 300, root heights of 1000 and then 800, and a panel of 400, the
    // share is 300 / (1000 - 400) = 0.5 and the result 0.5 * (800 - 400) = 200. The zero check
    // below prevents a division by zero when there was nothing to scroll.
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
    // Position and height are saved before ReloadLines, because m_RootHeight is read again after
    // it as the new height.
    const float oldPosition = ContentY();
    const float oldRootHeight = m_RootHeight;
    ReloadLines(m_InfoItemList);
    MoveContentTo(ProportionalPosition(oldPosition, oldRootHeight, m_RootHeight, m_ScreenSize.y));
}

void BEDebug::ButtonClear() {
    // Scrolling stays off while the items go and the content is reset, and has to be switched on
    // again at the end.
    SetScrollEnabled(false);
    for (const engine::Ref<BEDebugInfoItem>& ref : m_InfoItemList) {
        if (BEDebugInfoItem* item = ref.get()) {
            engine::Object::Destroy(item->gameObject());
        }
    }
    m_InfoItemList.clear();
    ResetContentHeight();
    SetContentPosition(0);
    SetScrollEnabled(true);
}

void BEDebug::ShowDetail() {
    if (BEDebugPopup* popup = m_DebugDataPopup.get()) {
        popup->gameObject()->SetActive(true);
        popup->ShowLayer();
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEDebug)

namespace {
// The overlay joins the studio's log handlers once; a second install replaces its registration.
const decltype(studio::DebugToolHooks::InstallLogOverlay)::Registrar kBEDebugHook{studio::DebugToolHooks::InstallLogOverlay, [](const std::string& filter) {
    // Init comes first because SetFilter reaches only an existing overlay.
    debugtools::BEDebug::Init();
    debugtools::BEDebug::SetFilter(filter);
    if (debugtools::BEDebug::Instance() == nullptr) {
        return false;
    }
    // Handler returns the same pointer each time, so the removal can find an earlier registration
    // and lines are not added twice.
    studio::Logger::UnRegisterHandler(debugtools::BEDebug::Handler());
    studio::Logger::RegisterHandler(debugtools::BEDebug::Handler());
    return true;
}};
} // namespace
