#pragma once
// GameBuySpecialOfferSignal: a special offer was bought; carries the offer's id (its outfit tag).
// The scenes redress their avatars on it. Bound in the game context, which owns the one instance.

#include "runtime/inject/Signal.h"

#include <string>

namespace game {

class GameBuySpecialOfferSignal : public inject::Signal<std::string> {};

} // namespace game
