#pragma once
// The studio's scene and popup signals, each a class of its own. The start module binds them as
// singletons of the game context, so the bound instance is the channel:
//   MirraSceneLoadingStartSignal (scene being entered)  the scene switch, at its start
//   MirraSceneLoadingFinishSignal                       the scene switch, at its end
//   MirraSceneInitFinishSignal (ready)                  a scene whose row waits for it, when ready
//   MirraPopupShowSignal / MirraPopupClosedSignal (popup key), MirraRemovePopupSignal
//                                                       the studio popup base

#include "runtime/inject/Signal.h"
#include "studio/core/scenes/MirraSceneID.h"

#include <string>

namespace studio {

class MirraSceneLoadingStartSignal : public inject::Signal<MirraSceneID> {};
class MirraSceneLoadingFinishSignal : public inject::Signal<> {};
class MirraSceneInitFinishSignal : public inject::Signal<bool> {};
class MirraPopupShowSignal : public inject::Signal<std::string> {};
class MirraPopupClosedSignal : public inject::Signal<std::string> {};
class MirraRemovePopupSignal : public inject::Signal<> {};

} // namespace studio
