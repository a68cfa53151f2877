/*
 * Maps a player id to the storage ids of that player's profile objects and turns the stored values
 * back into typed records. The ids share one collection and differ by key, and ReadProfileData
 * uses that same key to choose the reader for each object, so the two halves must agree. The
 * virtual Parse methods forward to the static Read methods, which do the work and keep the
 * concrete record types. JSON records go through one template helper, while the leaderboard score
 * is read as a single number.
 */
#include "online/contest/game/MPProfileAdapter.h"

#include "online/client/BaaSManager.h"
#include "online/contest/game/BaaSMPKey.h"
#include "online/contest/module/NakamaValue.h"
#include "runtime/json/JsonMapper.h"

namespace online {

namespace {

// Turns a parse error into a null pointer plus a log line, so callers need only a null test. The
// operation text names the Parse method in the log, even when the static Read method was called
// directly.
template <class Record>
std::shared_ptr<Record> MPProfileAdapterRead(const std::string& value, const char* operation) {
    json::JsonResult<Record> read = json::FromJson<Record>(value);
    if (!read.ok()) {
        BaaSManager::Instance()->Logger().LogError(std::string("MPProfileAdapter->") + operation +
                                                   ": unreadable value: " + read.error().ToString());
        return nullptr;
    }
    return std::make_shared<Record>(std::move(read.value()));
}

} // namespace

NakamaStorageId MPProfileAdapter::GetMainStorageId(const std::string& userID) {
    return NakamaStorageId(BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserProfile_Main, userID);
}

NakamaStorageId MPProfileAdapter::GetWorkStorageId(const std::string& userID) {
    return NakamaStorageId(BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserProfile_Work, userID);
}

NakamaStorageId MPProfileAdapter::GetAwesomeStorageId(const std::string& userID) {
    return NakamaStorageId(BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserProfile_Awesome, userID);
}

NakamaStorageId MPProfileAdapter::GetWardrobeStorageId(const std::string& userID) {
    return NakamaStorageId(BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserProfile_Wardrobe, userID);
}

// Its key is named for the leaderboard, yet the object lies in the user profile collection with
// the others, so one read can fetch the whole set.
NakamaStorageId MPProfileAdapter::GetAchievementStorageId(const std::string& userID) {
    return NakamaStorageId(BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserLeaderboard_AchievementPoint,
                           userID);
}

// ReadProfileData matches by key, so the order here doesn't affect parsing. An id added to this
// set also needs a branch there, or its object is ignored.
std::vector<NakamaStorageId> MPProfileAdapter::GetProfileStorageIds(const std::string& userID) {
    return {GetMainStorageId(userID), GetWorkStorageId(userID), GetAwesomeStorageId(userID),
            GetAchievementStorageId(userID)};
}

std::shared_ptr<IPlayerProfileData> MPProfileAdapter::ParseProfileData(const ServerStorageDatas& datas) {
    return ReadProfileData(datas);
}

std::shared_ptr<IProfileMainData> MPProfileAdapter::ParseMainData(const std::string& value) {
    return ReadMainData(value);
}

std::shared_ptr<IProfileWorkData> MPProfileAdapter::ParseWorkData(const std::string& value) {
    return ReadWorkData(value);
}

std::shared_ptr<IProfileAwesomeData> MPProfileAdapter::ParseAwesomeData(const std::string& value) {
    return ReadAwesomeData(value);
}

// Unlike the other Parse methods, this one doesn't return null, because ReadLeaderboardData builds
// a record for whatever number it gets.
std::shared_ptr<IProfileLeaderboardData> MPProfileAdapter::ParseLeaderboardData(const std::string& value) {
    return ReadLeaderboardData(value);
}

// Expects the objects of a single player: only keys are compared, so a second readable main record
// would replace the first.
std::shared_ptr<MPPlayerProfileData> MPProfileAdapter::ReadProfileData(const ServerStorageDatas& datas) {
    auto profile = std::make_shared<MPPlayerProfileData>();
    // These two start present with zeros, while mainData and workData stay empty unless a readable
    // object arrives, so a caller can tell a missing main record from a real one.
    profile->awesomeData = GameProfileAwesomeData{};
    profile->leaderBoardData = GameProfileLeaderBoardData{};
    for (const std::shared_ptr<IServerStorageData>& data : datas) {
        if (!data || data->Key().empty()) {
            continue;
        }
        const std::string& key = data->Key();
        if (key == BaaSMPKey::Key_UserProfile_Main) {
            // Assigned only after a successful read, so an unreadable value leaves the field as it
            // was instead of clearing it.
            if (auto main = ReadMainData(data->Value())) {
                profile->mainData = *main;
            }
        } else if (key == BaaSMPKey::Key_UserProfile_Work) {
            if (auto work = ReadWorkData(data->Value())) {
                profile->workData = *work;
            }
        } else if (key == BaaSMPKey::Key_UserProfile_Awesome) {
            if (auto awesome = ReadAwesomeData(data->Value())) {
                profile->awesomeData = *awesome;
            }
        } else if (key == BaaSMPKey::Key_UserLeaderboard_AchievementPoint) {
            // Dereferenced without a test because ReadLeaderboardData doesn't return null.
            profile->leaderBoardData = *ReadLeaderboardData(data->Value());
        }
    }
    return profile;
}

std::shared_ptr<GameProfileMainData> MPProfileAdapter::ReadMainData(const std::string& value) {
    return MPProfileAdapterRead<GameProfileMainData>(value, "ParseMainData");
}

std::shared_ptr<GameProfileWorkData> MPProfileAdapter::ReadWorkData(const std::string& value) {
    return MPProfileAdapterRead<GameProfileWorkData>(value, "ParseWorkData");
}

std::shared_ptr<GameProfileAwesomeData> MPProfileAdapter::ReadAwesomeData(const std::string& value) {
    return MPProfileAdapterRead<GameProfileAwesomeData>(value, "ParseAwesomeData");
}

// The score isn't stored as a GameProfileLeaderBoardData object, so the JSON helper isn't used: a
// value of {"data": 37} gives result_point 37.
std::shared_ptr<GameProfileLeaderBoardData> MPProfileAdapter::ReadLeaderboardData(const std::string& value) {
    return std::make_shared<GameProfileLeaderBoardData>(NakamaValue::GetInt(value));
}

} // namespace online
