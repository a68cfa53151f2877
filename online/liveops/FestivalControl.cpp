/*
 * Follows the festival calendar and answers what the store and tiles ask about it: which festival
 * runs, whether its sale is allowed and which discount applies. InitData must run before a check,
 * because CheckFestivals walks the list it builds, writes progress into the periods and announces
 * the differences. The queries read that stored progress rather than the clock, so they are as
 * fresh as the last check. Sign-in days live in a map beside the calendar and are written back to
 * the game record whenever one is added.
 */
#include "online/liveops/FestivalControl.h"

#include "studio/core/debug/BEDebugData.h"
#include "online/liveops/GameBEControl.h"
#include "online/liveops/GameBEStoreData.h"
#include "studio/core/store/MirraStoreID.h"

#include "game/core/ABTestControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComPopupData.h"
#include "online/liveops/FestivalCommonConfig.h"
#include "online/liveops/FestivalDiscountGLDData.h"
#include "online/liveops/FestivalLocalEventData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/store/MirraStoreID.h"

#include <algorithm>
#include <utility>

HF_REGISTER_COMPONENT(online::FestivalControl)

namespace online {

namespace {

// The game record of the running context; none (without a warning) in tools and tests without one.
std::shared_ptr<game::GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
}

// The saved value of a begin popup's save key once the popup has shown.
constexpr int kPopupShown = 2;
// Level 1 is refused and level 2 is the first one allowed.
constexpr int kMinSaleLevel = 2;

bool IsWheelSale(FestivalName name) {
    return name == FestivalName::SpinDoubleReward || name == FestivalName::GoldWedgeSale ||
           name == FestivalName::LowPriceWheel;
}

} // namespace

void FestivalControl::Start() {
    InitData();
    CheckFestivals();
}

void FestivalControl::Update() {
    sinceCheck += engine::Time::deltaTime();
    if (sinceCheck >= kCheckInterval) {
        sinceCheck = 0.0f;
        CheckFestivals();
    }
}

// --- Calendar ---

void FestivalControl::InitData() {
    FestivalLocalEventData* local = FestivalLocalEventData::GetInstance();
    // Reloading first makes ConfigData reflect the current settings; if there are none, an empty
    // calendar is used and no festival is followed.
    local->Reload();
    InitData(local->ConfigData() ? *local->ConfigData() : FestivalConfigData{});
}

void FestivalControl::InitData(const FestivalConfigData& config) {
    // Progress is remembered by festival name across the rebuild. A festival already announced as
    // Begin keeps that value, so the next check finds no difference and stays silent; starting
    // from NotReady would announce it again.
    std::map<FestivalName, std::pair<FestivalEventProgress, FestivalEventProgress>> heard;
    for (const FestivalData& festival : AllFestivalDatas) {
        heard[festival.Festival] = {festival.LastProgress, festival.EventProgress};
    }
    m_ConfigData = config;
    // Ends the life of every period that GetFestivalData or GetFestivalMainData has handed out, so
    // pointers from before this call must not be used afterwards.
    AllFestivalDatas.clear();
    for (const FestivalConfigItem& item : m_ConfigData.festivals) {
        FestivalData festival;
        festival.Name = FestivalNameText(item.Name);
        festival.Festival = item.Name;
        // The fresh periods carry the progress the configuration gives them, NotReady when read
        // from JSON, until the next check. IsInFestival can thus answer false in between, although
        // the festival's own progress was carried over.
        festival.Datas = item.Datas;
        if (const auto it = heard.find(item.Name); it != heard.end()) {
            festival.LastProgress = it->second.first;
            festival.EventProgress = it->second.second;
        }
        AllFestivalDatas.push_back(std::move(festival));
    }
    LoadSignSaveData();
    sinceCheck = 0.0f;
}

void FestivalControl::ForceInitData() {
    // No check follows here; call ForceCheck afterwards when the periods must be current at once.
    InitData();
}

void FestivalControl::ForceCheck() {
    CheckFestivals();
    sinceCheck = 0.0f;
}

void FestivalControl::CheckFestivals() {
    // An instant: a local wall time is ambiguous in the hour the clocks go back.
    const base::DateTime now = GameUtcNow();
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < AllFestivalDatas.size(); ++i) {
        FestivalData& festival = AllFestivalDatas[i];
        for (EachFestivalData& period : festival.Datas) {
            period.EventProgress = period.TimeData.ProgressAt(now);
        }
        // Must come after the loop above, since the main period is chosen by the progress just
        // written. When the first of two periods ends before the second starts, the second becomes
        // main and the festival goes from Begin to NotReady, not to End.
        const EachFestivalData* main = GetFestivalMainData(festival.Festival);
        const FestivalEventProgress progress = main ? main->EventProgress : FestivalEventProgress::NotReady;
        // Compares with the last announced state, so a clock jump across several stages is
        // reported as one change.
        if (progress != festival.EventProgress) {
            festival.LastProgress = festival.EventProgress;
            festival.EventProgress = progress;
            changed.push_back(i);
        }
    }
    // Listeners run after every festival is in place, over copies: one may re-initialise the data.
    std::vector<FestivalData> announced;
    for (std::size_t i : changed) {
        announced.push_back(AllFestivalDatas[i]);
    }
    // Popups are queued before the first dispatch, while the configuration is still the one this
    // check used; a listener might replace it.
    for (const FestivalData& festival : announced) {
        if (festival.EventProgress == FestivalEventProgress::Begin) {
            QueueBeginPopup(festival);
        }
    }
    for (const FestivalData& festival : announced) {
        FestivalSateChangeSignal.Dispatch(festival.Name, festival.LastProgress, festival.EventProgress);
    }
}

void FestivalControl::QueueBeginPopup(const FestivalData& festival) {
    const FestivalConfigItem* item = m_ConfigData.Find(festival.Festival);
    if (item == nullptr || !item->beginPopup || !FestivalEnable(festival.Festival) ||
        IsSaleDisable(festival.Festival)) {
        return;
    }
    auto global = studio::MirraRoot::TryGetInstance<game::GameGlobalData>();
    auto record = Record();
    if (!global || !record) {
        return;
    }
    const std::string saveKey = global->GetSaveKey(festival.Name);
    // Skips a popup that was already shown or is still waiting in the queue. The key is made from
    // the festival name, so all periods of a festival share it.
    if (record->GetInt(saveKey) == kPopupShown || global->prepareShowPopups.get(saveKey) != nullptr) {
        return;
    }
    const game::ComPopupData popup(saveKey, m_ConfigData.GetTipPopupName(festival.Festival), saveKey, 1);
    global->AddPopupToDic(&popup, false);
}

// --- Queries ---

FestivalData* FestivalControl::Find(FestivalName name) {
    for (FestivalData& festival : AllFestivalDatas) {
        if (festival.Festival == name) {
            return &festival;
        }
    }
    return nullptr;
}

std::vector<EachFestivalData>* FestivalControl::GetFestivalData(FestivalName name) {
    FestivalData* festival = Find(name);
    // An unknown festival and one without periods both give null, so a non-null result has at
    // least one element; GetFestivalMainData relies on this when it calls back().
    return festival == nullptr || festival->Datas.empty() ? nullptr : &festival->Datas;
}

EachFestivalData* FestivalControl::GetFestivalMainData(FestivalName name) {
    std::vector<EachFestivalData>* periods = GetFestivalData(name);
    if (periods == nullptr) {
        return nullptr;
    }
    // Takes the list order as it stands, without sorting by date. With progress End, Begin,
    // NotReady the second period is chosen.
    for (EachFestivalData& period : *periods) {
        if (period.EventProgress != FestivalEventProgress::End) {
            return &period;
        }
    }
    return &periods->back();
}

bool FestivalControl::IsInFestival(FestivalName name) {
    const std::vector<EachFestivalData>* periods = GetFestivalData(name);
    // Looks at every period rather than the main one, so a running period counts even if an
    // earlier entry has not started.
    return periods != nullptr &&
           std::any_of(periods->begin(), periods->end(), [](const EachFestivalData& period) {
               return period.EventProgress == FestivalEventProgress::Begin;
           });
}

bool FestivalControl::FestivalEnable(FestivalName name) const {
    if (name != FestivalName::ThanksgivingSale) {
        return true;
    }
    game::ABTestControl* abTest = game::ABTestControl::Instance();
    // Without an A/B control the Thanksgiving sale is off, as it is with a discount of exactly 0.
    return abTest != nullptr && abTest->GetStoreDiscount().first > 0.0f;
}

bool FestivalControl::IsSaleDisable(FestivalName name) {
    auto record = Record();
    // The record test comes first because the level and wheel tests use the record.
    if (!record || record->level() < kMinSaleLevel) {
        return true;
    }
    if (IsWheelSale(name) && !record->IsCanShowSpinWheel()) {
        return true;
    }
    if ((name == FestivalName::StoreSale || name == FestivalName::StoreSale2) && BackendBlocksStoreSale()) {
        return true;
    }
    return false;
}

bool FestivalControl::IsInBESale() const {
    const GameBEControl* backend = GameBEControl::Instance();
    if (backend == nullptr || !backend->m_StoreData) {
        return false;
    }
    // Walks the enum values from GemsPack1 to GemsPack6 inclusive, so the gem packs must keep
    // consecutive numbers; one pack on sale is enough.
    for (int id = static_cast<int>(studio::MirraStoreID::GemsPack1);
         id <= static_cast<int>(studio::MirraStoreID::GemsPack6); ++id) {
        if (backend->m_StoreData->GetSaleItemData(id) != nullptr) {
            return true;
        }
    }
    return false;
}

bool FestivalControl::BackendBlocksStoreSale() const {
    // With the backend switched off nothing is blocked. Switched on, it blocks until it is ready,
    // and after that while it sells a gem pack itself.
    return studio::BEDebugData::IsEnabled() && (!GameBEControl::BEReady() || IsInBESale());
}

float FestivalControl::FestivalStoreDiscount(FestivalName name, int index) const {
    return FestivalDiscountGLDData::GetInstance()->GetDiscount(name, index,
                                                               FestivalDiscountGLDData::kDefaultGroup);
}

float FestivalControl::CurFestivalStoreDiscount(studio::MirraStoreID storeId) {
    // The packs are indexed from GemsPack1, which gives 0. Ids before it turn negative and ids
    // past the table reach kPackCount or more, and both answer 0.
    const int index = static_cast<int>(storeId) - static_cast<int>(studio::MirraStoreID::GemsPack1);
    if (index < 0 || index >= FestivalDiscountGLDData::kPackCount) {
        return 0.0f;
    }
    // List order decides between sales that run together: ThanksgivingSale comes before StoreSale,
    // so its discount is returned even if it is the smaller one. Discounts are not added up.
    for (FestivalName name : FestivalCommonConfig::FestivalSaleEventsNames) {
        if (FestivalEnable(name) && IsInFestival(name) && !IsSaleDisable(name)) {
            return FestivalStoreDiscount(name, index);
        }
    }
    return FestivalStoreDiscount(FestivalName::Normal, index);
}

base::DateTime FestivalControl::GameNow() {
    if (auto record = Record()) {
        return record->nowTime();
    }
    return base::DateTime::Now();
}

base::DateTime FestivalControl::GameUtcNow() {
    if (auto record = Record()) {
        return record->utcNowTime();
    }
    return base::DateTime::UtcNow();
}

// --- Sign-in records ---

void FestivalControl::LoadSignSaveData() {
    // Cleared before anything can return early, so a missing record or key leaves no days from an
    // earlier load.
    SignSaveData.clear();
    signStoredUnreadable = false;
    auto record = Record();
    if (!record || !record->HasKey(kSignSaveKey)) {
        return;
    }
    auto read = json::FromJson<std::map<std::string, FestivalSignSaveData>>(record->GetString(kSignSaveKey));
    if (!read.ok()) {
        engine::Debug::LogError(std::string("FestivalControl: the stored sign-in records do not read (") +
                                read.error().ToString() + "); kept as they are");
        // Loading leaves the stored text untouched; the flag lets the next save log that it is
        // being replaced.
        signStoredUnreadable = true;
        return;
    }
    SignSaveData = std::move(read.value());
}

void FestivalControl::AddSignDay(const std::string& festival, const std::string& timeKey) {
    std::vector<std::string>& days = SignSaveData[festival].SignDay;
    // A day already signed returns before saving, so repeated calls neither duplicate the key nor
    // write the record.
    if (std::find(days.begin(), days.end(), timeKey) != days.end()) {
        return;
    }
    days.push_back(timeKey);
    SaveSignSaveData();
}

void FestivalControl::SaveSignSaveData() {
    auto record = Record();
    // Without a record the new day stays in memory only, and the next InitData drops it.
    if (!record) {
        return;
    }
    if (signStoredUnreadable) {
        engine::Debug::LogWarning("FestivalControl: replacing the unreadable stored sign-in records");
        signStoredUnreadable = false;
    }
    // Writes the whole map under one key, then saves the record; the value has to be set first to
    // be part of that save.
    record->SetData(kSignSaveKey, json::ToJson(SignSaveData));
    record->SaveState();
}

} // namespace online
