/*
 * Keeps a short list of messages and draws it as an overlay from OnGUI. Log creates the component
 * on demand, Awake claims the instance slot and OnDestroy frees it, while the list and the line
 * height are static and outlive the component. Storing and drawing have separate switches, the
 * global one in Log and god mode in OnGUI, so messages can be collected without being shown.
 */
#include "debug/tools/OnGUIDebug.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/GUI.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(debugtools::OnGUIDebug)

namespace debugtools {

namespace {
// The instance belongs to its engine: a new engine (a restart) starts without one.
struct OnGUIDebugWorld {
    engine::Ref<OnGUIDebug> instance;
};
engine::Ref<OnGUIDebug>& OnGUIDebugInstance() {
    return studio::detail::World<OnGUIDebugWorld>().instance;
}
} // namespace

std::vector<std::string> OnGUIDebug::allMessageList;
float OnGUIDebug::lableHeight = 20.0f;

OnGUIDebug* OnGUIDebug::commonDebug() {
    return OnGUIDebugInstance().get();
}

void OnGUIDebug::Log(const std::string& message) {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    if (commonDebug() == nullptr) {
        auto* go = engine::GameObject::Create(kObjectName);
        go->AddComponent<OnGUIDebug>();
    }
    allMessageList.push_back(message);
    // A 16th message drops index 0, the oldest, which brings the list back to 15.
    while (allMessageList.size() > kMaxMessages) {
        allMessageList.erase(allMessageList.begin());
    }
}

void OnGUIDebug::NSLog(const std::string& message) {
    if (studio::CommonDebugData::IsGodMode()) {
        engine::Debug::LogError(message);
    }
}

void OnGUIDebug::Awake() {
    OnGUIDebug* current = commonDebug();
    if (current != nullptr && current != this) {
        engine::Object::Destroy(this);
        return;
    }
    OnGUIDebugInstance() = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void OnGUIDebug::Start() {
    // A screen 1080 high gives 1080 * 0.05 = 54 for a line.
    lableHeight = static_cast<float>(engine::Screen::height()) * 0.05f;
}

void OnGUIDebug::OnGUI() {
    if (!studio::CommonDebugData::IsGodMode()) {
        return;
    }
    for (std::size_t i = 0; i < allMessageList.size(); ++i) {
        // At 54 a line, index 2 starts at y = 108 and its box is 59.4 high, a tenth more than the
        // line step.
        engine::GUI::Label(
            engine::Rect(0.0f, lableHeight * static_cast<float>(i), 1024.0f, lableHeight * 1.1f),
            allMessageList[i]);
    }
}

void OnGUIDebug::OnDestroy() {
    // A duplicate that removed itself in Awake also ends here; without this check it would empty
    // the slot of the live instance.
    if (commonDebug() == this) {
        OnGUIDebugInstance() = nullptr;
    }
}

} // namespace debugtools
