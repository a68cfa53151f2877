#pragma once
// DebugLoadingView: a debug panel that collects log lines in time-stamped, coloured pages. A page
// holds at most maxLines + 1 lines, at most MAX_PAGES pages are kept (the oldest dropped), and the
// panel can page back and forth and show only the lines of the newest page that contain a filter
// text. The shown text refreshes every half second. One live instance (Instance), which survives
// scene loads; the static line operations do nothing without it. It exists only while the global
// debug switch is on (asked when it wakes and at each line). While it lives it is attached to the
// engine's log: every warning, error and exception logged (from any thread) reaches its log
// handler at its next frame. Main thread only, except the attachment's queue.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {
class DebugPanelLogger;
}

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
} // namespace engine

namespace debugtools {

// The messages the engine's log hands a view, queued for its next frame.
struct DebugLoadingLogQueue;

// What a view shows and gathers once it runs; a clone of its template starts without it.
struct DebugLoadingViewHeld {
    std::string extraInfo;
    float m_FirstLogTime = 0;
    bool m_NeedRefresh = false;
    float m_ExtraInfoTime = 0;
    std::vector<std::string> m_Pages;
    int m_LineCount = 0;
    int currentPage = -1;
    bool isFiltering = false;
    bool isPaging = false;
    bool m_HasFilterCache = false;
    std::vector<std::string> m_FilterCache;
    std::string m_VisibleText;
    float m_SinceRefresh = 0;
    std::shared_ptr<fw::DebugPanelLogger> m_Logger;
    std::shared_ptr<DebugLoadingLogQueue> m_LogQueue;
};

class DebugLoadingView : public engine::MonoBehaviour, private base::FreshOnCopyFields<DebugLoadingViewHeld> {
    HF_COMPONENT(DebugLoadingView, "debugtools::DebugLoadingView")
public:
    static constexpr const char* kTemplate = "DebugLoadingView";
    static constexpr int MAX_PAGES = 8;
    static constexpr float kRefreshSeconds = 0.5f;

    DebugLoadingView() = default;
    DebugLoadingView(const DebugLoadingView&) = default;

    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> currentPageText;
    engine::Ref<engine::GameObject> debugPanel;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Button> pageLeft;
    engine::Ref<engine::Button> pageRight;
    engine::Ref<engine::Text> extraInfoText;
    bool ScrollLockActive = false;
    bool ColorFilter = false;
    // Enables the extra-info line.
    bool debugActive = false;
    int maxLines = 100;

    static DebugLoadingView* Instance();

    // Append a line (white, yellow, red); an empty text is ignored.
    static void SetText(const std::string& line, engine::Color color = engine::Color::white());
    static void SetWarning(const std::string& line);
    static void SetError(const std::string& line);
    // Shown with its age when the instance has the label and debugActive is set.
    static void SetExtraLoadingInfo(const std::string& info);

    // The controls' handlers.
    void PageLeft();
    void PageRight();
    void ToggleLogPanel();
    void UpdateFilter(const std::string& filter);
    void LoadInitScene();
    void LoadSplashScene();
    void SetLoading();
    // The log handler: errors and exceptions with their stack trace, warnings; other kinds ignored.
    void Lumora_Logger_MessageLogged(const std::string& message, const std::string& stackTrace,
                                     engine::LogType type);

    // For the tools and tests: the pages (oldest first), the page shown (0-based), whether paging or
    // filtering, and the text the panel shows.
    const std::vector<std::string>& Pages() const { return m_Pages; }
    int CurrentPage() const { return currentPage; }
    bool IsPaging() const { return isPaging; }
    bool IsFiltering() const { return isFiltering; }
    const std::string& VisibleText() const { return m_VisibleText; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    void AddLine(const std::string& line, engine::Color color);
    void NewPage();
    void ShowPageControls();
    void ChoosePage();
    void Refresh();
    void ShowText(const std::string& shown);
    void SetVertical(float v);
    void SetHorizontal(float v);

    // The attachment to the engine's log: the logger in front of the engine's handler (m_Logger),
    // and the messages it queued for the next frame (m_LogQueue).
    using LogQueue = DebugLoadingLogQueue;
    void AttachToLog();
    void DetachFromLog();
    void DrainLog();
};

} // namespace debugtools
