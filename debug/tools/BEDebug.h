#pragma once
// BEDebug: the live-operations backend's on-screen log for testers: a sliding panel with a
// scrollable list of the backend's log lines that survives scene loads, three panel layouts, a
// copy gesture per line and a detail popup (status and events). It exists only when the backend
// and its debug log are switched on (BEDebugData); it is decided once per engine world (Init) and
// lives until Clear. Lines come through Log, or from the studio logger through Handler, which
// passes only lines starting with the filter prefix. Every line is masked before it shows. Owned
// by the engine; the static operations keep the one overlay per engine world.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/core/debug/DebugLogPanel.h"
#include "studio/core/logging/LogDebugData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
} // namespace engine

namespace studio {
class ILogHandler;
}

namespace debugtools {

class BEDebugInfoItem;
class BEDebugPopup;

// What a BEDebug holds once it runs; a clone of its template starts without it.
struct BEDebugHeld {
    std::vector<engine::Ref<BEDebugInfoItem>> m_InfoItemList;
};

class BEDebug : public studio::DebugLogPanel,
                private base::FreshOnCopyFields<BEDebugHeld> {
    HF_COMPONENT(BEDebug, "debugtools::BEDebug")
public:
    static constexpr const char* kTemplate = "BEDebugLayer";

    BEDebug() = default;
    BEDebug(const BEDebug& other);

    // The overlay, deciding its creation on first use; null when none.
    static BEDebug* Instance();
    // Once per engine world: creates the overlay when the backend and its debug log are on.
    static void Init();
    // A new overlay from its template, without a parent, closed and kept across scene loads.
    static BEDebug* Create();
    // Adds a line when the overlay exists and the debug log is on; else nothing.
    static void Log(const std::string& message);
    // Sets the prefix the logger's lines must start with, when the overlay exists.
    static void SetFilter(const std::string& filter);
    // Destroys the overlay and forgets it; Init makes no other.
    static void Clear();
    static engine::Vector2 GetScreenSize(ShowType type);
    // The overlay's entry in the studio logger: forwards to the overlay while it exists.
    static std::shared_ptr<studio::ILogHandler> Handler();
    // Writes the backend's status lines and category notes to the engine log, one line each, when
    // the global debug switch is on; false (nothing written) otherwise.
    static bool LogStatus();

    // A line from the logger: added when no filter is set or the message starts with it.
    void Log(studio::LogLevel level, const std::string& message);
    void AddInfo(const std::string& text);
    void ButtonClear() override;
    void ShowDetail();
    void ShowFullScreen(ShowType type) override;

    // Where the content lands after a layout change: the old position's share of the old scroll
    // range, applied to the new one; a zero old range keeps the position.
    static float ProportionalPosition(float oldPosition, float oldRootHeight, float newRootHeight,
                                      float newPanelHeight);

    using studio::DebugLogPanel::ContentY;
    const std::vector<engine::Ref<BEDebugInfoItem>>& Items() const { return m_InfoItemList; }
    const std::optional<std::string>& FilterPrefix() const { return m_FilterPrefix; }

    engine::Ref<BEDebugPopup> m_DebugDataPopup;
    engine::Ref<engine::Button> m_ButtonDetail;

    void Start() override;
    void OnDestroy() override;
};

} // namespace debugtools
