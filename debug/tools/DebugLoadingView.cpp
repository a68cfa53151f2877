/*
 * Turns warnings, errors and lines sent by tools into a paged on-screen log that can be filtered.
 * Messages from the engine's log wait in a locked queue until Update drains them; they then take
 * the same static route as direct calls, through Instance to AddLine, which appends to the newest
 * page. New lines just mark the view as needing a refresh, and Refresh repaints on a timer. Paging
 * and filtering decide what is shown, not what is collected. Awake creates the first page, which
 * adding and filtering rely on.
 */
#include "debug/tools/DebugLoadingView.h"

#include "framework/core/debug/DebugPanelLogger.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/math/ColorUtility.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <cctype>
#include <cstdio>
#include <mutex>
#include <utility>

namespace debugtools {

namespace {
struct DebugLoadingViewState {
    engine::Ref<DebugLoadingView> instance;
};

// Two decimals, so 1.5 becomes "1.50"; snprintf cuts a longer result to fit the buffer.
std::string DebugLoadingViewSeconds(float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(seconds));
    return buffer;
}

std::string DebugLoadingViewLower(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII bytes.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string DebugLoadingViewColored(const std::string& text, engine::Color color) {
    return "<color=#" + engine::ColorUtility::ToHtmlStringRGB(color) + ">" + text + "</color>";
}

// An exact comparison, alpha included. AddLine uses it to leave white lines free of colour tags.
bool DebugLoadingViewIsWhite(engine::Color c) {
    return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f;
}
} // namespace

// Filled by the logger on whatever thread logs; emptied by the overlay's frame.
struct DebugLoadingLogQueue {
    struct Entry {
        engine::LogType type;
        std::string message;
    };
    std::mutex mutex;
    std::vector<Entry> entries; // guarded by mutex
};

DebugLoadingView* DebugLoadingView::Instance() {
    DebugLoadingView* view = studio::detail::World<DebugLoadingViewState>().instance.get();
    // A view whose object is already marked for destruction counts as gone, so lines sent before
    // its OnDestroy runs are dropped.
    return view != nullptr && !view->gameObject()->IsDestroyPending() ? view : nullptr;
}

void DebugLoadingView::Awake() {
    // With the switch off the object removes itself before it registers or attaches, so OnDestroy
    // must cope with a view that never got that far.
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        engine::Debug::LogError("DebugLoadingView: the debug tools are off; no loading overlay");
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    // The latest view to wake takes over as the instance.
    studio::detail::World<DebugLoadingViewState>().instance = engine::Ref<DebugLoadingView>(this);
    if (engine::Button* b = pageLeft.get()) {
        b->onClick().AddListener([this] { PageLeft(); });
    }
    if (engine::Button* b = pageRight.get()) {
        b->onClick().AddListener([this] { PageRight(); });
    }
    if (engine::Button* b = button.get()) {
        b->onClick().AddListener([this] { ToggleLogPanel(); });
    }
    // The filter field has no reference of its own; it is searched for among the children,
    // inactive ones included.
    if (engine::InputField* filter = GetComponentInChildren<engine::InputField>(true)) {
        filter->onValueChanged().AddListener([this](const std::string& value) { UpdateFilter(value); });
    }
    Reset();
    AttachToLog();
}

void DebugLoadingView::OnDestroy() {
    DetachFromLog();
    auto& state = studio::detail::World<DebugLoadingViewState>();
    // A view that woke later may have replaced this one, and its registration must stay.
    if (state.instance.get() == this) {
        state.instance = nullptr;
    }
}

// Restarts the clock for the time stamps and opens a fresh page. Earlier pages are kept, up to the
// page limit.
void DebugLoadingView::Reset() {
    m_FirstLogTime = engine::Time::unscaledTime();
    NewPage();
    // Has to follow NewPage, which switches these controls on as soon as there is more than one
    // page.
    for (engine::Button* b : {pageLeft.get(), pageRight.get()}) {
        if (b != nullptr) {
            b->gameObject()->SetActive(false);
        }
    }
    if (engine::Text* page = currentPageText.get()) {
        page->gameObject()->SetActive(false);
    }
}

void DebugLoadingView::SetText(const std::string& line, engine::Color color) {
    DebugLoadingView* view = Instance();
    // The switch is asked for each line, so turning it off silences a view that already exists.
    if (view == nullptr || line.empty() || !studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    view->AddLine(line, color);
}

void DebugLoadingView::SetWarning(const std::string& line) {
    SetText(line, engine::Color::yellow());
}

void DebugLoadingView::SetError(const std::string& line) {
    SetText(line, engine::Color::red());
}

void DebugLoadingView::SetExtraLoadingInfo(const std::string& info) {
    DebugLoadingView* view = Instance();
    if (view == nullptr || !view->extraInfoText || !view->debugActive) {
        return;
    }
    // An empty info clears the label here and also stops Refresh from writing an age to it.
    view->extraInfo = info;
    view->m_ExtraInfoTime = engine::Time::unscaledTime();
    view->extraInfoText->set_text(info);
}

void DebugLoadingView::AddLine(const std::string& line, engine::Color color) {
    // The test comes before the append: with maxLines at 100, the line that finds a count of 101
    // opens the next page, so a page ends up with 101 lines. A message with line breaks inside
    // still counts as one.
    if (m_LineCount > maxLines) {
        NewPage();
    }
    const std::string shown = DebugLoadingViewIsWhite(color) ? line : DebugLoadingViewColored(line, color);
    // The stamp stays outside the colour tags, as in "1.50:" followed by the tagged line. There
    // must be at least one page, which Reset guarantees.
    m_Pages.back() +=
        DebugLoadingViewSeconds(engine::Time::unscaledTime() - m_FirstLogTime) + ":" + shown + "\n";
    ++m_LineCount;
    m_NeedRefresh = true;
}

void DebugLoadingView::NewPage() {
    m_Pages.emplace_back();
    if (static_cast<int>(m_Pages.size()) > MAX_PAGES) {
        m_Pages.erase(m_Pages.begin());
        // A page being read keeps its place as the pages before it go.
        if (isPaging && currentPage > 0) {
            // Say page index 3 of 8 is being read: the ninth page pushes out the first, and the
            // same text now sits at index 2. At index 0 the page being read is itself dropped, and
            // the index then names its successor.
            --currentPage;
        }
    }
    m_LineCount = 0;
    SetVertical(0);
    // Outside paging the view follows the newest page.
    if (!isPaging) {
        currentPage = static_cast<int>(m_Pages.size()) - 1;
    }
    ShowPageControls();
}

void DebugLoadingView::ShowPageControls() {
    if (m_Pages.size() <= 1) {
        return;
    }
    for (engine::Button* b : {pageLeft.get(), pageRight.get()}) {
        if (b != nullptr) {
            b->gameObject()->SetActive(true);
        }
    }
    if (engine::Text* page = currentPageText.get()) {
        page->gameObject()->SetActive(true);
        // The index is 0-based but shown from 1: index 0 of two pages reads "1/2".
        page->set_text(std::to_string(currentPage + 1) + "/" + std::to_string(m_Pages.size()));
    }
}

// The new page's text appears at the next timed Refresh, not at once; while a filter is active it
// waits until the filter is cleared.
void DebugLoadingView::ChoosePage() {
    SetVertical(1);
    ShowPageControls();
    m_NeedRefresh = true;
}

void DebugLoadingView::PageLeft() {
    // The first step back leaves the newest page, so it lands on the second newest: with 3 pages,
    // index 1. Later steps go down to index 0 and stop there.
    if (!isPaging && m_Pages.size() >= 2) {
        isPaging = true;
        currentPage = static_cast<int>(m_Pages.size()) - 2;
    } else if (currentPage > 0) {
        --currentPage;
    }
    ChoosePage();
}

void DebugLoadingView::PageRight() {
    if (!isPaging) {
        return;
    }
    ++currentPage;
    const int newest = static_cast<int>(m_Pages.size()) - 1;
    // Reaching the newest page ends paging, so the view follows new lines again. With 3 pages,
    // stepping right from index 1 gives 2 and clears isPaging.
    if (currentPage >= newest) {
        currentPage = newest;
        isPaging = false;
    }
    ChoosePage();
}

void DebugLoadingView::ToggleLogPanel() {
    engine::GameObject* panel = debugPanel.get();
    if (panel == nullptr) {
        return;
    }
    panel->SetActive(!panel->activeSelf());
    // Keeps the toggle button active whichever way the panel went, so the panel can be opened
    // again.
    if (engine::Button* b = button.get()) {
        b->gameObject()->SetActive(true);
    }
    if (panel->activeSelf()) {
        // While the panel was hidden, Refresh may have cleared this flag without the label being
        // written, since ShowText skips a hidden panel. Setting it again forces a repaint on
        // opening.
        m_NeedRefresh = true;
        Refresh();
    }
}

// Shows the lines containing the filter text, ignoring case. The match covers the whole stored
// line, time stamp included.
void DebugLoadingView::UpdateFilter(const std::string& filter) {
    if (filter.empty()) {
        isFiltering = false;
        m_HasFilterCache = false;
        m_FilterCache.clear();
        m_NeedRefresh = true;
        Refresh();
        return;
    }
    // The newest page is split once, when filtering begins, and that snapshot serves every later
    // change of the filter. Lines logged meanwhile become searchable only after the filter has
    // been emptied and typed anew.
    if (!m_HasFilterCache) {
        m_HasFilterCache = true;
        m_FilterCache.clear();
        const std::string& newest = m_Pages.back();
        std::size_t start = 0;
        while (start < newest.size()) {
            std::size_t end = newest.find('\n', start);
            if (end == std::string::npos) {
                end = newest.size();
            }
            m_FilterCache.push_back(newest.substr(start, end - start));
            // Skips the line break, so a page "a\nb\n" gives "a" and "b" and the loop ends at
            // offset 4 without an empty last entry.
            start = end + 1;
        }
    }
    // Stops Refresh from painting page text over the filtered result; m_NeedRefresh stays pending
    // until the filter is cleared.
    isFiltering = true;
    const std::string needle = DebugLoadingViewLower(filter);
    std::string shown;
    for (const std::string& line : m_FilterCache) {
        const bool match = DebugLoadingViewLower(line).find(needle) != std::string::npos;
        // With ColorFilter every line stays and matches turn yellow; without it only the matches
        // are kept.
        if (ColorFilter) {
            shown += (match ? DebugLoadingViewColored(line, engine::Color::yellow()) : line) + "\n";
        } else if (match) {
            shown += line + "\n";
        }
    }
    if (!ColorFilter) {
        SetVertical(1);
    }
    SetHorizontal(0);
    ShowText(shown);
}

void DebugLoadingView::LoadInitScene() {
    // Resetting before the load makes the stamps count from the start of the load; the view itself
    // survives the scene change.
    Reset();
    engine::SceneManager::LoadScene("Init");
}

void DebugLoadingView::LoadSplashScene() {
    Reset();
    engine::SceneManager::LoadScene("SplashScreen");
}

void DebugLoadingView::SetLoading() {
    Reset();
}

void DebugLoadingView::Lumora_Logger_MessageLogged(const std::string& message, const std::string& stackTrace,
                                                   engine::LogType type) {
    switch (type) {
    case engine::LogType::Error: {
        // Drops whatever precedes the marker: "Net:Error:lost" is shown as ":Error:lost". Without
        // the marker the whole message is kept.
        const std::size_t at = message.find(":Error:");
        SetError((at == std::string::npos ? message : message.substr(at)) +
                 (stackTrace.empty() ? std::string() : ": " + stackTrace));
        break;
    }
    case engine::LogType::Exception:
        SetError(message + (stackTrace.empty() ? std::string() : ": " + stackTrace));
        break;
    case engine::LogType::Warning:
        SetWarning(message);
        break;
    default:
        break;
    }
}

void DebugLoadingView::AttachToLog() {
    // Makes a repeated call harmless: a second logger or queue is never created.
    if (m_Logger) {
        return;
    }
    m_LogQueue = std::make_shared<LogQueue>();
    m_Logger = fw::DebugPanelLogger::Install();
    // Only kinds the handler shows are queued; the queue outlives this overlay while a logging
    // thread still holds the receiver.
    std::weak_ptr<LogQueue> queue = m_LogQueue;
    // The receiver holds only a weak reference to the queue and no pointer to the view, because it
    // can run on another thread while the view is being destroyed.
    m_Logger->OnLogEvent.Subscribe([queue](engine::LogType type, const engine::Object*, std::string message) {
        if (type != engine::LogType::Error && type != engine::LogType::Exception && type != engine::LogType::Warning) {
            return;
        }
        // Once the view has let go of its queue this yields null, and the message is discarded.
        if (std::shared_ptr<LogQueue> q = queue.lock()) {
            std::lock_guard lock(q->mutex);
            q->entries.push_back({type, std::move(message)});
        }
    });
}

// Messages still queued are dropped with the queue. Does nothing harmful on a view that was never
// attached.
void DebugLoadingView::DetachFromLog() {
    if (m_Logger) {
        m_Logger->Uninstall();
        m_Logger.reset();
    }
    m_LogQueue.reset();
}

void DebugLoadingView::DrainLog() {
    if (!m_LogQueue) {
        return;
    }
    std::vector<LogQueue::Entry> entries;
    {
        std::lock_guard lock(m_LogQueue->mutex);
        // Taking the whole batch by swap keeps the lock short and releases it before handling. A
        // warning logged during handling can then enter the queue on this same thread without
        // locking the mutex twice; it waits for the next drain.
        entries.swap(m_LogQueue->entries);
    }
    // The engine's log carries no stack trace.
    for (const LogQueue::Entry& entry : entries) {
        Lumora_Logger_MessageLogged(entry.message, std::string(), entry.type);
    }
}

void DebugLoadingView::Update() {
    // Runs every frame, ahead of the timer, so stamps follow the logging closely although the text
    // is repainted less often.
    DrainLog();
    m_SinceRefresh += engine::Time::unscaledDeltaTime();
    if (m_SinceRefresh < kRefreshSeconds) {
        return;
    }
    // Starts again from zero instead of carrying the remainder over, so repaints are at least
    // kRefreshSeconds apart.
    m_SinceRefresh = 0;
    Refresh();
}

void DebugLoadingView::Refresh() {
    if (m_NeedRefresh && !isFiltering && !m_Pages.empty()) {
        m_NeedRefresh = false;
        const int page = isPaging ? currentPage : static_cast<int>(m_Pages.size()) - 1;
        ShowText(m_Pages[static_cast<std::size_t>(page)]);
        if (ScrollLockActive) {
            SetVertical(1);
        }
        SetHorizontal(0);
    }
    // Independent of m_NeedRefresh, so the age keeps counting: "Map" set 3.5 seconds ago reads
    // "Map 3.50".
    if (!extraInfo.empty() && extraInfoText) {
        extraInfoText->set_text(extraInfo + " " +
                                DebugLoadingViewSeconds(engine::Time::unscaledTime() - m_ExtraInfoTime));
    }
}

void DebugLoadingView::ShowText(const std::string& shown) {
    // Recorded even when the panel is hidden, so VisibleText may be ahead of the label. A view
    // without a panel counts as visible.
    m_VisibleText = shown;
    engine::GameObject* panel = debugPanel.get();
    if (engine::Text* label = text.get();
        label != nullptr && (panel == nullptr || panel->activeInHierarchy())) {
        label->set_text(shown);
    }
}

void DebugLoadingView::SetVertical(float v) {
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->set_verticalNormalizedPosition(v);
    }
}

void DebugLoadingView::SetHorizontal(float v) {
    if (engine::ScrollRect* scroll = scrollRect.get()) {
        scroll->set_horizontalNormalizedPosition(v);
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::DebugLoadingView)

namespace {
engine::RectTransform* DebugLoadingViewRect(engine::GameObject* go, engine::Vector2 anchorMin,
                                            engine::Vector2 anchorMax, engine::Vector2 size) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_anchorMin(anchorMin);
    rect->set_anchorMax(anchorMax);
    rect->set_sizeDelta(size);
    return rect;
}

engine::Button* DebugLoadingViewButton(const char* name, const char* label, engine::Transform* parent,
                                       engine::Vector2 anchor) {
    auto* go = engine::GameObject::Create(name, parent);
    // Equal anchors pin the button to one point of its parent, which makes the size delta its
    // actual size.
    DebugLoadingViewRect(go, anchor, anchor, {96, 48});
    go->AddComponent<engine::Image>();
    auto* text = engine::GameObject::Create("Text", go->transform());
    DebugLoadingViewRect(text, {0, 0}, {1, 1}, {0, 0});
    text->AddComponent<engine::Text>()->set_text(label);
    return go->AddComponent<engine::Button>();
}
} // namespace

HF_TEMPLATE("DebugLoadingView", [] {
    auto* root = engine::GameObject::Create("DebugLoadingView");
    DebugLoadingViewRect(root, {0, 0}, {1, 1}, {0, 0});
    auto* view = root->AddComponent<debugtools::DebugLoadingView>();
    // The class default is false, so without this line SetExtraLoadingInfo would do nothing.
    view->debugActive = true;
    // Placed under the root, not the panel, so hiding the panel leaves the toggle on screen.
    view->button = DebugLoadingViewButton("ButtonLog", "Log", root->transform(), {0, 1});

    auto* panel = engine::GameObject::Create("DebugPanel", root->transform());
    DebugLoadingViewRect(panel, {0, 0}, {1, 0.9f}, {0, 0});
    panel->AddComponent<engine::Image>()->set_color(engine::Color(0, 0, 0, 0.7f));
    view->debugPanel = panel;
    auto* scrollGo = engine::GameObject::Create("ScrollRect", panel->transform());
    // With stretched anchors the size delta is relative: the scroll area is 56 shorter than the
    // panel.
    auto* viewport = DebugLoadingViewRect(scrollGo, {0, 0}, {1, 1}, {0, -56});
    auto* scroll = scrollGo->AddComponent<engine::ScrollRect>();
    auto* content = engine::GameObject::Create("Text", scrollGo->transform());
    scroll->set_content(DebugLoadingViewRect(content, {0, 1}, {1, 1}, {0, 0}));
    // The scroll object serves as its own viewport, while the text object below it is the content
    // that moves.
    scroll->set_viewport(viewport);
    view->scrollRect = scroll;
    view->text = content->AddComponent<engine::Text>();
    view->pageLeft = DebugLoadingViewButton("PageLeft", "<", panel->transform(), {0.4f, 1});
    view->pageRight = DebugLoadingViewButton("PageRight", ">", panel->transform(), {0.6f, 1});
    auto* page = engine::GameObject::Create("CurrentPage", panel->transform());
    DebugLoadingViewRect(page, {0.5f, 1}, {0.5f, 1}, {96, 48});
    view->currentPageText = page->AddComponent<engine::Text>();
    auto* filterGo = engine::GameObject::Create("Filter", panel->transform());
    DebugLoadingViewRect(filterGo, {0.8f, 1}, {0.8f, 1}, {200, 48});
    // Not stored in the view; Awake finds it by searching the children.
    filterGo->AddComponent<engine::InputField>();
    auto* extra = engine::GameObject::Create("ExtraInfo", root->transform());
    DebugLoadingViewRect(extra, {0, 0}, {1, 0}, {0, 48});
    view->extraInfoText = extra->AddComponent<engine::Text>();
    return root;
})
