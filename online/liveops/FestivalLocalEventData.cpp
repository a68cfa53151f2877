/*
 * Each load replaces the calendar held, even with none when it fails.
 */
#include "online/liveops/FestivalLocalEventData.h"

namespace online {

void FestivalLocalEventData::Init() {
    Reload();
}

void FestivalLocalEventData::Reload() {
    configData = FestivalConfigData::Load();
}

} // namespace online
