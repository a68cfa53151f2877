#pragma once
// EachFestivalData: one period of a festival's calendar. The dates and sign-in days come from the
// festival settings; EventProgress is the control's, updated in place at every calendar check (it
// is not read from the settings). The festival control owns these; callers get pointers that stay
// valid until the control initialises its data again.

#include "online/liveops/DailySignAwardData.h"
#include "online/liveops/FestivalEventProgress.h"
#include "online/liveops/FestivalTimeData.h"
#include "runtime/json/JsonFields.h"

namespace online {

struct EachFestivalData {
    FestivalTimeData TimeData;
    FestivalAwardStruct AwardStruct;
    FestivalEventProgress EventProgress = FestivalEventProgress::NotReady;

    HF_JSON_FIELDS(EachFestivalData, TimeData, AwardStruct)
};

} // namespace online
