#pragma once
// MWDebug: an on-screen log for debug builds: a sliding panel with a scrollable list of lines
// that stays on top across scene loads, behind a small show button, with buttons to close, clear
// and switch between three panel sizes. The overlay is made on demand (Init) from the template
// "MWDebugLayer"; there is at most one per engine, kept by the static operations, and lines reach
// it through Log. Every line passes the log masking of keys, ids and secrets first, so what the
// panel shows and what a double tap copies hold no key in full. Owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/core/debug/DebugLogPanel.h"

#include <string>
#include <vector>

namespace studio {

class MWDebugInfoItem;

// What a MWDebug holds once it runs; a clone of its template starts without it.
struct MWDebugHeld {
    std::vector<engine::Ref<MWDebugInfoItem>> m_InfoItemList;
};

class MWDebug : public DebugLogPanel,
                private base::FreshOnCopyFields<MWDebugHeld> {
    HF_COMPONENT(MWDebug, "studio::MWDebug")
public:
    static constexpr const char* TemplatePath = "MWDebugLayer";
    // Within this distance of the bottom the list follows new lines.
    static constexpr float FollowDistance = 400;

    MWDebug() = default;
    MWDebug(const MWDebug& other);

    // Makes the overlay when lines are accepted and there is none.
    static void Init();
    // A new overlay, closed, surviving scene loads; null when the template cannot be made.
    static MWDebug* Create();
    // Adds a line when lines are accepted and the overlay exists.
    static void Log(const std::string& text);
    static void SetLogEnable(bool enable);
    static bool IsActive();
    static void SetActive(bool active);
    // Destroys the overlay; Log shows nothing until the next Init.
    static void Clear();
    static void SetFilter(const std::string& prefix);
    // The overlay of this engine, or null.
    static MWDebug* Current();
    // What a line shows: keys, ids and secrets masked.
    static std::string MaskLine(const std::string& text);

    void AddInfo(const std::string& text);
    // Log, for lines starting with the filter prefix (all lines without a filter).
    void Log1(const std::string& text);
    void ShowFullScreen(ShowType type) override;
    void ButtonClear() override;

    // The panel size of a show type on the current screen.
    static engine::Vector2 PanelSize(ShowType type);
    const std::vector<engine::Ref<MWDebugInfoItem>>& Items() const { return m_InfoItemList; }

    void Start() override;
};

} // namespace studio
