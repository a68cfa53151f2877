#include "debug/tools/EmbraceDebugPopup.h"

#include "debug/DebugLayer2.h"
#include "debug/tools/DebugLayer2ChildLayer.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/sdk/MonitoringSdk.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "studio/core/util/MirraLoad.h"

#include <exception>

namespace debugtools {

namespace {
void EmbraceDebugPopupLog(const std::string& text) {
    engine::Debug::LogError("EmbraceDebugPopup:" + text);
}

void EmbraceDebugPopupLabel(engine::Button* button, const std::string& text) {
    if (button == nullptr) {
        return;
    }
    if (auto* label = button->GetComponentInChildren<engine::Text>(true)) {
        label->set_text(text);
    }
}
} // namespace

EmbraceDebugPopup::EmbraceDebugPopup(const EmbraceDebugPopup&) = default;

void EmbraceDebugPopup::Register() {
    DebugLayer2::Config::AddDefaultPrefabs([](DebugLayer2ChildLayer* layer) {
        layer->AddButton(kButtonLabel, [] {
            if (!DebugLayer2::IsAvailable()) {
                return;
            }
            if (studio::MirraLoad::Instantiate(kTemplate, nullptr,
                                               studio::MirraLoad::TransStayOption::Local) == nullptr) {
                engine::Debug::LogError("EmbraceDebugPopup->Register: no popup template");
            }
        });
    });
}

void EmbraceDebugPopup::Start() {
    try {
        sdk::MonitoringSdk::Current().StartSDK(false);
    } catch (const std::exception& e) {
        EmbraceDebugPopupLog(std::string("start again failed: ") + e.what());
    }
    Wire(m_ButtonCrash.get(), &EmbraceDebugPopup::Crash);
    Wire(m_ButtonBreadcrumb.get(), &EmbraceDebugPopup::Breadcrumb);
    Wire(m_ButtonLogInfo.get(), &EmbraceDebugPopup::LogInfo);
    Wire(m_ButtonLogWarning.get(), &EmbraceDebugPopup::LogWarning);
    Wire(m_ButtonError.get(), &EmbraceDebugPopup::LogError);
    Wire(m_MomentStart.get(), &EmbraceDebugPopup::ToggleMoment);
    Wire(m_ViewStart.get(), &EmbraceDebugPopup::ToggleView);
    Wire(m_ButtonStop.get(), &EmbraceDebugPopup::EndAppStartup);
    if (engine::Button* close = m_ButtonClose.get()) {
        close->onClick().AddListener([this] { Close(); });
    }
}

void EmbraceDebugPopup::Wire(engine::Button* button, void (EmbraceDebugPopup::*action)()) {
    if (button == nullptr) {
        return;
    }
    button->onClick().AddListener([this, action] {
        if (!DebugLayer2::IsAvailable()) {
            engine::Debug::LogError("EmbraceDebugPopup: the debug tools are off");
            return;
        }
        (this->*action)();
    });
}

void EmbraceDebugPopup::Crash() {
    EmbraceDebugPopupLog("Embrace.Instance.Crash();");
    sdk::MonitoringSdk::Current().Crash();
}

void EmbraceDebugPopup::Breadcrumb() {
    const std::string message = "a test breadcrumb message";
    EmbraceDebugPopupLog("Embrace.Instance.AddBreadcrumb(\"" + message + "\");");
    sdk::MonitoringSdk::Current().AddBreadcrumb(message);
}

namespace {
void EmbraceDebugPopupMessage(const char* prefix, sdk::MonitoringSdk::Severity severity) {
    const std::string message = std::string(prefix) + base::DateTime::Now().ToString();
    EmbraceDebugPopupLog(message);
    sdk::MonitoringSdk::Current().LogMessage(message, severity, {{"time", "time"}}, false);
}
} // namespace

void EmbraceDebugPopup::LogInfo() {
    EmbraceDebugPopupMessage("Log Info Message: ", sdk::MonitoringSdk::Severity::Info);
}

void EmbraceDebugPopup::LogWarning() {
    EmbraceDebugPopupMessage("Log Warning Message: ", sdk::MonitoringSdk::Severity::Warning);
}

void EmbraceDebugPopup::LogError() {
    EmbraceDebugPopupMessage("Log Error Message: ", sdk::MonitoringSdk::Severity::Error);
}

void EmbraceDebugPopup::ToggleMoment() {
    if (!m_InMoment) {
        ++momentIndex;
        m_MomentInfo = "moment " + std::to_string(momentIndex);
        EmbraceDebugPopupLabel(m_MomentStart.get(), m_MomentInfo);
        EmbraceDebugPopupLog("moment start - " + m_MomentInfo);
        sdk::MonitoringSdk::Current().StartMoment(m_MomentInfo, std::to_string(momentIndex), false, {});
        m_InMoment = true;
    } else {
        EmbraceDebugPopupLog("moment end - " + m_MomentInfo);
        sdk::MonitoringSdk::Current().EndMoment(m_MomentInfo);
        EmbraceDebugPopupLabel(m_MomentStart.get(), "moment end");
        m_InMoment = false;
    }
}

void EmbraceDebugPopup::ToggleView() {
    if (!m_InView) {
        ++ViewIndex;
        m_ViewInfo = "Moment " + std::to_string(ViewIndex);
        EmbraceDebugPopupLabel(m_ViewStart.get(), m_ViewInfo);
        EmbraceDebugPopupLog("view start - " + m_ViewInfo);
        sdk::MonitoringSdk::Current().StartView(m_ViewInfo);
        m_InView = true;
    } else {
        EmbraceDebugPopupLog("view end - " + m_ViewInfo);
        sdk::MonitoringSdk::Current().EndView(m_ViewInfo);
        EmbraceDebugPopupLabel(m_ViewStart.get(), "view end");
        m_InView = false;
    }
}

void EmbraceDebugPopup::EndAppStartup() {
    sdk::MonitoringSdk::Current().EndAppStartup();
    EmbraceDebugPopupLabel(m_ButtonStop.get(), "EndAppStartup");
    EmbraceDebugPopupLog("EndAppStartup");
}

void EmbraceDebugPopup::Close() {
    engine::Object::Destroy(gameObject());
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::EmbraceDebugPopup)

namespace {
engine::Button* EmbraceDebugPopupButton(const char* name, const char* label, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>()->set_sizeDelta({240, 56});
    go->AddComponent<engine::Image>();
    auto* text = engine::GameObject::Create("Text", go->transform());
    auto* rect = text->AddComponent<engine::RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    text->AddComponent<engine::Text>()->set_text(label);
    return go->AddComponent<engine::Button>();
}
} // namespace

HF_TEMPLATE("EmbraceDebugPopup", [] {
    auto* root = engine::GameObject::Create("EmbraceDebugPopup");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    root->AddComponent<engine::Image>()->set_color(engine::Color(0, 0, 0, 0.7f));
    root->AddComponent<engine::VerticalLayoutGroup>()->set_spacing(8);
    auto* popup = root->AddComponent<debugtools::EmbraceDebugPopup>();
    engine::Transform* t = root->transform();
    popup->m_ButtonCrash = EmbraceDebugPopupButton("ButtonCrash", "Crash", t);
    popup->m_ButtonBreadcrumb = EmbraceDebugPopupButton("ButtonBreadcrumb", "Breadcrumb", t);
    popup->m_ButtonLogInfo = EmbraceDebugPopupButton("ButtonLogInfo", "Log Info", t);
    popup->m_ButtonLogWarning = EmbraceDebugPopupButton("ButtonLogWarning", "Log Warning", t);
    popup->m_ButtonError = EmbraceDebugPopupButton("ButtonError", "Log Error", t);
    popup->m_MomentStart = EmbraceDebugPopupButton("MomentStart", "moment start", t);
    popup->m_ViewStart = EmbraceDebugPopupButton("ViewStart", "view start", t);
    popup->m_ButtonStop = EmbraceDebugPopupButton("ButtonStop", "Stop", t);
    popup->m_ButtonClose = EmbraceDebugPopupButton("ButtonClose", "Close", t);
    return root;
})

namespace {
const decltype(studio::DebugToolHooks::RegisterMonitoringTests)::Registrar kEmbraceDebugPopupHook{studio::DebugToolHooks::RegisterMonitoringTests, 
    &debugtools::EmbraceDebugPopup::Register};
} // namespace
