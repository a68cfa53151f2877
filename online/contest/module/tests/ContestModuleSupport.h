/*
 * Puts a scripted adapter in place of the game's own, so tests can drive the contest module
 * against a local server. ContestModuleFixture starts the server, sets a new FakeMPAdapter on
 * BaaSMPManager and signs in the player; the module then reaches the fake through the manager, and
 * the test reaches the same object through the fixture's adapter field. The fakes keep their state
 * in public members, which a test fills beforehand to choose an answer or reads afterwards to see
 * what the module did. WriteAs and ReadValue go to the server's storage directly, past the
 * adapter.
 */
#pragma once
// The contest module's tests: the local game server behind the client facade with a signed-in
// player, the module's manager holding a small scripted adapter (FakeMPAdapter), and helpers to
// seed other players' storage objects through their own sessions.

#include "online/client/NakamaStorageData.h"
#include "online/client/NakamaStorageId.h"
#include "online/client/tests/RpcServerSupport.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/contest/module/IBaaSMPAdapter.h"
#include "online/contest/module/VotingWorkPairResponse.h"
#include "runtime/engine/core/Object.h"
#include "runtime/gameserver/Client.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/json/Value.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace contesttest {

// A work record as the fake adapter reads it: {"work_id", "fileUrl"}, the owner from storage.
struct FakeWorkData : online::IVotingWorkData {
    std::string work_id;
    std::string fileUrl;
    std::string userId;
    std::string WorkId() const override { return work_id; }
    std::string UserId() const override { return userId; }
    std::string ImageUrl() const override { return fileUrl; }
    std::string ToString() const override { return "WorkId: " + work_id + ", UserId: " + userId + ", ImageUrl: " + fileUrl; }
};

// Keeps the text as it came in, so a test can compare it with what the server function sent.
struct FakeCompleteContest : online::ICompleteContestData {
    std::string dataJson;
};

// A profile record carrying the value it was read from.
struct FakeProfileRecord : online::IProfileMainData, online::IProfileWorkData, online::IProfileAwesomeData {
    // One object serves all three record interfaces, so a test casts to this type to see which
    // text was parsed.
    std::string value;
};

struct FakePlayerProfile : online::IPlayerProfileData {
    // Storage key to stored text, one entry for each object handed to ParseProfileData.
    std::map<std::string, std::string> valuesByKey;
};

class FakeContestAdapter : public online::IContestAdapter {
public:
    // Gives none for text that isn't JSON, for a missing "contests" member and for a list that
    // doesn't map to contest items. An empty list is a valid answer and differs from none.
    std::optional<std::vector<online::FashionContestItemData>> ParseContestList(const std::string& dataJson) override {
        auto parsed = json::Value::Parse(dataJson);
        if (!parsed.ok() || parsed.value().Find("contests") == nullptr) {
            return std::nullopt;
        }
        // The mapper takes text, so the member is written back to JSON before it is read as a
        // list.
        auto list = json::FromJson<std::vector<online::FashionContestItemData>>(parsed.value().Find("contests")->ToJson());
        if (!list.ok()) {
            return std::nullopt;
        }
        return list.value();
    }
    // Accepts any JSON object without looking at its fields; null is for everything else.
    std::shared_ptr<online::ICompleteContestData> ParseLastContestData(const std::string& dataJson) override {
        auto parsed = json::Value::Parse(dataJson);
        if (!parsed.ok() || !parsed.value().IsObject()) {
            return nullptr;
        }
        auto last = std::make_shared<FakeCompleteContest>();
        last->dataJson = dataJson;
        return last;
    }
    std::map<std::string, bool> GetContestPlayedStatus() override { return played; }
    // Merges into the marks: an id already known gets the new value, and ids not in the dictionary
    // stay as they are.
    void AddContestPlayedStatus(const std::map<std::string, bool>& dictionary) override {
        for (const auto& [id, mark] : dictionary) {
            played[id] = mark;
            learnt[id] = mark;
        }
    }

    std::map<std::string, bool> played;
    // Holds just the marks that came through AddContestPlayedStatus, so a test can tell them from
    // those it put into played itself.
    std::map<std::string, bool> learnt;
};

// Keeps requested, collected and received rewards as three separate sets of contest ids. None of
// them follows from another, so setting a reward as collected doesn't make HasRewardRequested
// true.
class FakeLeaderboardAdapter : public online::ILeaderboardAdapter {
public:
    std::vector<online::FashionContestItemData> FinishedContests() override { return finished; }
    void set_FinishedContests(std::vector<online::FashionContestItemData> contests) override { finished = std::move(contests); }
    bool ContainsContest(const std::string& id) override {
        for (const auto& c : finished) {
            if (c.id == id) {
                return true;
            }
        }
        return false;
    }
    bool HasRewardRequested(const std::string& id) override { return requested.count(id) > 0; }
    void SetRewardRequested(const std::string& id) override { requested.insert(id); }
    bool HasRewardCollected(const std::string& id) override { return collected.count(id) > 0; }
    void SetRewardCollected(const std::string& id) override { collected.insert(id); }
    bool HasRewardData(const std::string& id) override { return rewards.count(id) > 0; }
    // {"rewards":[{"contest_id":...}]}
    void AddRewardData(const std::string& jsonData) override {
        // Unreadable text or a missing "rewards" list leaves the known rewards as they were.
        auto parsed = json::Value::Parse(jsonData);
        if (!parsed.ok()) {
            return;
        }
        auto list = parsed.value().GetArray("rewards");
        if (!list.ok()) {
            return;
        }
        for (const json::Value& reward : *list.value()) {
            auto id = reward.GetString("contest_id");
            // An entry without a contest id is skipped and the rest are still taken. A second
            // reward for the same contest replaces the first.
            if (id.ok()) {
                rewards[id.value()] = reward.ToJson();
            }
        }
    }

    std::vector<online::FashionContestItemData> finished;
    std::set<std::string> requested;
    std::set<std::string> collected;
    std::map<std::string, std::string> rewards;
};

class FakeProfileAdapter : public online::IProfileAdapter {
public:
    // Every profile object lies in the one collection "user_profile" and belongs to the given
    // user; only the key differs.
    static online::NakamaStorageId Id(const std::string& key, const std::string& userID) {
        return online::NakamaStorageId("user_profile", key, userID);
    }
    // The ids read together for a whole profile. The wardrobe object isn't among them and has to
    // be asked for by its own id.
    std::vector<online::NakamaStorageId> GetProfileStorageIds(const std::string& userID) override {
        return {Id("profile_main", userID), Id("profile_work", userID), Id("profile_awesome", userID),
                Id("leaderboard_achievement_point", userID)};
    }
    online::NakamaStorageId GetMainStorageId(const std::string& userID) override { return Id("profile_main", userID); }
    online::NakamaStorageId GetWorkStorageId(const std::string& userID) override { return Id("profile_work", userID); }
    online::NakamaStorageId GetAwesomeStorageId(const std::string& userID) override { return Id("profile_awesome", userID); }
    online::NakamaStorageId GetWardrobeStorageId(const std::string& userID) override {
        return Id("profile_wardrobe", userID);
    }
    // One unreadable value raises for the whole profile, so there is no partly filled result.
    std::shared_ptr<online::IPlayerProfileData> ParseProfileData(const online::ServerStorageDatas& datas) override {
        auto profile = std::make_shared<FakePlayerProfile>();
        for (const auto& data : datas) {
            profile->valuesByKey[data->Key()] = Checked(data->Value());
        }
        return profile;
    }
    // The three parsers can share Record because FakeProfileRecord implements each of the
    // interfaces they return.
    std::shared_ptr<online::IProfileMainData> ParseMainData(const std::string& value) override { return Record(value); }
    std::shared_ptr<online::IProfileWorkData> ParseWorkData(const std::string& value) override { return Record(value); }
    std::shared_ptr<online::IProfileAwesomeData> ParseAwesomeData(const std::string& value) override {
        return Record(value);
    }

private:
    // A value that is not a JSON object raises, as the mapper does.
    static std::string Checked(const std::string& value) {
        auto parsed = json::Value::Parse(value);
        if (!parsed.ok() || !parsed.value().IsObject()) {
            throw std::runtime_error("unreadable profile value");
        }
        return value;
    }
    static std::shared_ptr<FakeProfileRecord> Record(const std::string& value) {
        auto record = std::make_shared<FakeProfileRecord>();
        // Raises before the record is handed out, so a record always holds a JSON object's text.
        record->value = Checked(value);
        return record;
    }
};

// Hands out the same three sub-adapters for its whole life, so whatever a test sets in contests,
// boards or profiles is what the module sees. The voting methods work on real VotingWorkPair
// objects and Nakama storage types, while history and textures stay in memory.
class FakeMPAdapter : public online::IBaaSMPAdapter {
public:
    // A server function meant to answer the module's calls has to be registered under this same
    // name, "t_" included.
    std::string GetRpcName(online::MPRpcId rpcId) override { return "t_" + online::MPRpcIdName(rpcId); }
    std::shared_ptr<online::IContestAdapter> ContestAdapter() override { return contests; }
    std::shared_ptr<online::ILeaderboardAdapter> LeaderboardAdapter() override { return boards; }
    std::shared_ptr<online::IProfileAdapter> ProfileAdapter() override { return profiles; }

    std::shared_ptr<online::IVotingWorkPair> ParseVotingWorkPair(const std::string& dataJson) override {
        // Reads with the module's own field mapping, so the JSON must have the shape of
        // VotingWorkPair. The null for unreadable text becomes NoEnoughWork in VotingUnit.
        auto pair = json::FromJson<online::VotingWorkPair>(dataJson);
        if (!pair.ok()) {
            return nullptr;
        }
        return std::make_shared<online::VotingWorkPair>(pair.value());
    }
    std::string GenerateVotingResultPayload(const std::shared_ptr<online::IVotingWorkPair>& workPair,
                                            const std::string& likedWorkId) override {
        json::Value payload;
        payload.MutableObject()["contest_id"] = workPair->Contest() ? workPair->Contest()->id : std::string();
        for (const auto& work : workPair->Works()) {
            // Sends the authors and not the works: for w1 by userA and w2 by userB with w1 liked,
            // the payload has "liked" as userA and "not_liked" as userB.
            payload.MutableObject()[work->WorkId() == likedWorkId ? "liked" : "not_liked"] = work->UserId();
        }
        return payload.ToJson();
    }
    std::shared_ptr<online::IVotingWorkData>
    ParseVotingWorkStorageData(const std::shared_ptr<online::IServerStorageData>& storageData) override {
        // Null makes VotingUnit leave the object out of its records.
        if (!storageData || storageData->Value().empty()) {
            return nullptr;
        }
        auto parsed = json::Value::Parse(storageData->Value());
        if (!parsed.ok()) {
            return nullptr;
        }
        auto data = std::make_shared<FakeWorkData>();
        // A missing or non-text field becomes empty text and doesn't fail the record, so a record
        // without "fileUrl" gets as far as the photo request.
        data->work_id = parsed.value().GetString("work_id").ok() ? parsed.value().GetString("work_id").value() : "";
        data->fileUrl = parsed.value().GetString("fileUrl").ok() ? parsed.value().GetString("fileUrl").value() : "";
        // The owner is taken from the storage object, not from the JSON, so the record's own text
        // can't name another author.
        data->userId = storageData->UserId();
        return data;
    }
    // One id for each work, in the order of the pair: collection "works", the work id as key and
    // the author as owner. Objects seeded with WriteAs must use the same collection and key to be
    // found.
    online::ServerStorageIds GenerateVotingWorkPairStorageIds(const std::shared_ptr<online::IVotingWorkPair>& workPair) override {
        online::ServerStorageIds ids;
        for (const auto& work : workPair->Works()) {
            ids.push_back(std::make_shared<online::NakamaStorageId>("works", work->WorkId(), work->UserId()));
        }
        return ids;
    }
    std::shared_ptr<online::IServerStorageData>
    GenerateVotingLikedWorkStorageData(const std::shared_ptr<online::IVotingWorkPair>& workPair,
                                       const std::string& likedWorkId) override {
        for (const auto& work : workPair->Works()) {
            if (work->WorkId() == likedWorkId) {
                // For the liked id w1 the key is "000001_w1" and the value {"workId":"w1"}. The
                // number is fixed, so liking the same work again writes to the same key.
                auto like = std::make_shared<online::NakamaStorageData>(
                    "likes", "000001_" + likedWorkId, R"({"workId":")" + likedWorkId + R"("})");
                // In Nakama, read permission 2 makes the object readable by everyone.
                like->set_PermissionRead(2);
                return like;
            }
        }
        // The liked id is in neither work. SubmitVotingLikedWorkData then answers false before it
        // touches the history or the storage.
        return nullptr;
    }
    async::Task<bool> OverwriteVotingLikedHistory(std::string workID, std::string likedID) override {
        // Recorded even when historyAnswer is false, so a test of the refusal can still see which
        // key was passed.
        history[workID] = likedID;
        return async::Task<bool>::FromResult(historyAnswer);
    }
    // Answers at once: a texture for the URLs in `images`, none for the others.
    void GetTexture(const std::string& url, TextureAction onSuccess, ErrorAction) override {
        // Each call for a known URL makes a new texture, which the receiver has to destroy.
        engine::Texture2D* texture = images.count(url) > 0 ? engine::Texture2D::Create(2, 2) : nullptr;
        // Runs before GetTexture returns, so callers must be ready for an answer inside the call.
        // The error action is never used; an unknown URL comes back as a null texture.
        onSuccess(engine::Ref<engine::Texture2D>(texture));
    }
    void SaveTexture(const std::string& url, const std::vector<std::uint8_t>& bytes) override { saved[url] = bytes; }

    std::shared_ptr<FakeContestAdapter> contests = std::make_shared<FakeContestAdapter>();
    std::shared_ptr<FakeLeaderboardAdapter> boards = std::make_shared<FakeLeaderboardAdapter>();
    std::shared_ptr<FakeProfileAdapter> profiles = std::make_shared<FakeProfileAdapter>();
    // The URLs that have a photo. Leaving one out is the way to make a download fail.
    std::set<std::string> images;
    std::map<std::string, std::string> history;
    // Set to false to make the history step refuse, which stops the like before its storage write.
    bool historyAnswer = true;
    std::map<std::string, std::vector<std::uint8_t>> saved;
};

// The answer envelope of the game's server functions.
inline std::string Envelope(const std::string& dataJson, int code = 0) {
    // Any code but 0 makes a refusal that leaves out "data" and ignores dataJson.
    if (code != 0) {
        return R"({"code":)" + std::to_string(code) + R"(,"message":"refused"})";
    }
    // dataJson is inserted as it is, so it must be valid JSON itself: Envelope("[]") gives
    // {"code":0,"message":"","data":[]}.
    return R"({"code":0,"message":"","data":)" + dataJson + "}";
}

// Derived fixtures that override SetUp or TearDown must call these too, SetUp first and TearDown
// last, since the server, adapter and player exist only in between.
class ContestModuleFixture : public rpctest::LocalServerFixture {
protected:
    void SetUp() override {
        // The server has to run before the sign-in below can reach it.
        rpctest::LocalServerFixture::SetUp();
        adapter = std::make_shared<FakeMPAdapter>();
        online::BaaSMPManager::Instance()->set_Adapter(adapter);
        player = SignInPreferred("contest-player-a-0001");
    }

    void TearDown() override {
        // The manager is a single object shared by all tests, so the fake is taken out here;
        // otherwise it would stay set after this test.
        online::BaaSMPManager::Instance()->set_Adapter(nullptr);
        rpctest::LocalServerFixture::TearDown();
    }

    online::BaaSMPManager& MP() { return *online::BaaSMPManager::Instance(); }
    // Needs the sign-in from SetUp, as it reads through player.
    std::string PlayerId() const { return player->UserId(); }

    // Writes an object as another player (their own session), readable by anyone.
    std::string WriteAs(const std::string& deviceId, const std::string& collection, const std::string& key,
                        const std::string& value) {
        std::shared_ptr<online::NakamaAuthInfo> other = SignIn(deviceId);
        auto object = std::make_shared<online::NakamaStorageData>(collection, key, value);
        object->set_PermissionRead(2);
        // The other player's session is passed explicitly, which makes them the owner of the
        // object; elsewhere null stands for the signed-in player.
        auto written = Await(Manager().WriteStorageWithoutBufferAsync(other, online::ServerStorageDatas {object}));
        // An expectation and not an assertion, because GoogleTest's ASSERT macros can't be used in
        // a function that returns a value.
        EXPECT_TRUE(written && written->Status() == online::ResultStatus::Completed);
        return other->UserId();
    }

    // The stored value of an object ("" when absent), read as the player.
    std::string ReadValue(const std::string& collection, const std::string& key, const std::string& userId = {}) {
        online::ServerStorageIds ids {std::make_shared<online::NakamaStorageId>(collection, key, userId)};
        auto read = Await(Manager().ReadStorageWithoutBufferAsync(nullptr, ids));
        // A failed read looks the same as an absent object, so an empty answer alone doesn't prove
        // that nothing was stored. The checks run from the outside in, each guarding the access
        // made by the next.
        if (!read || read->Status() != online::ResultStatus::Completed || !read->Datas() || read->Datas()->empty()) {
            return {};
        }
        return read->Datas()->front()->Value();
    }

    // Typed as the fake and not as the interface, so tests can reach its public members.
    std::shared_ptr<FakeMPAdapter> adapter;
    std::shared_ptr<online::NakamaAuthInfo> player;
};

} // namespace contesttest
