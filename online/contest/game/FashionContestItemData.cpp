/*
 * Turns a contest's text fields into local times and a contest type, and tells whether the contest
 * is still running. Results are worked out when asked for and cached beside the text they came
 * from, so changing a public field makes the next call read it again. The caches are mutable
 * members changed from const methods, so even reading an item writes to it.
 */
#include "online/contest/game/FashionContestItemData.h"

#include "online/contest/game/IFashionContestModule.h"
#include "runtime/engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

base::DateTime FashionContestItemDataLocal(const std::string& id, const std::string& text, const char* what) {
    base::DateTime read;
    if (text.empty() || !base::DateTime::TryParse(text, read)) {
        // A missing date is accepted silently; only a text that fails to parse is logged, by its
        // length and not its content.
        if (!text.empty()) {
            engine::Debug::LogError("FashionContestItemData->InitDataTime: contest " + id + " has an unreadable " +
                                    what + " date (" + std::to_string(text.size()) + " chars)");
        }
        return base::DateTime::MinValue;
    }
    return read.ToLocalTime();
}

} // namespace

void FashionContestItemData::InitDataTime() const {
    // The separator keeps the two dates apart in the key: without it "1" and "23" would match "12"
    // and "3".
    const std::string texts = start_date + "|" + end_date;
    if (m_TimeInit && m_TimeTexts == texts) {
        return;
    }
    m_TimeTexts = texts;
    m_LocalStartTime = FashionContestItemDataLocal(id, start_date, "start");
    m_LocalEndTime = FashionContestItemDataLocal(id, end_date, "end");
    m_TimeInit = true;
}

base::DateTime FashionContestItemData::StartTime() const {
    InitDataTime();
    return m_LocalStartTime;
}

base::DateTime FashionContestItemData::EndTime() const {
    InitDataTime();
    return m_LocalEndTime;
}

// The start is not looked at, so a contest that has yet to begin counts as active too. A missing
// end is MinValue, which the clock is not before.
bool FashionContestItemData::IsActive() const { return ContestNow() < EndTime(); }

FashionContestType FashionContestItemData::ContestType() const {
    if (metadata.empty()) {
        return FashionContestType::Normal;
    }
    if (!m_MetaData || m_MetaDataText != metadata) {
        // Cleared before parsing so that a bad text cannot leave the former type behind. As the
        // cache then stays empty, each further call parses and logs that text again.
        m_MetaData.reset();
        // With exceptions turned off, a syntax error gives a discarded value, which fails the
        // object test below just like an array or a number.
        const nlohmann::json tree = nlohmann::json::parse(metadata, nullptr, false);
        if (!tree.is_object()) {
            engine::Debug::LogError("FashionContestItemData->ContestType: the contest metadata (" +
                                    std::to_string(metadata.size()) + " chars) is not a JSON object");
            return FashionContestType::Normal;
        }
        const auto it = tree.find("contest_type");
        // A missing or non-text contest_type is cached as an empty text, so it counts as Normal
        // without being parsed again.
        m_MetaData = MetaData{it != tree.end() && it->is_string() ? it->get<std::string>() : std::string()};
        m_MetaDataText = metadata;
    }
    return m_MetaData->contest_type == "premium" ? FashionContestType::Premium : FashionContestType::Normal;
}

base::DateTime FashionContestItemData::ContestNow() {
    if (IFashionContestModule* module = IFashionContestModule::Running()) {
        return module->Now();
    }
    return base::DateTime::Now();
}

// Does the same reading as ContestType for a text that belongs to no item; nothing is cached, so
// each call parses.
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
