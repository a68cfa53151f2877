#pragma once
// SaveImageSignal: asks for a picture file to be copied into the device's photo gallery; the
// completion hears true when it got there. The game's start module binds it with SaveImageCommand,
// which runs once per dispatch. The injection binder owns the one instance.

#include "runtime/inject/Signal.h"

#include <functional>
#include <string>

namespace studio {

class SaveImageSignal : public inject::Signal<std::string, std::function<void(bool)>> {};

} // namespace studio
