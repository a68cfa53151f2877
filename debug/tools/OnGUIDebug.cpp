#include "debug/tools/OnGUIDebug.h"

#include "debug/CommonDebugData.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/GUI.h"

HF_REGISTER_COMPONENT(debugtools::OnGUIDebug)

namespace debugtools {

engine::Ref<OnGUIDebug> OnGUIDebug::commonDebug;
std::vector<std::string> OnGUIDebug::allMessageList;
float OnGUIDebug::lableHeight = 20.0f;

void OnGUIDebug::Log(const std::string& message) {
    if (!CommonDebugData::IsGlobalEnabled()) {
        return;
    }
    if (!commonDebug) {
        auto* go = engine::GameObject::Create(kObjectName);
        go->AddComponent<OnGUIDebug>();
    }
    allMessageList.push_back(message);
    while (allMessageList.size() > kMaxMessages) {
        allMessageList.erase(allMessageList.begin());
    }
}

void OnGUIDebug::NSLog(const std::string& message) {
    if (CommonDebugData::IsGodMode()) {
        engine::Debug::LogError(message);
    }
}

void OnGUIDebug::Awake() {
    if (commonDebug && commonDebug.get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    commonDebug = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void OnGUIDebug::Start() {
    lableHeight = static_cast<float>(engine::Screen::height()) * 0.05f;
}

void OnGUIDebug::OnGUI() {
    if (!CommonDebugData::IsGodMode()) {
        return;
    }
    for (std::size_t i = 0; i < allMessageList.size(); ++i) {
        engine::GUI::Label(
            engine::Rect(0.0f, lableHeight * static_cast<float>(i), 1024.0f, lableHeight * 1.1f),
            allMessageList[i]);
    }
}

void OnGUIDebug::OnDestroy() {
    if (commonDebug.get() == this) {
        commonDebug = nullptr;
    }
}

} // namespace debugtools
