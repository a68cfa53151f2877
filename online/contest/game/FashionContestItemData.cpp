#include "online/contest/game/FashionContestItemData.h"

#include "game/dress/FashionContestModule.h"
#include "runtime/engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace online {

base::DateTime FashionContestItemData::EndTime() const {
    base::DateTime end;
    if (end_time.empty() || !base::DateTime::TryParse(end_time, end)) {
        if (!end_time.empty()) {
            engine::Debug::LogError("FashionContestItemData->EndTime: contest " + id + " has an unreadable end date (" +
                                    std::to_string(end_time.size()) + " chars)");
        }
        return base::DateTime::MinValue;
    }
    return end.ToLocalTime();
}

bool FashionContestItemData::IsActive() const { return ContestNow() < EndTime(); }

FashionContestType FashionContestItemData::ContestType() const {
    return ReadContestType(metadata) == "premium" ? FashionContestType::Premium : FashionContestType::Normal;
}

base::DateTime FashionContestItemData::ContestNow() {
    if (game::FashionContestModule* module = game::FashionContestModule::Instance()) {
        return module->Now();
    }
    return base::DateTime::Now();
}

std::string FashionContestItemData::ReadContestType(const std::string& metadataText) {
    if (metadataText.empty()) {
        return {};
    }
    const nlohmann::json tree = nlohmann::json::parse(metadataText, nullptr, false);
    if (!tree.is_object()) {
        engine::Debug::LogError("FashionContestItemData->ContestType: the contest metadata (" +
                                std::to_string(metadataText.size()) + " chars) is not a JSON object");
        return {};
    }
    const auto it = tree.find("contest_type");
    return it != tree.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace online
