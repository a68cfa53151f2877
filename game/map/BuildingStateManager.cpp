// The building states: set-up, storage in the building record, the cloud copy and the lookups.
#include "game/map/BuildingStateManager.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingStateManagerInternal.h"
#include "game/map/FodderGLDData.h"
#include "game/map/SmithGLDData.h"
#include "game/training/TrainingRequirement.h"
#include "runtime/base/ExceptionText.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <exception>
#include <set>

namespace game {

namespace {

using building_state_detail::GameNow;
using building_state_detail::TopLevel;
using building_state_detail::TypeNumber;

using Status = BuildingState::Status;

// A timer further away than this is not one the game starts (the longest upgrade takes hours).
constexpr int kMaxTimerDays = 366;
// The bound is inclusive: CheckQueue accepts a slot of 100000 products and turns down one of
// 100001.
constexpr int kMaxSlotCount = 100000;

// The status comes from stored or copied data, where the enum can hold a number that names none of
// its values.
bool IsKnownStatus(Status status) {
    return status == Status::Idle || status == Status::Progress || status == Status::Finish;
}

// Why the building's state record cannot be used, or empty when it can. A level above the table's
// top and a far timer are no reasons: the clock or the table moved, the player's progress did not.
std::string CheckState(const BuildingStateStruct& state) {
    // The list of initTypes decides what is known. None is not on it, so a state without a
    // building is turned down here.
    const auto& types = BuildingStateManager::initTypes();
    if (std::find(types.begin(), types.end(), state.Type_) == types.end()) {
        return base::Format("unknown building type {0}", TypeNumber(state.Type_));
    }
    // Level 0 passes; only negative levels are refused.
    if (state.Level < 0) {
        return base::Format("building {0} has the level {1}", TypeNumber(state.Type_), state.Level);
    }
    // Both timers are checked, as either one with an unknown state makes the whole entry unusable.
    for (const BuildingState* timer : {&state.NormalState, &state.UpgradeState}) {
        if (!IsKnownStatus(timer->State)) {
            return base::Format("building {0} has the timer state {1}", TypeNumber(state.Type_),
                                static_cast<int>(timer->State));
        }
    }
    return {};
}

// A running timer ending more than a year after the clock was started before the device clock was
// set back: it ends at the clock instead and completes at the next check. True when one was moved.
bool RepairTimers(BuildingStateStruct& state, const base::DateTime& now, const char* where) {
    bool repaired = false;
    // Saturated, so a clock near the end of the calendar gives the last possible date instead of
    // overflowing.
    const base::DateTime latest =
        base::AddSaturated(now, base::SaturatedSpan(kMaxTimerDays, base::SecondsPerDay));
    for (BuildingState* timer : {&state.NormalState, &state.UpgradeState}) {
        // Only a running timer is moved, since the end time of an idle or finished one is not
        // being waited for. An end exactly 366 days ahead is still kept.
        if (timer->State == Status::Progress && timer->CountDownEndTime > latest) {
            engine::Debug::LogWarning(base::Format(
                "BuildingStateManager->{0}: a timer of building {1} ends {2}, more than {3} days after the "
                "clock ({4}); it ends now",
                where, TypeNumber(state.Type_), timer->CountDownEndTime.ToString(), kMaxTimerDays, now.ToString()));
            // The state stays Progress, which is what lets the next check complete it in the
            // normal way.
            timer->CountDownEndTime = now;
            repaired = true;
        }
    }
    return repaired;
}

// The same for the slots of a production queue; the slots keep their order.
void RepairQueue(ProduceQueData& queue, const base::DateTime& now, const char* where) {
    const base::DateTime latest =
        base::AddSaturated(now, base::SaturatedSpan(kMaxTimerDays, base::SecondsPerDay));
    // Slots carry no status of their own, so each one is compared, whatever state the queue is in.
    for (ProduceData& slot : queue.slots) {
        if (slot.endTime > latest) {
            engine::Debug::LogWarning(base::Format(
                "BuildingStateManager->{0}: a slot of the queue of building {1} ends {2}, more than {3} days "
                "after the clock ({4}); it ends now",
                where, TypeNumber(queue.Type), slot.endTime.ToString(), kMaxTimerDays, now.ToString()));
            slot.endTime = now;
            // The start is pulled back too, or the slot would end before it starts and CheckQueue
            // would refuse it at the next load. A slot running from 400 to 401 days ahead gets now
            // for both times.
            slot.startTime = std::min(slot.startTime, now);
        }
    }
}

// Gives the first reason found, as text for the log; the queue itself is not changed.
std::string CheckQueue(const ProduceQueData& queue) {
    if (!QueControl::IsQueBuilding(queue.Type)) {
        return base::Format("building {0} has no production queue", TypeNumber(queue.Type));
    }
    if (queue.State != ProduceState::Idle && queue.State != ProduceState::Progress) {
        return base::Format("the queue of building {0} has the state {1}", TypeNumber(queue.Type),
                            static_cast<int>(queue.State));
    }
    // A queue with exactly MaxSlots slots is still accepted.
    if (static_cast<int>(queue.slots.size()) > ProduceQueData::MaxSlots) {
        return base::Format("the queue of building {0} holds {1} slots", TypeNumber(queue.Type),
                            queue.slots.size());
    }
    for (const ProduceData& slot : queue.slots) {
        if (slot.product.empty() || slot.count < 1 || slot.count > kMaxSlotCount) {
            return base::Format("the queue of building {0} has a slot of {1} [{2}]", TypeNumber(queue.Type),
                                slot.count, slot.product);
        }
        // Equal times are allowed, because RepairQueue can leave a slot that starts and ends at
        // the same moment.
        if (slot.endTime < slot.startTime) {
            return base::Format("the queue of building {0} has a slot with times out of range",
                                TypeNumber(queue.Type));
        }
    }
    return {};
}

// Why the whole record cannot be used, or empty when it can.
std::string CheckRecord(const BuildingRecordData& record) {
    // One bad entry refuses the whole record. This is used for a cloud copy, where refusing leaves
    // the present states in place; Init goes through the stored record entry by entry instead.
    std::set<BuildingType> seen;
    for (const BuildingStateStruct& state : record.states) {
        if (std::string why = CheckState(state); !why.empty()) {
            return why;
        }
        // insert reports false when the type is already in the set, which is how a second entry
        // for one building is found.
        if (!seen.insert(state.Type_).second) {
            return base::Format("building {0} is listed twice", TypeNumber(state.Type_));
        }
    }
    std::set<BuildingType> queues;
    for (const ProduceQueData& queue : record.queues) {
        if (std::string why = CheckQueue(queue); !why.empty()) {
            return why;
        }
        if (!queues.insert(queue.Type).second) {
            return base::Format("the queue of building {0} is listed twice", TypeNumber(queue.Type));
        }
    }
    return {};
}

} // namespace

// AddMissing creates a state for each type listed here and CheckState accepts no other, so the
// stored state of a building taken off this list is dropped at the next Init.
const std::vector<BuildingType>& BuildingStateManager::initTypes() {
    static const std::vector<BuildingType> types = {
        BuildingType::FeedingHouse,   BuildingType::RiderHouse, BuildingType::HorseHouse,
        BuildingType::CleaningCenter, BuildingType::HorseRing,  BuildingType::Stable,
        BuildingType::RidingCenter,   BuildingType::Silo,       BuildingType::Truck,
        BuildingType::GreenHouse,     BuildingType::WaterPump,  BuildingType::FoodMill,
        BuildingType::Picnic,         BuildingType::Smith,      BuildingType::TrailRiding,
    };
    return types;
}

// --- Set-up and storage ---

void BuildingStateManager::WireActivityTableSources() {
    // Sources that are already set are left alone, so calling this again changes nothing. The
    // functions capture nothing and look the record or the manager up at each call, so they hold
    // no pointer to this object.
    GameActivitiesGLD::LevelSources& sources = GameActivitiesGLD::Sources();
    if (!sources.playerLevel) {
        sources.playerLevel = [] {
            auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
            // Without a record the player counts as level 1.
            return record ? record->level() : 1;
        };
    }
    if (!sources.buildingLevel) {
        sources.buildingLevel = [](int type) {
            auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
            const BuildingStateStruct* state =
                manager ? manager->GetBuildingStateStruct(static_cast<BuildingType>(type)) : nullptr;
            // A building without a state counts as level 0.
            return state != nullptr ? state->Level : 0;
        };
    }
    if (!sources.activityMinutes) {
        // The two owners of a work time outside the activities table: the training requirement for
        // the ring and the riding centre, the product's cost time for the mill and the smith.
        sources.activityMinutes = [](int type, int activity) {
            const auto activityType = static_cast<ActivityType>(activity);
            if (type == TypeNumber(BuildingType::HorseRing) ||
                type == TypeNumber(BuildingType::RidingCenter)) {
                const auto row = TrainingRequirement::GetInstance()->GetRequirementData(activityType);
                // -1 tells the caller that no work time is known for this activity.
                return row ? row->ActiveTime : -1;
            }
            // Stays empty for building types other than the mill and the smith, which then give -1
            // as well.
            std::optional<FodderData> data;
            if (type == TypeNumber(BuildingType::FoodMill)) {
                data = FodderGLDData::GetInstance()->GetFodderData(activityType);
            } else if (type == TypeNumber(BuildingType::Smith)) {
                data = SmithGLDData::GetInstance()->GetFodderData(activityType);
            }
            return data ? data->CostTime : -1;
        };
    }
}

// Init may already have been called from elsewhere; the stored record is then not read a second
// time.
void BuildingStateManager::Start() {
    if (!_inited) {
        Init(false);
    }
}

void BuildingStateManager::Init(bool force) {
    // Done on each call, also when the states were set up before, as it only fills the sources
    // still empty.
    WireActivityTableSources();
    auto model = studio::MirraRoot::TryGetInstance<BuildingRecordStateModel>();
    bool changed = false;
    // The record is read the first time, or again when forced; a further plain Init skips to
    // AddMissing.
    if (model && (!_inited || force)) {
        BuildingRecordData stored = model->Record();
        const base::DateTime now = GameNow();
        // A stored entry the game cannot use is dropped alone; the others are kept. What is only
        // repaired here (a far timer, a level above the table) is not stored for it.
        BuildingRecordData usable;
        for (const BuildingStateStruct& state : stored.states) {
            // Compared with the entries kept so far, not with the stored ones. Of two usable
            // entries the first wins, but if the first was unusable the second is kept.
            const bool repeated = std::any_of(usable.states.begin(), usable.states.end(),
                                              [&](const auto& kept) { return kept.Type_ == state.Type_; });
            std::string why = repeated ? std::string("listed twice") : CheckState(state);
            if (why.empty()) {
                usable.states.push_back(state);
            } else {
                engine::Debug::LogError("BuildingStateManager->Init: a stored building state is dropped: " +
                                        why);
                // Marks the record for the save at the end, which is what removes the dropped
                // entry from the store.
                changed = true;
            }
        }
        for (const ProduceQueData& queue : stored.queues) {
            const bool repeated = std::any_of(usable.queues.begin(), usable.queues.end(),
                                              [&](const auto& kept) { return kept.Type == queue.Type; });
            std::string why = repeated ? std::string("listed twice") : CheckQueue(queue);
            if (why.empty()) {
                usable.queues.push_back(queue);
            } else {
                engine::Debug::LogError("BuildingStateManager->Init: a stored production queue is dropped: " +
                                        why);
                changed = true;
            }
        }
        // Take writes the entries by type over what the maps hold; it does not clear them first,
        // as Apply does.
        Take(usable, now, "Init");
    } else if (!model && !_inited) {
        engine::Debug::Log(
            "BuildingStateManager->Init: no building record is bound; the states are not stored");
    }
    // AddMissing stands on the left so that it runs in any case; with changed first, a dropped
    // entry would short-circuit the call and leave that building without a state.
    changed = AddMissing() || changed;
    // Has to be set before SaveData, which stores nothing while it is false.
    _inited = true;
    if (model && (changed || force)) {
        // Saves of this state are counted as part of a player action. This one happens outside
        // any, so the LooseCommit has to live until SaveData returns.
        const fw::LooseCommit defaults(
            "the building record's first-start defaults and what a start repaired");
        SaveData();
    }
}

bool BuildingStateManager::AddMissing() {
    // The queues are set up by their own control, and what it reports counts as added too.
    bool added = QueControl.Init();
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    for (BuildingType type : initTypes()) {
        // An existing state is never overwritten, so the function can follow both a first start
        // and a loaded record.
        if (_states.find(type) != _states.end()) {
            continue;
        }
        BuildingStateStruct state;
        state.Type_ = type;
        if (upgrades != nullptr) {
            // Reading the level can throw when the table's cell is not a number. The error is
            // logged and the building still gets its state, with the unlock level at its default;
            // a negative level becomes 0.
            try {
                state.firstUnlockLevel =
                    std::max(0, upgrades->GetBulidingUpgradeFirstUnlockLevel(TypeNumber(type)));
            } catch (...) {
                engine::Debug::LogError("BuildingStateManager->Init: the unlock level of building " +
                                        std::to_string(TypeNumber(type)) +
                                        " is not a number: " + base::ExceptionText(std::current_exception()));
            }
        }
        // Long past, held at the calendar's start.
        state.NormalState.CountDownEndTime = base::AddSaturated(GameNow(), -base::TimeSpan::FromDays(365));
        // With both ends in the past, neither timer of a new state appears to have time left.
        state.UpgradeState.CountDownEndTime = state.NormalState.CountDownEndTime;
        _states.emplace(type, state);
        added = true;
    }
    return added;
}

// Builds the form that is stored, compared and sent as the cloud copy. With a table top of 10 and
// a stored level of 12, the state plays at 10 while the record written here says 12 again.
BuildingRecordData BuildingStateManager::ToRecord() const {
    BuildingRecordData record;
    for (const auto& [type, state] : _states) {
        record.states.push_back(state);
        // A level above the table's top plays as the top but is never written back lowered.
        if (auto kept = _keptLevels.find(type); kept != _keptLevels.end() && kept->second > state.Level) {
            record.states.back().Level = kept->second;
        }
    }
    for (const auto& [type, queue] : QueControl.BuildQueDic) {
        // The map's key is not written, as the queue carries its own Type.
        record.queues.push_back(queue);
    }
    return record;
}

void BuildingStateManager::Take(const BuildingRecordData& record, const base::DateTime& now, const char* where) {
    // Copied by value, because the repairs and the lowered level must not change the record passed
    // in.
    for (BuildingStateStruct state : record.states) {
        RepairTimers(state, now, where);
        // A level kept from an earlier record must not override the one being taken, so it goes
        // first.
        _keptLevels.erase(state.Type_);
        const int top = TopLevel(state.Type_);
        // For level 12 and a top of 10, 12 goes to _keptLevels and 10 to the state. The original
        // has to be noted before it is lowered, or ToRecord could not write it back.
        if (state.Level > top) {
            engine::Debug::LogWarning(base::Format(
                "BuildingStateManager->{0}: building {1} has the level {2}, above the table's top {3}; it "
                "plays as level {3} and keeps its level {2}",
                where, TypeNumber(state.Type_), state.Level, top));
            _keptLevels[state.Type_] = state.Level;
            state.Level = top;
        }
        _states[state.Type_] = state;
    }
    for (ProduceQueData queue : record.queues) {
        RepairQueue(queue, now, where);
        // Replaces the queue of that type whole; its slots are not merged with the ones held
        // before.
        QueControl.BuildQueDic[queue.Type] = queue;
    }
}

// Replaces everything held, so pointers handed out by the lookups are invalid afterwards.
// Buildings the record does not mention start again from their defaults through AddMissing.
// Nothing is saved here; that is left to the caller.
void BuildingStateManager::Apply(const BuildingRecordData& record) {
    _states.clear();
    _keptLevels.clear();
    QueControl.BuildQueDic.clear();
    Take(record, GameNow(), "ResumeDataByJson");
    AddMissing();
}

// The snapshot has the stored form with the kept levels in it, so a level 12 played as 10 comes
// back from RestoreRecord as the same pair.
BuildingRecordData BuildingStateManager::SnapshotRecord() const {
    return ToRecord();
}

void BuildingStateManager::RestoreRecord(const BuildingRecordData& record) {
    Apply(record);
}

// The live states and the stored record are two copies of the same data, joined by SaveData, so
// both take part in the action.
void BuildingStateManager::TakePartIn(PlayerAction& action) {
    action.TakePart(this);
    action.TakePart(studio::MirraRoot::TryGetInstance<BuildingRecordStateModel>());
}

void BuildingStateManager::SaveData() {
    // Counts the calls, including those that return below without storing anything.
    ++_saveCount;
    // Before Init the maps do not hold the stored record yet, and writing them out would replace
    // the player's progress.
    if (!_inited) {
        engine::Debug::Log("BuildingStateManager->SaveData: not initialised yet; nothing is stored");
        return;
    }
    auto model = studio::MirraRoot::TryGetInstance<BuildingRecordStateModel>();
    if (!model) {
        return;
    }
    // Set by a failed store and cleared by the next one that succeeds.
    _saveOwed = !model->Store(ToRecord());
    if (_saveOwed) {
        engine::Debug::LogError("BuildingStateManager->SaveData: the building states could not be stored; "
                                "the periodic check tries again");
    }
}

std::string BuildingStateManager::DataJson() {
    // Goes through ToRecord, so the text has the kept levels and not the lowered ones.
    return json::ToJson(ToRecord());
}

// Checks and repairs a copy of its own and leaves the manager's states alone. On refusal the
// reason goes to why, which may be null.
std::optional<BuildingRecordData>
BuildingStateManager::ReadCloudCopy(const std::string& text, const base::DateTime& now, std::string* why) {
    auto read = json::FromJson<BuildingRecordData>(text);
    std::string reason = read.ok() ? CheckRecord(read.value())
                                   : "it is not a building record (" + read.error().ToString() + ")";
    if (!reason.empty()) {
        if (why != nullptr) {
            *why = std::move(reason);
        }
        return std::nullopt;
    }
    // Reached only after a successful read, as a failed one always leaves a reason and returns
    // above.
    BuildingRecordData record = std::move(read.value());
    // Checking comes first and repairing second: a far timer is no ground for refusing a copy, it
    // is only made to end now.
    for (BuildingStateStruct& state : record.states) {
        RepairTimers(state, now, "ReadCloudCopy");
    }
    for (ProduceQueData& queue : record.queues) {
        RepairQueue(queue, now, "ReadCloudCopy");
    }
    return record;
}

bool BuildingStateManager::ResumeDataByJson(const std::string& text) {
    std::string why;
    // The decision falls before anything is changed, so a refused copy leaves the states as they
    // were.
    const std::optional<BuildingRecordData> record = ReadCloudCopy(text, GameNow(), &why);
    if (!record) {
        engine::Debug::LogError("BuildingStateManager->ResumeDataByJson: the copy is refused: " + why +
                                "; the building states are kept");
        return false;
    }
    // Taken before Apply so that the two texts can be compared; a copy equal to what is held
    // causes no write.
    const std::string before = DataJson();
    Apply(*record);
    if (DataJson() != before) {
        const fw::LooseCommit copy("a cloud copy replaces the building record whole; nothing is paid");
        SaveData();
    }
    return true;
}

// --- Lookups ---

BuildingStateStruct* BuildingStateManager::GetBuildingStateStruct(BuildingType type) {
    auto it = _states.find(type);
    return it == _states.end() ? nullptr : &it->second;
}

void BuildingStateManager::SetBuildingStateStruct(const BuildingStateStruct& state) {
    _states[state.Type_] = state;
    // The level given here is now the one to store. With 12 still kept, a state set to level 8
    // would be written back as 12.
    _keptLevels.erase(state.Type_);
}

// The pointers lead to the live entries and follow the same rule as those of
// GetBuildingStateStruct.
std::vector<BuildingStateStruct*> BuildingStateManager::AllBuildingState() {
    std::vector<BuildingStateStruct*> all;
    for (auto& [type, state] : _states) {
        all.push_back(&state);
    }
    return all;
}

ProduceQueData* BuildingStateManager::GetQueData(BuildingType type) {
    return QueControl.GetQueData(type);
}

} // namespace game

HF_REGISTER_COMPONENT(game::BuildingStateManager)

namespace game::building_state_detail {

// The highest level a building may play at, which Take uses to lower a stored one. Without a
// table, or when the table gives a negative number, 99 applies, so a stored level 12 is not
// lowered just because the table is absent.
int TopLevel(BuildingType type) {
    constexpr int kMaxLevelWithoutTable = 99;
    if (GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD()) {
        const int tableMax = upgrades->GetBulidingUpgradeMaxLevel(TypeNumber(type));
        // 0 is a valid top and is returned as such; only a negative number leads to the fallback.
        if (tableMax >= 0) {
            return tableMax;
        }
    }
    return kMaxLevelWithoutTable;
}

} // namespace game::building_state_detail
