#pragma once
// OnGUIDebug: the god-mode message overlay. Log collects the last 15 messages of the process on a
// persistent object "MirraCommonDebug" (made at the first message); while god mode is on, the
// immediate-mode GUI draws them one per line from the top of the screen. NSLog echoes a message to
// the error log in god mode only. Outside a development build with the debug settings on, Log keeps
// nothing and makes no object. Owned by the engine; the first instance survives scene changes and a
// second one removes itself when it wakes.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace debugtools {

class OnGUIDebug : public engine::MonoBehaviour {
    HF_COMPONENT(OnGUIDebug, "debugtools::OnGUIDebug")

public:
    static constexpr const char* kObjectName = "MirraCommonDebug";
    static constexpr std::size_t kMaxMessages = 15;

    OnGUIDebug() = default;
    OnGUIDebug(const OnGUIDebug&) = default;

    // The single live instance of the current engine (null before the first message or after it
    // was destroyed).
    static OnGUIDebug* commonDebug();
    // The messages, oldest first; they live for the process.
    static std::vector<std::string> allMessageList;
    // The height of one overlay line: 20 until the first instance starts, then 5% of the screen.
    static float lableHeight;

    static void Log(const std::string& message);
    static void NSLog(const std::string& message);

    void Awake() override;
    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;
};

} // namespace debugtools
