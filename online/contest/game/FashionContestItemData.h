#pragma once
// FashionContestItemData: one fashion contest as the contest server lists it. `metadata` and
// `reward_rules` are JSON texts from the server; a text that cannot be read counts as empty (logged
// once per reader). The end time is a UTC date text ("yyyy-MM-ddTHH:mm:ssZ"); the contest clock is
// FashionContestModule.Now. A plain value.

#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>

namespace online {

enum class FashionContestType { Normal = 0, Premium = 1 };

struct FashionContestItemData {
    std::string id;
    std::string name;
    std::string subtitle;
    std::string image_url;
    std::string poster_image_url;
    std::string leaderboard_id;
    std::string reward_rules;
    std::string metadata;
    std::string end_time;

    HF_JSON_FIELDS(FashionContestItemData, id, name, subtitle, image_url, poster_image_url, leaderboard_id,
                   reward_rules, metadata, end_time)

    // The end date in local time; DateTime::MinValue for a missing or unreadable date (an ended contest).
    base::DateTime EndTime() const;
    // The contest clock is before the end time.
    bool IsActive() const;
    // Premium when the metadata's "contest_type" is "premium".
    FashionContestType ContestType() const;

    // The contest clock: FashionContestModule.Now, or the device clock without a module.
    static base::DateTime ContestNow();
    // "contest_type" of a metadata text; empty (logged) for a text that is not a JSON object.
    static std::string ReadContestType(const std::string& metadataText);
};

} // namespace online
