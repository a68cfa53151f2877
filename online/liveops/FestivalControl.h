#pragma once
// FestivalControl: the live-operations component that follows the festival calendar. One component
// on the start module's object, bound as a value in the game context; the game reaches it through
// game::MirraRootData::FestivalControl(). It takes its calendar from the shipped festival settings
// (FestivalLocalEventData), reads the game clock (the record's clock, which carries the debug time
// offset; the wall clock without a record) once a second of game time and on ForceCheck, and puts
// every period's progress in place. A festival's progress is that of its main period; each change
// goes out once on FestivalSateChangeSignal (name, progress before, progress now), which the store,
// the wheels and the map's festival tiles follow. A festival that begins with a begin popup in its
// settings gets its tip popup queued once for the map under "SaveKey_{festival}". Owned by the
// engine.

#include "online/liveops/EachFestivalData.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalEventProgress.h"
#include "online/liveops/FestivalName.h"
#include "online/liveops/FestivalSignSaveData.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <string>
#include <vector>

namespace studio {
enum class MirraStoreID;
} // namespace studio

namespace online {

// One festival as the control follows it: its name, its progress before the last change and now,
// and its periods in calendar order.
struct FestivalData {
    std::string Name;
    FestivalEventProgress LastProgress = FestivalEventProgress::NotReady;
    FestivalEventProgress EventProgress = FestivalEventProgress::NotReady;
    FestivalName Festival = FestivalName::Normal;
    std::vector<EachFestivalData> Datas;
};

class FestivalControl : public engine::MonoBehaviour {
    HF_COMPONENT(FestivalControl, "online::FestivalControl")
public:
    // The record key of the players' sign-in records (JSON: festival name -> FestivalSignSaveData).
    static constexpr const char* kSignSaveKey = "FestivalSignSaveData";
    // Seconds of game time between two calendar checks.
    static constexpr float kCheckInterval = 1.0f;

    FestivalControl() = default;
    FestivalControl(const FestivalControl& other)
        : engine::MonoBehaviour(other), AllFestivalDatas(other.AllFestivalDatas),
          m_ConfigData(other.m_ConfigData), SignSaveData(other.SignSaveData) {}

    // The festivals in calendar order.
    std::vector<FestivalData> AllFestivalDatas;
    inject::Signal<std::string, FestivalEventProgress, FestivalEventProgress> FestivalSateChangeSignal;
    // The calendar in use (empty when the settings are missing or broken).
    FestivalConfigData m_ConfigData;
    // The player's sign-in records by festival name.
    std::map<std::string, FestivalSignSaveData> SignSaveData;

    void Start() override;
    void Update() override;

    // --- Calendar ---
    // Takes the calendar from the shipped settings, the sign-in records from the game record, and
    // restarts the periodic check. Festivals followed before keep the progress their listeners last
    // heard, so the next check reports only real changes.
    void InitData();
    // Uses the given calendar instead of the shipped one (debug tools and tests), as InitData does.
    void InitData(const FestivalConfigData& config);
    // As InitData; the next check comes one interval later.
    void ForceInitData();
    // Checks the calendar at once and restarts the periodic check.
    void ForceCheck();

    // --- Queries ---
    // The festival's periods, or null when it has none.
    std::vector<EachFestivalData>* GetFestivalData(FestivalName name);
    // The festival's main period: the first one, or among several the first not yet ended (the last
    // when all have); null when the festival has no period.
    EachFestivalData* GetFestivalMainData(FestivalName name);
    // A period of the festival runs (Begin).
    bool IsInFestival(FestivalName name);
    // False only for the Thanksgiving sale while the A/B store discount is not above 0.
    bool FestivalEnable(FestivalName name) const;
    // True for every festival below player level 2 (and without a record), for the wheel sales while
    // the spin wheel may not be shown, and for the backend-run store sales while the backend blocks
    // them.
    bool IsSaleDisable(FestivalName name);
    // The backend runs a sale on one of the gem packs.
    bool IsInBESale() const;
    // The festival's discount (a fraction) for the gem pack of that index (0 to 5), from the
    // default A/B group's discount table; 0 without data.
    float FestivalStoreDiscount(FestivalName name, int index) const;
    // For a gem pack: the discount of the first sale of FestivalSaleEventsNames that is enabled, not
    // disabled and running, else of Normal; 0 for another store id.
    float CurFestivalStoreDiscount(studio::MirraStoreID storeId);

    // --- Sign-in records ---
    // Adds the day key to the festival's record (once) and saves the game record.
    void AddSignDay(const std::string& festival, const std::string& timeKey);

    // The game clock the calendar is checked against.
    static base::DateTime GameNow();
    // The same moment as an instant (UTC): what the calendar compares its dates with.
    static base::DateTime GameUtcNow();

private:
    void CheckFestivals();
    void QueueBeginPopup(const FestivalData& festival);
    // Backend check wired with the backend control.
    bool BackendBlocksStoreSale() const;
    void LoadSignSaveData();
    void SaveSignSaveData();
    FestivalData* Find(FestivalName name);

    float sinceCheck = 0.0f;
    // The stored sign-in records did not read: they are kept until a sign-in replaces them.
    bool signStoredUnreadable = false;
};

} // namespace online
