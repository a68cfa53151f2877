#pragma once
// EmbraceDebugPopup: the performance-monitoring test popup of the layer-2 debug menu. Register adds
// a child-layer entry with the button "EmbraceDebug" once the monitoring service runs; the button
// opens the popup from the template "EmbraceDebugPopup". Starting, the popup asks the service to
// start again (integration testing off) and wires its buttons to the service's test calls, each
// logged at error level; a moment and a view button each toggle one running moment or view. Every
// button acts only while the debug tools are available (asked at each click). Owned by the engine;
// main thread only.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

namespace debugtools {

// What an EmbraceDebugPopup holds once it runs; a clone of its template starts without it.
struct EmbraceDebugPopupHeld {
    bool m_InMoment = false;
    std::string m_MomentInfo;
    int momentIndex = 0;
    bool m_InView = false;
    std::string m_ViewInfo;
    int ViewIndex = 0;
};

class EmbraceDebugPopup : public engine::MonoBehaviour,
                          private base::FreshOnCopyFields<EmbraceDebugPopupHeld> {
    HF_COMPONENT(EmbraceDebugPopup, "debugtools::EmbraceDebugPopup")
public:
    static constexpr const char* kTemplate = "EmbraceDebugPopup";
    static constexpr const char* kButtonLabel = "EmbraceDebug";

    EmbraceDebugPopup() = default;
    EmbraceDebugPopup(const EmbraceDebugPopup& other);

    engine::Ref<engine::Button> m_ButtonCrash;
    engine::Ref<engine::Button> m_ButtonBreadcrumb;
    engine::Ref<engine::Button> m_ButtonLogInfo;
    engine::Ref<engine::Button> m_ButtonLogWarning;
    engine::Ref<engine::Button> m_ButtonError;
    engine::Ref<engine::Button> m_MomentStart;
    engine::Ref<engine::Button> m_ViewStart;
    engine::Ref<engine::Button> m_ButtonStop;
    engine::Ref<engine::Button> m_ButtonClose;

    static void Register();

    bool InMoment() const { return m_InMoment; }
    bool InView() const { return m_InView; }

    void Start() override;

private:
    void Wire(engine::Button* button, void (EmbraceDebugPopup::*action)());
    void Crash();
    void Breadcrumb();
    void LogInfo();
    void LogWarning();
    void LogError();
    void ToggleMoment();
    void ToggleView();
    void EndAppStartup();
    void Close();
};

} // namespace debugtools
