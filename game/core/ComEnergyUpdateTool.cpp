/*
 * Grants regenerated energy along two paths that share the record's energy, progress and
 * energyRefillTime: Tick counts running seconds, and ProcessBackToGame turns the gap since the
 * last stamp into points at once. Both leave the arithmetic to static functions that touch no
 * record, then report the gain, write the results back and refresh the energy bar. Both move
 * energyRefillTime to the current game time, so the same second is not counted twice. The interval
 * and the registered instance live in per-world state outside the component.
 */
#include "game/core/ComEnergyUpdateTool.h"

#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/PlayerAction.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace game {

namespace {
struct EnergyToolWorld {
    float seconds = 180.0f;
    bool applied = false;
    engine::Ref<ComEnergyUpdateTool> instance;
};
EnergyToolWorld& EnergyToolOfWorld() {
    return studio::detail::World<EnergyToolWorld>();
}

// Clamps while the value is still a double, because casting an out-of-range double to int is
// undefined. A negative ceiling counts as 0, since std::clamp needs its low bound not above its
// high one.
int ClampedEnergyOf(double energy, long long ceiling) {
    return static_cast<int>(std::clamp(energy, 0.0, static_cast<double>(std::max<long long>(ceiling, 0))));
}

// Cell 1 of the general table's row named `section`, or nothing (logged).
const std::string* EnergyGeneralCell(GameGeneralGLD* general, const char* section, std::string& cell) {
    if (general == nullptr) {
        return nullptr;
    }
    const int row = general->GetStartIndexByName(section);
    if (row < 0) {
        return nullptr;
    }
    // The result points into the caller's buffer, so it must be used before the next lookup
    // overwrites that buffer.
    cell = general->CellOrEmpty(row, 1);
    return &cell;
}
// The refill's energy and the time it was counted to are one commit of the refill's own.
void StoreEnergyRefill(const std::shared_ptr<GameRecordStateModel>& record) {
    PlayerAction refill("energy refill", record);
    if (!refill.Commit([&] { return record->SaveState(); })) {
        engine::Debug::LogError("ComEnergyUpdateTool: the energy refill was not stored");
    }
}

} // namespace

ComEnergyUpdateTool* ComEnergyUpdateTool::instance() {
    ComEnergyUpdateTool* tool = EnergyToolOfWorld().instance.get();
    // A tool already marked for destruction counts as absent, so a new one can register in its
    // place.
    return tool != nullptr && !tool->IsDestroyPending() ? tool : nullptr;
}

float ComEnergyUpdateTool::refillDuration() {
    return EnergyToolOfWorld().seconds;
}

void ComEnergyUpdateTool::set_refillDuration(float seconds) {
    EnergyToolOfWorld().seconds = seconds;
    EnergyToolOfWorld().applied = true;
}

bool ComEnergyUpdateTool::refillDurationApplied() {
    return EnergyToolOfWorld().applied;
}

// Works in 64 bits so that the sum cannot overflow. With a maximum of 100, 95 + 10 gives 100, 120
// + 5 stays at 120, and 120 - 30 gives 90.
int ComEnergyUpdateTool::CappedEnergy(int before, int amount, int energyMax) {
    const std::int64_t cap = std::max(energyMax, before);
    const std::int64_t sum = static_cast<std::int64_t>(before) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max<std::int64_t>(cap, 0)));
}

long long ComEnergyUpdateTool::Ceiling(long long energy, int energyMax) {
    return std::max<long long>(energyMax, energy);
}

// With 10 energy of 100, progress 100, 500 s elapsed and an interval of 180, two whole intervals
// make 12; the carried progress is 100 + 140 = 240, which completes one more, so the result is 13
// energy and progress 60.
ComEnergyUpdateTool::CatchUpResult ComEnergyUpdateTool::CatchUp(int energy, int energyMax, float progress,
                                                                double elapsed, float interval) {
    // The negated comparison refuses a NaN interval along with zero and negative ones; energy and
    // progress then come back unchanged.
    if (!(interval > 0.0f) || !std::isfinite(elapsed)) {
        return {energy, progress};
    }
    // In doubles: years away or a clock far off must neither overflow the count nor leave the
    // carried progress beyond one interval.
    const double step = interval;
    // floor rounds downwards, so -30 s at 180 gives whole = -1 and a remainder of 150. From
    // progress 100 that carries 250, which gives the point back and leaves progress 70.
    const double whole = std::floor(elapsed / step);
    const int afterWhole = ClampedEnergyOf(energy + whole, Ceiling(energy, energyMax));
    const double carried = progress + (elapsed - step * whole);
    const double extra = std::floor(carried / step);
    const int after = ClampedEnergyOf(afterWhole + extra, Ceiling(afterWhole, energyMax));
    return {after, static_cast<float>(carried - step * extra)};
}

bool ComEnergyUpdateTool::TickStep(int& energy, float& progress, int energyMax, float interval,
                                   bool flowCompleted) {
    // Full energy drops the progress, so the wait after spending starts from zero. This holds
    // before the flow is completed too.
    if (energy >= energyMax) {
        progress = 0.0f;
        return false;
    }
    if (!flowCompleted) {
        return false;
    }
    progress += 1.0f;
    // The comparison is strict: at 180, counting from 0, the point comes on tick 181 and leaves
    // progress 1, so the following ones are 180 ticks apart.
    if (!(progress > interval)) {
        return false;
    }
    energy = ClampedEnergyOf(static_cast<double>(energy) + 1.0, Ceiling(energy, energyMax));
    progress -= interval;
    return true;
}

void ComEnergyUpdateTool::OnRegister() {
    fw::GameView::OnRegister();
    ComEnergyUpdateTool* current = instance();
    // The first live tool wins; a second one leaves before it touches the record or the shared
    // interval.
    if (current != nullptr && current != this) {
        engine::Object::Destroy(this);
        return;
    }
    EnergyToolOfWorld().instance = engine::Ref<ComEnergyUpdateTool>(this);
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    std::string cell;
    int maxEnergy = 0;
    if (const std::string* text = EnergyGeneralCell(general, "Max energy", cell);
        text != nullptr && base::TryParseInt(*text, maxEnergy) && maxEnergy > 0) {
        if (recordStateModel) {
            recordStateModel->energyMax = maxEnergy;
        }
    } else {
        engine::Debug::LogError(
            "ComEnergyUpdateTool->OnRegister: no usable [Max energy] in the general table; "
            "the maximum stays at " +
            std::to_string(recordStateModel ? recordStateModel->energyMax : 0));
    }
    float minutes = 0.0f;
    if (refillDurationApplied()) {
        // An A/B test settled before the tool came up: its interval is the player's.
        engine::Debug::Log("ComEnergyUpdateTool->OnRegister: the interval of " +
                           std::to_string(refillDuration()) + " s set before the tool started is kept");
    } else if (const std::string* text = EnergyGeneralCell(general, "1 energy gained every (min)", cell);
               text != nullptr && base::TryParseFloat(*text, minutes) && std::isfinite(minutes) &&
               minutes > 0.0f) {
        // Written directly, because set_refillDuration would also raise applied and mark the
        // design value as an outside choice. 3 minutes give 180 s.
        EnergyToolOfWorld().seconds = minutes * 60.0f;
    } else {
        // A zero or broken interval would refill everything at once; keep the one in use.
        engine::Debug::LogError(
            "ComEnergyUpdateTool->OnRegister: no usable [1 energy gained every (min)] in the "
            "general table; the interval stays at " +
            std::to_string(refillDuration()) + " s");
    }
}

void ComEnergyUpdateTool::OnUnRegister() {
    // The check keeps a rejected duplicate from clearing the entry of the tool that won.
    if (EnergyToolOfWorld().instance.get() == this) {
        EnergyToolOfWorld().instance = {};
    }
    fw::GameView::OnUnRegister();
}

void ComEnergyUpdateTool::Start() {
    fw::GameView::Start();
    // A duplicate rejected in OnRegister may still get here before it is gone; it must neither
    // catch up nor tick.
    if (IsDestroyPending()) {
        return;
    }
    // Has to precede the ticks: each of them moves energyRefillTime to now, which would erase the
    // absence before it was counted.
    ProcessBackToGame();
    haveInit = true;
    InvokeRepeating([this] { Tick(); }, 0.0f, 1.0f);
}

void ComEnergyUpdateTool::OnApplicationFocus(bool focused) {
    if (focused && haveInit) {
        ProcessBackToGame();
    }
}

void ComEnergyUpdateTool::OnDestroy() {
    if (haveInit && recordStateModel) {
        StoreEnergyRefill(recordStateModel);
    }
    fw::GameView::OnDestroy();
}

void ComEnergyUpdateTool::Tick() {
    GameRecordStateModel* record = recordStateModel.get();
    if (record == nullptr) {
        return;
    }
    record->set_timeDuration(record->timeDuration() + 1);
    // Moved even while the first-time flow is unfinished, so that time is not granted later as a
    // catch-up.
    record->set_energyRefillTime(record->nowTime());
    curFillDuration = refillDuration();
    int energy = record->energy();
    float progress = record->curEnergyProgress();
    const int before = energy;
    const bool gained =
        TickStep(energy, progress, record->energyMax, curFillDuration, record->FlowCompleted());
    if (gained) {
        SendEnergyTransaction(energy - before);
        record->set_energy(energy);
    }
    record->set_curEnergyProgress(progress);
    if (gained) {
        SilentBarCount();
    }
    // _saveInterval starts at 0, so the first tick stores at once and then every 60th one does.
    if (--_saveInterval <= 0) {
        StoreEnergyRefill(recordStateModel);
        _saveInterval = kSaveEveryTicks;
    }
}

void ComEnergyUpdateTool::ProcessBackToGame() {
    GameRecordStateModel* record = recordStateModel.get();
    if (record == nullptr || !record->FlowCompleted()) {
        return;
    }
    curFillDuration = refillDuration();
    const base::DateTime now = record->nowTime();
    const double elapsed = (now - record->energyRefillTime()).TotalSeconds();
    // Must follow the reading of elapsed, which would otherwise be 0.
    record->set_energyRefillTime(now);
    const int before = record->energy();
    const CatchUpResult result =
        CatchUp(before, record->energyMax, record->curEnergyProgress(), elapsed, curFillDuration);
    // The event carries the whole gain of the catch-up, whole intervals and carried progress alike.
    SendEnergyTransaction(result.energy - before);
    record->set_energy(result.energy);
    record->set_curEnergyProgress(result.progress);
    StoreEnergyRefill(recordStateModel);
    SilentBarCount();
}

void ComEnergyUpdateTool::SilentBarCount() {
    if (ComUiBarBase* bar = ComUiBarBase::BarOfFlyType(GameGoodsDefine::GOODS_ENERGY)) {
        // The record already holds the new energy, hence the amount of 0. playAudio ends as true,
        // whatever it was before.
        bar->set_playAudio(false);
        bar->AddValueForEffect(0);
        bar->set_playAudio(true);
    }
}

void ComEnergyUpdateTool::SendEnergyTransaction(int gain) {
    // A catch-up yields 0 at full energy and can yield a negative gain after the clock was set
    // back; neither is reported.
    if (gain < 1) {
        return;
    }
    analytics::Products received;
    received.AddVirtualCurrency("Energy", gain);
    game::GameDDNATransactionData::DDNANoMissionTransaction(
        &received, nullptr, game::GameDDNATransactionData::shopButtonID(), false);
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComEnergyUpdateTool)

HF_TEMPLATE(game::ComEnergyUpdateTool::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::ComEnergyUpdateTool::kTemplatePath);
    root->AddComponent<game::ComEnergyUpdateTool>();
    return root;
})
