#pragma once
// BaaSMPResultInfo: the base of the contest module's result records: the outcome and, for a
// failure, its text.

#include "online/client/IResultInfo.h"

#include <string>

namespace online {

struct BaaSMPResultInfo {
    ResultStatus Status = ResultStatus::Completed;
    std::string Message;
};

} // namespace online
