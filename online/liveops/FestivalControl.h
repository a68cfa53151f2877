#pragma once
// FestivalControl: the live-operations component that follows the running festivals and their
// progress. One component on the start module's object, bound as a value in the game context; the
// game reaches it through game::MirraRootData::FestivalControl(). Every change of a festival's
// progress goes out on FestivalSateChangeSignal (name, progress before, progress now), which the
// store, the wheels and the map's festival tiles follow. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace online {

// Where a festival's calendar entry stands.
enum class FestivalEventProgress { NotReady = 0, Ready = 1, Begin = 2, Later = 3, End = 4 };

// One festival as the control follows it.
struct FestivalData {
    std::string Name;
    FestivalEventProgress LastProgress = FestivalEventProgress::NotReady;
    FestivalEventProgress EventProgress = FestivalEventProgress::NotReady;
};

class FestivalControl : public engine::MonoBehaviour {
    HF_COMPONENT(FestivalControl, "online::FestivalControl")
public:
    FestivalControl() = default;
    FestivalControl(const FestivalControl& other)
        : engine::MonoBehaviour(other), AllFestivalDatas(other.AllFestivalDatas) {}

    // The festivals in calendar order.
    std::vector<FestivalData> AllFestivalDatas;
    inject::Signal<std::string, FestivalEventProgress, FestivalEventProgress> FestivalSateChangeSignal;
};

} // namespace online
