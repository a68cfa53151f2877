#pragma once
// NakamaAccountUpdateInfo: the record of an account profile update; it carries only the outcome.

#include "online/client/IServerAccountUpdateInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaAccountUpdateInfo : public NakamaResultInfo, public IServerAccountUpdateInfo {};

} // namespace online
