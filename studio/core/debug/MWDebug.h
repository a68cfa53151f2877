#pragma once
// MWDebug: an on-screen log for debug builds: a sliding panel with a scrollable list of lines
// that stays on top across scene loads, behind a small show button, with buttons to close, clear
// and switch between three panel sizes. The overlay is made on demand (Init) from the template
// "MWDebugLayer"; there is at most one per engine, kept by the static operations, and lines reach
// it through Log. Every line passes the log masking of keys, ids and secrets first, so what the
// panel shows and what a double tap copies hold no key in full. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace engine

namespace studio {

class MWDebugInfoItem;

class MWDebug : public engine::MonoBehaviour {
    HF_COMPONENT(MWDebug, "studio::MWDebug")
public:
    enum class ShowType { LeftBottom = 0, Left = 1, FullScreen = 2 };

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
    void ShowFullScreen(ShowType type);
    void ButtonClose();
    void ButtonShow();
    void ButtonClear();

    // The panel size of a show type on the current screen.
    static engine::Vector2 PanelSize(ShowType type);
    bool InShow() const { return m_Inshow; }
    ShowType CurrentShowType() const { return m_ShowType; }
    engine::Vector2 ScreenSize() const { return m_ScreenSize; }
    float RootHeight() const { return m_RootHeight; }
    const std::vector<engine::Ref<MWDebugInfoItem>>& Items() const { return m_InfoItemList; }

    engine::Ref<engine::RectTransform> m_ItemRoot;
    engine::Ref<engine::RectTransform> m_MoveRoot;
    engine::Ref<engine::Button> m_ButtonClose;
    engine::Ref<engine::Button> m_ButtonClear;
    engine::Ref<engine::Button> m_ButtonShow;
    engine::Ref<engine::Button> m_ButtonFullScreen;
    engine::Ref<engine::Button> m_ButtonLeftBottm;
    engine::Ref<engine::Button> m_ButtonLeft;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::VerticalLayoutGroup> m_ItemRootLayoutGroup;

    void Start() override;

private:
    void SetContentHeight(float height);
    void SetScrollEnabled(bool enabled);
    float ContentY() const;
    void SetContentPosition(float y);

    std::vector<engine::Ref<MWDebugInfoItem>> m_InfoItemList;
    float m_RootHeight = 10;
    float m_Spacing = 2;
    bool m_Inshow = true;
    ShowType m_ShowType = ShowType::LeftBottom;
    engine::Vector2 m_ScreenSize{800, 400};
    std::optional<std::string> m_FilterPrefix;
};

} // namespace studio
