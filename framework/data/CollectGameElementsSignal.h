#pragma once
// Everything granted (a purchase, a reward, a mystery box) arrives as one list of game elements on
// this signal; CollectGameElementsCommand puts each where it belongs. A cross-context singleton.

#include "framework/data/GameElementData.h"
#include "runtime/inject/Signal.h"

#include <vector>

namespace fw {

class CollectGameElementsSignal : public inject::Signal<std::vector<GameElementData>> {};

} // namespace fw
