#pragma once
// FashionContestItemData: one fashion contest as the contest server sends it (the contest lists and
// the voting pair). Its JSON members are its public text fields. The start and end are date and time
// texts (a text that names no zone counts as UTC), worked out to local time on first use; the
// metadata is a JSON text whose "contest_type" names the type, read on the first successful use. A
// text that cannot be read counts as empty (logged). The contest clock is FashionContestModule.Now.
// A plain value.

#include "online/contest/module/IContestItemData.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>

namespace online {

enum class FashionContestType { Normal = 0, Premium = 1 };

class FashionContestItemData : public IContestItemData {
public:
    struct MetaData {
        std::string contest_type;

        HF_JSON_FIELDS(MetaData, contest_type)
    };

    std::string id;
    std::string name;
    std::string subtitle;
    std::string start_date;
    std::string end_date;
    std::string image_url;
    std::string poster_image_url;
    std::string leaderboard_id;
    std::string reward_rules;
    std::string metadata;

    HF_JSON_FIELDS(FashionContestItemData, id, name, subtitle, start_date, end_date, image_url, poster_image_url,
                   leaderboard_id, reward_rules, metadata)

    std::string Id() const override { return id; }
    std::string Name() const override { return name; }
    std::string ImageUrl() const override { return image_url; }
    // The contest clock is strictly before the end time.
    bool IsActive() const override;
    bool IsPremium() const override { return ContestType() == FashionContestType::Premium; }

    // Works out the local start and end once (DateTime::MinValue for a missing or unreadable date,
    // so a contest without a readable end counts as ended).
    void InitDataTime() const;
    base::DateTime StartTime() const;
    base::DateTime EndTime() const;
    // Premium when the metadata's "contest_type" is exactly "premium".
    FashionContestType ContestType() const;

    // The contest clock: FashionContestModule.Now, or the device clock without a module.
    static base::DateTime ContestNow();
    // "contest_type" of a metadata text; empty (logged) for a text that is not a JSON object.
    static std::string ReadContestType(const std::string& metadataText);

private:
    // The texts the cached values were worked out from; a changed text is read again.
    mutable bool m_TimeInit = false;
    mutable std::string m_TimeTexts;
    mutable std::string m_MetaDataText;
    mutable base::DateTime m_LocalStartTime;
    mutable base::DateTime m_LocalEndTime;
    mutable std::optional<MetaData> m_MetaData;
};

} // namespace online
