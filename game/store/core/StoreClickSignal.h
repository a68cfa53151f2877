#pragma once
// StoreClickSignal: a store screen's button was pressed, with what it stands for: a store id's
// name ("NoAds"), "restore", "Close" or "Main_Store". A report only; bound as a singleton in the
// game context by the store module.

#include "runtime/inject/Signal.h"

#include <string>

namespace game {

class StoreClickSignal : public inject::Signal<std::string> {};

} // namespace game
