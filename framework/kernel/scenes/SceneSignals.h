#pragma once
// The scene signals of the injection layer that the kernel's signal header does not declare: each
// carries one scene name. SceneLoadedSignal lives with the kernel's signals. Nothing in the
// framework dispatches these; the contexts bind them as singletons for game code that wants them.
#include "runtime/inject/Signal.h"

#include <string>

namespace fw {

class SceneRequestedSignal : public inject::Signal<std::string> {};
class SceneLoadStartedSignal : public inject::Signal<std::string> {};
class SceneTransitionOutStartedSignal : public inject::Signal<std::string> {};
class SceneTransitionOutEndedSignal : public inject::Signal<std::string> {};
class SceneTransitionInStartedSignal : public inject::Signal<std::string> {};
class SceneTransitionInEndedSignal : public inject::Signal<std::string> {};

} // namespace fw
