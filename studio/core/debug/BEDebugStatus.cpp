/*
 * Holds the backend's start-up progress in one shared object and prints it for testers, one "name
 * = value" line per field. The fields are read at the moment of the call.
 */
#include "studio/core/debug/BEDebugStatus.h"

#include "runtime/base/Format.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

BEDebugStatus& BEDebugStatus::Instance() {
    return studio::detail::World<BEDebugStatus>();
}

std::string BEDebugStatus::GetLog() const {
    auto line = [](const char* name, const std::string& value) {
        return base::Format("{0} = {1}", name, value) + "\n";
    };
    // Gives flags as words, so a set NoAds prints as "NoAds = True".
    auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
    return line("EventJsonDownloadState", EventJsonDownloadState) +
           line("CampaignInitialized", flag(CampaignInitialized)) +
           line("RequestJsonComplete", flag(RequestJsonComplete)) +
           line("RequestDDNAComplete", flag(RequestDDNAComplete)) + line("NoAds", flag(NoAds)) +
           line("time", time);
}

} // namespace studio
