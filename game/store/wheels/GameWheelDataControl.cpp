/*
 * Samples the phase of three festivals once, when the component starts, and turns the resulting
 * flags into the name of the premium wheel popup to open. The started component puts itself in a
 * shared slot, through which the static lookup finds the flags. A festival whose phase changes
 * later does not alter the answer until a component starts again.
 */
#include "game/store/wheels/GameWheelDataControl.h"

#include "online/liveops/FestivalControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct WheelDataInstance {
    engine::Ref<GameWheelDataControl> control;
};

// A missing control or calendar entry reads as not begun, so Start needs no null checks of its
// own.
bool Begins(online::FestivalControl* festivals, online::FestivalName name) {
    online::EachFestivalData* entry = festivals != nullptr ? festivals->GetFestivalMainData(name) : nullptr;
    return entry != nullptr && entry->EventProgress == online::FestivalEventProgress::Begin;
}
} // namespace

void GameWheelDataControl::Init(online::FestivalControl* festivalControl) {
    m_FestivalControl = festivalControl;
}

void GameWheelDataControl::Start() {
    // Init must run before Start to have an effect; the lookup on the object serves only when no
    // control was given.
    online::FestivalControl* festivals =
        m_FestivalControl != nullptr ? m_FestivalControl : gameObject()->GetComponent<online::FestivalControl>();
    FestivalDoubleData = Begins(festivals, online::FestivalName::SpinDoubleReward);
    GoldWedgeSaleData = Begins(festivals, online::FestivalName::GoldWedgeSale);
    LowPriceWheelData = Begins(festivals, online::FestivalName::LowPriceWheel);
    m_FestivalControl = nullptr; // read once; not kept across frames
    studio::detail::World<WheelDataInstance>().control = engine::Ref<GameWheelDataControl>(this);
}

void GameWheelDataControl::OnDestroy() {
    auto& instance = studio::detail::World<WheelDataInstance>();
    // A component that started later may have taken the slot over; destroying the earlier one must
    // not clear it.
    if (instance.control.get() == this) {
        instance.control = {};
    }
}

std::string GameWheelDataControl::WheelPopupPathFor(bool doubleBegins, bool goldWedgeBegins, bool lowPriceBegins) {
    if (doubleBegins) {
        return kDoublePopup;
    }
    // The order of the tests is the priority: with gold wedge and low price both true, gold wedge
    // wins.
    if (goldWedgeBegins) {
        return kGoldWedgePopup;
    }
    return lowPriceBegins ? kLowPricePopup : kPlainPopup;
}

std::string GameWheelDataControl::WheelPopupPath() {
    const GameWheelDataControl* control = studio::detail::World<WheelDataInstance>().control.get();
    if (control == nullptr) {
        return kPlainPopup;
    }
    return WheelPopupPathFor(control->FestivalDoubleData, control->GoldWedgeSaleData, control->LowPriceWheelData);
}

bool GameWheelDataControl::IsPopupPath(const std::string& path) {
    return path == kPlainPopup || path == kDoublePopup || path == kGoldWedgePopup || path == kLowPricePopup;
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameWheelDataControl)
