#pragma once
// The studio's UI button signals, each a class of its own. The UI basic module binds them as
// singletons of the game context, so one instance of each serves every button:
//   MirraUIButtonClickSignal (the clicked button)          every studio button, when clicked
//   MirraUIButtonTriggerClickSignal (id of the button)     code that clicks a button by its id

#include "runtime/inject/Signal.h"
#include "studio/ui/MirraUIButtonIDProperty.h"

namespace studio {

class MirraUINormalButton;

class MirraUIButtonClickSignal : public inject::Signal<MirraUINormalButton*> {};
class MirraUIButtonTriggerClickSignal : public inject::Signal<MirraUIButtonIDProperty> {};

} // namespace studio
