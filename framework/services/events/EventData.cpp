/*
 * Builds the log texts of the event records. The placeholders are numbered by argument position,
 * so adding or moving an argument means renumbering the text.
 */
#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/services/events/EventConfigData.h"
#include "framework/services/events/EventStateData.h"
#include "runtime/base/Format.h"

namespace fw {

// The prize is written through its own ToString, so the ItemId part holds the whole prize text,
// not just an id.
std::string EventPrizeData::ToString() const {
    return base::Format("[EventPrizeData: ItemId={0}, Value={1}]", prize.ToString(), value);
}

// Lists are joined by ArrayString, and the line break puts them on a second, indented line. The
// restrictions are not part of the text.
std::string EventConfigData::ToLogString() const {
    return base::Format("EventConfigData: Id: {0}, Name: {1}, Description: {2}, ObjectiveId: {3}, "
                        "StartTime: {4}, EndTime: {5}, \n\t\t\tLevels: {6}, AffinityItems: {7}, Rank Prizes: "
                        "{8}, Progression Prizes: {9}, Assets: {10}, Properties:{11}",
                        id, name, description, objectiveId, startTime.ToString(), endTime.ToString(),
                        ICollectionExtensions::ArrayString(levels),
                        ICollectionExtensions::ArrayString(affinityItems),
                        ICollectionExtensions::ArrayString(rankPrizes),
                        ICollectionExtensions::ArrayString(progressionPrizes),
                        ICollectionExtensions::ArrayString(assets), ICollectionExtensions::ArrayString(properties));
}

// The text is tagged EventSharedData, not with the type's name, which matters when searching logs.
std::string EventStateData::ToLogString() const {
    return base::Format("[EventSharedData: Id={0}, Score={1}, ProgressionIndex={2}, PlayerName={3}, "
                        "Bucket={4}, IsConcluded={5}",
                        id, score, progressionIndex, playerName, bucket, isConcluded ? "True" : "False");
}

} // namespace fw
