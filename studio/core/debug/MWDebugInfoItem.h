#pragma once
// MWDebugInfoItem: one line of the on-screen debug log (MWDebug): a background sized to the
// line's text and the text itself. A double tap (two taps within 0.2 seconds) copies the text to
// the system clipboard and flashes the background. Owned by the engine, as a child of the log's
// content; the log keeps Refs to its lines.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/ui/EventInterfaces.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace studio {

// What a MWDebugInfoItem holds once it runs; a clone of its template starts without it.
struct MWDebugInfoItemHeld {
    bool m_InWaitDoubleClick = false;
    engine::Coroutine m_WaitRoutine;
    engine::Coroutine m_FlashRoutine;
};

class MWDebugInfoItem : public engine::MonoBehaviour,
                        public engine::IPointerClickHandler,
                        private base::FreshOnCopyFields<MWDebugInfoItemHeld> {
    HF_COMPONENT(MWDebugInfoItem, "studio::MWDebugInfoItem")
public:
    static constexpr const char* TemplatePath = "MWDebugInfoItem";
    static constexpr float DoubleClickSeconds = 0.2f;

    MWDebugInfoItem() = default;
    MWDebugInfoItem(const MWDebugInfoItem& other);

    // A new line under the parent; null when the template cannot be made (logged).
    static MWDebugInfoItem* Create(const std::string& text, float width, engine::Transform* parent);

    void InitInfo(const std::string& text, float width);
    // Sizes the line for a new width, keeping its text.
    void Reload(float width);
    void SetBgColor(engine::Color color);
    void SetTextcolor(engine::Color color);
    float Height() const { return m_Height; }
    std::string Text() const;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Ref<engine::Image> m_ImageBg;
    engine::Ref<engine::Text> m_TextInfo;

protected:
    // The line of a new copy of the template under the parent; null (logged, naming the caller)
    // when the template cannot be made or holds no line.
    static MWDebugInfoItem* InstantiateLine(const char* templatePath, const char* caller,
                                            engine::Transform* parent);
    // Ends a pending first tap: the next tap arms again.
    void StopDoubleClick();
    bool InWaitDoubleClick() const { return m_InWaitDoubleClick; }

private:
    engine::Routine EndWaitDoubleClick();
    engine::Routine Flash();

    float m_Height = 0;
};

} // namespace studio
