/*
 * Takes the tester keys out of the start-up campaign's answer and passes them to the debug tools.
 * OnResponseReceived leads to ParseData, while RequestStartup is the separate entry that starts
 * the request on BERequestRunner.
 */
#include "online/liveops/BERequestPreparationData.h"

#include "analytics/MirraFlurry.h"
#include "studio/core/debug/BECheatData.h"
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/BERequestRunner.h"
#include "runtime/json/JsonMapper.h"

#include <string>

namespace online {

void BERequestPreparationData::OnResponseReceived(const json::Tree& parameters) {
    // The base class handles the answer first, because ParseData reads it back through
    // ResponseParameters() and not from the argument.
    analytics::BaseCampaign::OnResponseReceived(parameters);
    ParseData();
}

void BERequestPreparationData::ParseData() {
    const json::Tree& parameters = ResponseParameters();
    auto it = parameters.find("beCheatData");
    std::string text;
    if (it != parameters.end()) {
        if (it->is_string()) {
            text = it->get<std::string>();
        } else if (it->is_object()) {
            // An object is turned back into text so that both forms share the one FromJson call
            // below. Other types leave text empty and are reported as missing.
            text = json::Dump(*it);
        }
    }
    if (text.empty()) {
        analytics::MirraFlurry::LogEventDeltaDNA("beTrack", {{"beTrackInfo", std::string("no beCheatData")}});
        return;
    }
    auto keys = json::FromJson<studio::BECheatData>(text);
    if (!keys.ok()) {
        // The error names the path, never the text, which holds the keys.
        BELogger::LogError("beCheatData unreadable");
        return;
    }
    studio::DebugToolHooks::SetCheatData(keys.value());
    BELogger::Log("beCheatData received");
}

void BERequestPreparationData::RequestStartup() {
    if (!studio::BEDebugData::IsEnabled()) {
        return;
    }
    if (BERequestRunner* runner = BERequestRunner::Instance()) {
        runner->StartCoroutine(runner->RunStartupRequest(), "BEStartupRequest");
    }
}

} // namespace online
