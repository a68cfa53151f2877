#pragma once
// The signals of the kernel's injection layer: the start chain's (StartSignal, InitDoneSignal,
// StartSceneSignal, FirstSceneLoadedSignal, OnApplicationPauseSignal), the life-cycle ones
// (GamePaused, GameResumed, GameQuit, FocusLost, FocusGained, OnDestroy) and the scene manager's
// SceneLoadedSignal. Each is a class of its own; the contexts bind them as singletons, so the
// bound instance is the channel.
#include "runtime/inject/Signal.h"

#include <string>

namespace fw {

class StartSignal : public inject::Signal<> {};
class InitDoneSignal : public inject::Signal<> {};
class OnApplicationPauseSignal : public inject::Signal<bool> {};
class StartSceneSignal : public inject::Signal<std::string> {};
class FirstSceneLoadedSignal : public inject::Signal<std::string> {};
class SceneLoadedSignal : public inject::Signal<std::string> {};
class OnDestroySignal : public inject::Signal<> {};
class GamePausedSignal : public inject::Signal<> {};
class GameResumedSignal : public inject::Signal<float> {};
class GameQuitSignal : public inject::Signal<> {};
class FocusLostSignal : public inject::Signal<> {};
class FocusGainedSignal : public inject::Signal<> {};

} // namespace fw
