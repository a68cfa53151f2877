#pragma once
// StoreClickSignal: a store button was pressed; carries the store id's name, "restore", "Close" or
// "Main_Store". Bound in the game context by the store module; nothing listens to it yet.

#include "runtime/inject/Signal.h"

#include <string>

namespace game {

class StoreClickSignal : public inject::Signal<std::string> {};

} // namespace game
