/*
 * Runs the server side of outfit contests as RPC handlers over the game store: entering, voting,
 * standings and rewards. Register wraps each handler in one lock and a code/message/data envelope,
 * so a handler returns just its data or throws to refuse. SetSchedule supplies the contests and
 * creates a leaderboard for each; an entry is a record there, with likes as score and the work id
 * in its metadata. VotingPair notes each pair it hands out in the voter's stored ledger, and Vote
 * accepts only a pair found there before it updates the board, performance records and like
 * totals.
 */
#include "testing/servers/gameserver/ContestFunctions.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "runtime/engine/core/Debug.h"
#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/LeaderboardWriteRules.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/RpcRegistry.h"
#include "testing/servers/gameserver/StorageWriteRules.h"

namespace gameserver::local {

namespace {

using nlohmann::json;

constexpr const char* kContestWorkCollection = "fashioncontest_outfit_data";
constexpr const char* kContestPerformanceCollection = "contest_work_performances";
constexpr const char* kContestProfileCollection = "user_profile";
// One object per voter, under this collection and key, holds the whole ledger; LoadLedger and
// SaveLedger must name the same place.
constexpr const char* kContestVotesCollection = "contest_votes";
constexpr const char* kContestVotesKey = "ledger";
constexpr const char* kContestAwesomeKey = "profile_awesome";
constexpr const char* kContestMainKey = "profile_main";
constexpr const char* kContestRewardCollection = "fashioncontest_reward_collect";
constexpr const char* kContestTopLikesMonth = "top_likes_month";
constexpr const char* kContestTopAchievements = "top_achievements";
constexpr const char* kContestTopCloset = "top_closet";
constexpr const char* kContestPointType = "fashionContestPoint";
constexpr std::size_t kContestMaxIds = 100;
// The length limits are compared with std::string::size, so they count bytes: a name in a
// multi-byte script reaches its limit with fewer characters.
constexpr std::size_t kContestMaxIdLength = 128;
constexpr std::size_t kContestMaxNameLength = 128;
constexpr std::size_t kContestMaxUrlLength = 512;
// Number of issued pairs a voter's ledger keeps; VotingPair drops the oldest beyond it, and a
// dropped pair can no longer be matched by a vote.
constexpr std::size_t kContestPairsKept = 64;

// A refusal the envelope carries: code and message, no data.
struct ContestRefusal {
    GrpcCode code;
    std::string message;
};

// The thrown type does not derive from std::exception, so it needs the catch clause of its own in
// Register. Being noreturn, it lets callers use an iterator or optional right after the check that
// refuses a bad one.
[[noreturn]] void ContestRefuse(GrpcCode code, std::string message) {
    throw ContestRefusal{code, std::move(message)};
}

// An empty payload reads as {}, so a call without arguments gets as far as the checks on single
// fields. Malformed text does not throw here: parse gives a discarded value, which is not an
// object and is refused.
json ContestPayloadObject(const std::string& payload) {
    json body = json::parse(payload.empty() ? std::string("{}") : payload, nullptr, false);
    if (!body.is_object()) {
        ContestRefuse(GrpcCode::InvalidArgument, "The payload must be a JSON object.");
    }
    return body;
}

std::string ContestString(const json& object, const char* name, std::size_t maxLength) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string()) {
        ContestRefuse(GrpcCode::InvalidArgument, fmt::format("\"{}\" must be a string.", name));
    }
    std::string value = it->get<std::string>();
    if (value.size() > maxLength) {
        ContestRefuse(GrpcCode::InvalidArgument, fmt::format("\"{}\" is too long.", name));
    }
    return value;
}

// Absent and null both give an empty string, but a value that is present with another type, or too
// long, is still refused by ContestString.
std::string ContestOptionalString(const json& object, const char* name, std::size_t maxLength) {
    return object.contains(name) && !object[name].is_null() ? ContestString(object, name, maxLength) : "";
}

// Keeps the order and any duplicates of the request, which Participation needs because its answers
// are matched to ids by position. One id that is not a string refuses the whole list.
std::vector<std::string> ContestIds(const std::string& payload) {
    json body = ContestPayloadObject(payload);
    auto it = body.find("contest_ids");
    if (it == body.end() || !it->is_array() || it->size() > kContestMaxIds) {
        ContestRefuse(GrpcCode::InvalidArgument,
                      fmt::format("\"contest_ids\" must be a list of at most {} ids.", kContestMaxIds));
    }
    std::vector<std::string> ids;
    for (const json& id : *it) {
        if (!id.is_string()) {
            ContestRefuse(GrpcCode::InvalidArgument, "Every contest id must be a string.");
        }
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

// A stored or sent JSON text read as an object; an empty object when it is not one.
json ContestObjectOf(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    return value.is_object() ? value : json::object();
}

// Returns an empty string when the metadata is unreadable or has no string "work_id"; callers
// treat that as an entry without a usable work.
std::string ContestWorkIdOf(const LeaderboardRecord& record) {
    json metadata = ContestObjectOf(record.metadata);
    auto it = metadata.find("work_id");
    return it != metadata.end() && it->is_string() ? it->get<std::string>() : "";
}

// Numbers the months in UTC so that two times can be compared across a year's end: December 2023
// is 123 * 12 + 11 = 1487 and January 2024 is 124 * 12 + 0 = 1488. Comparing tm_mon alone would
// confuse the same month of different years.
int64_t ContestMonthOf(int64_t ms) {
    std::time_t seconds = std::time_t(ms / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return int64_t(parts.tm_year) * 12 + parts.tm_mon;
}

// Gives nothing for a board that GameLeaderboards does not list; UpdateBoardRules then falls back
// to an operator of its own.
std::optional<LeaderboardOperator> ContestBoardOperator(const std::string& id) {
    for (const LeaderboardDefinition& board : GameLeaderboards()) {
        if (board.id == id) {
            return board.op;
        }
    }
    return std::nullopt;
}

} // namespace

// Registers the handlers, creates the game's own boards and marks what only the server may write.
// Members are initialised in the order the class declares them, so options_ has to be declared
// ahead of random_, which takes its seed from it.
ContestFunctions::ContestFunctions(GameServerStore& store, LeaderboardWriteRules& rules,
                                   StorageWriteRules& storageRules, RpcRegistry& rpc,
                                   std::function<int64_t()> clock, ContestFunctionsOptions options)
    : store_(store), rules_(rules), clock_(std::move(clock)), options_(std::move(options)),
      random_(options_.pairSeed) {
    Register(rpc, "_mp_get_opened_contests", &ContestFunctions::OpenContests);
    Register(rpc, "_mp_get_time_to_next_contest", &ContestFunctions::TimeToNext);
    Register(rpc, "_mp_has_participated_contests", &ContestFunctions::Participation);
    Register(rpc, "_mp_get_last_contest", &ContestFunctions::LastContest);
    Register(rpc, "_mp_get_finished_contests", &ContestFunctions::FinishedContests);
    Register(rpc, "_mp_get_my_contests_rewards", &ContestFunctions::Rewards);
    Register(rpc, "_mp_submit_work", &ContestFunctions::Submit);
    Register(rpc, "_mp_get_voting_work_pair", &ContestFunctions::VotingPair);
    Register(rpc, "_mp_vote", &ContestFunctions::Vote);
    // The server code of the game's own boards: create them when the deployment has not.
    for (const LeaderboardDefinition& board : GameLeaderboards()) {
        store_.CreateLeaderboard(board.id, board.order, board.op);
    }
    rules_.ServerOnly(kContestTopLikesMonth);
    // The schedule has not been set yet at this point; SetSchedule calls this again once the
    // contests are known.
    UpdateBoardRules();
    storageRules.ServerOnly(kContestPerformanceCollection);
    storageRules.ServerOnly(kContestVotesCollection);
    // Names a single key, because the same collection also holds profile_main, which is not marked
    // here.
    storageRules.ServerOnly(kContestProfileCollection, kContestAwesomeKey);
}

// The registered function keeps this, so the object must outlive every call made through the
// registry. The full name is captured as well, for the log lines.
void ContestFunctions::Register(RpcRegistry& rpc, const std::string& suffix, Handler handler) {
    const std::string name = RpcName(suffix);
    rpc.Register(name, [this, handler, name](const RpcContext& context, const std::string& payload) {
        // Held for the whole handler, so calls run one at a time. The handlers rely on it: they
        // read a ledger or a counter, change it and write it back, and two interleaved calls could
        // lose one of the changes. It also covers schedule_ and random_.
        std::lock_guard lock(mutex_);
        json answer;
        try {
            answer = {{"code", 0}, {"message", ""}, {"data", (this->*handler)(context, payload)}};
        } catch (const ContestRefusal& refusal) {
            engine::Debug::Log(fmt::format("Contest server: {} refused: {}", name, refusal.message));
            // A refusal is still a normal answer text, with the gRPC code as a number and without
            // "data"; the caller tells success by code 0.
            answer = {{"code", int(refusal.code)}, {"message", refusal.message}};
        } catch (const nlohmann::json::exception& error) {
            // Reached when a handler meets JSON of an unexpected type, for example a stored ledger
            // whose "voted" is a string, since value() throws on a type mismatch.
            engine::Debug::Log(
                fmt::format("Contest server: {} refused unreadable data: {}", name, error.what()));
            answer = {{"code", int(GrpcCode::InvalidArgument)}, {"message", "Unreadable data."}};
        } catch (const ApiError& error) {
            engine::Debug::Log(fmt::format("Contest server: {} failed: {}", name, error.what()));
            answer = {{"code", int(error.code())}, {"message", error.what()}};
        }
        return answer.dump();
    });
}

void ContestFunctions::SetSchedule(std::vector<ContestDefinition> contests) {
    std::lock_guard lock(mutex_);
    schedule_.Set(std::move(contests)); // refuses a bad list before any board is made
    // Each contest gets a board ranked by likes, highest first, that adds up its writes. Vote
    // depends on that to add one like at a time.
    for (const ContestDefinition& c : schedule_.All()) {
        store_.CreateLeaderboard(c.BoardId(), SortOrder::Descending, LeaderboardOperator::Increment);
        rules_.ServerOnly(c.BoardId());
    }
    // Has to follow Set, because the bound on the achievements board comes from the new schedule's
    // MaxPoints.
    UpdateBoardRules();
}

void ContestFunctions::UpdateBoardRules() {
    rules_.Bound(kContestTopAchievements, 0, schedule_.MaxPoints(),
                 ContestBoardOperator(kContestTopAchievements).value_or(LeaderboardOperator::Increment));
    rules_.Bound(kContestTopCloset, 0, options_.maxClosetScore,
                 ContestBoardOperator(kContestTopCloset).value_or(LeaderboardOperator::Best));
}

// Collects the whole board in the store's order, asking for 100 records at a time until the cursor
// comes back empty. LastContest takes the first record as the winner, so this order matters.
std::vector<LeaderboardRecord> ContestFunctions::Entries(const ContestDefinition& contest) {
    std::vector<LeaderboardRecord> entries;
    std::string cursor;
    do {
        LeaderboardList page = store_.ListRecords(contest.BoardId(), {}, 100, cursor);
        entries.insert(entries.end(), page.records.begin(), page.records.end());
        cursor = page.nextCursor;
    } while (!cursor.empty());
    return entries;
}

// Asks the board for this one owner and reads ownerRecords, not the ranked page; an empty result
// means the player has not entered.
std::optional<LeaderboardRecord> ContestFunctions::EntryOf(const ContestDefinition& contest,
                                                           const std::string& userId) {
    LeaderboardList own = store_.ListRecords(contest.BoardId(), {userId}, std::nullopt, "");
    if (own.ownerRecords.empty()) {
        return std::nullopt;
    }
    return own.ownerRecords.front();
}

// Copies each entry's rank and likes into its owner's storage, under the work id. It goes through
// the whole contest because one new entry or like can move the ranks of other players too. Call it
// after the board has been written, or it stores the old standing.
void ContestFunctions::WritePerformances(const ContestDefinition& contest) {
    for (const LeaderboardRecord& entry : Entries(contest)) {
        std::string workId = ContestWorkIdOf(entry);
        if (workId.empty()) {
            continue;
        }
        json value = {{"rank", entry.rank}, {"likes", entry.score}};
        store_.WriteObjects(entry.ownerId, {{kContestPerformanceCollection, workId, value.dump(), "", 2, 0}},
                            true);
    }
}

// Adds to the player's running totals by reading, adding and writing back. Submit passes (1, 0)
// and Vote passes (0, 1), so totals of 3 contests and 10 likes become 3 and 11 after a vote. A
// missing object or a count that is not an integer starts from 0.
void ContestFunctions::AddToAwesome(const std::string& userId, int contests, int likes) {
    auto stored =
        store_.ReadObjects(userId, {{kContestProfileCollection, kContestAwesomeKey, userId, ""}}, true);
    json value = stored.empty() ? json::object() : ContestObjectOf(stored.front().value);
    auto count = [&](const char* name) {
        auto it = value.find(name);
        return it != value.end() && it->is_number_integer() ? it->get<int64_t>() : int64_t(0);
    };
    json updated = {{"total_contests", count("total_contests") + contests},
                    {"total_likes", count("total_likes") + likes}};
    store_.WriteObjects(userId, {{kContestProfileCollection, kContestAwesomeKey, updated.dump(), "", 2, 0}},
                        true);
}

// Keeps a like count that starts again each UTC month. A record with 7 likes last updated on 31
// January is written as 1 by a like on 1 February, and as 2 by the next one.
void ContestFunctions::AddMonthlyLike(const std::string& userId) {
    LeaderboardList own = store_.ListRecords(kContestTopLikesMonth, {userId}, std::nullopt, "");
    const int64_t now = clock_();
    int64_t likes = 1;
    if (!own.ownerRecords.empty() &&
        ContestMonthOf(own.ownerRecords.front().updateTimeMs) == ContestMonthOf(now)) {
        likes = own.ownerRecords.front().score + 1;
    }
    // Set, because likes already holds the full new total; Increment would add it to the old
    // score.
    store_.WriteRecord(kContestTopLikesMonth, userId, store_.GetAccount(userId).username, likes, 0, "",
                       LeaderboardOperator::Set);
}

json ContestFunctions::OpenContests(const RpcContext&, const std::string&) {
    json list = json::array();
    for (const ContestDefinition& c : schedule_.Open(clock_())) {
        list.push_back(c.ToJson());
    }
    return {{"list", list}};
}

json ContestFunctions::TimeToNext(const RpcContext&, const std::string&) {
    return {{"timeToNextContest", schedule_.SecondsToNext(clock_())}};
}

json ContestFunctions::Participation(const RpcContext& context, const std::string& payload) {
    json results = json::array();
    for (const std::string& id : ContestIds(payload)) {
        auto contest = schedule_.Find(id);
        // An unknown contest id yields false instead of being left out, so results stay aligned
        // with the ids sent.
        results.push_back(contest && EntryOf(*contest, context.userId).has_value());
    }
    return {{"results", results}};
}

// Answers an empty object when the schedule has no last contest, and leaves out "winner" when
// nobody entered. The winner is the first entry on the board, whatever its likes.
json ContestFunctions::LastContest(const RpcContext&, const std::string&) {
    auto last = schedule_.Last(clock_());
    if (!last) {
        return json::object();
    }
    json data = {{"last_contest", last->ToJson()}};
    std::vector<LeaderboardRecord> entries = Entries(*last);
    if (!entries.empty()) {
        const LeaderboardRecord& winner = entries.front();
        data["winner"] = {{"user_id", winner.ownerId}, {"metadata", ContestObjectOf(winner.metadata)}};
        auto main = store_.ReadObjects(
            winner.ownerId, {{kContestProfileCollection, kContestMainKey, winner.ownerId, ""}}, true);
        if (!main.empty()) {
            json profile = json::parse(main.front().value, nullptr, false);
            if (profile.is_object()) {
                // Present only when the winner has a stored profile that parses as an object, so
                // readers must cope without it.
                data["profileMain"] = profile;
            }
        }
    }
    return data;
}

json ContestFunctions::FinishedContests(const RpcContext&, const std::string&) {
    json list = json::array();
    for (const ContestDefinition& c : schedule_.Finished(clock_())) {
        list.push_back(c.ToJson());
    }
    return {{"list", list}};
}

// Lists what the player can still collect. Contests that are unknown, unfinished, not entered or
// already collected are left out, so the answer can be shorter than the request. It reads the
// collected mark but does not set it, so asking again gives the same list.
json ContestFunctions::Rewards(const RpcContext& context, const std::string& payload) {
    const int64_t now = clock_();
    json list = json::array();
    for (const std::string& id : ContestIds(payload)) {
        auto contest = schedule_.Find(id);
        if (!contest || !contest->IsFinished(now)) {
            continue;
        }
        auto entry = EntryOf(*contest, context.userId);
        if (!entry) {
            continue;
        }
        auto mark =
            store_.ReadObjects(context.userId, {{kContestRewardCollection, id, context.userId, ""}}, true);
        if (!mark.empty()) {
            json value = ContestObjectOf(mark.front().value);
            // Only the JSON boolean true counts as collected; 1 or "true" does not.
            if (value.value("data", json()) == json(true)) {
                continue; // collected already
            }
        }
        json rewards = json::array();
        // A rank that earns no points still gets its contest listed, with its performance and an
        // empty "rewards" array.
        if (int points = contest->PointsForRank(entry->rank); points > 0) {
            rewards.push_back({{"type", kContestPointType}, {"amount", points}});
        }
        list.push_back(
            {{"contest_id", id},
             {"performance",
              {{"work_id", ContestWorkIdOf(*entry)}, {"likes", entry->score}, {"rank", entry->rank}}},
             {"rewards", rewards}});
    }
    return {{"list", list}};
}

// Enters a stored work in an open contest, one entry per player. All checks come before the first
// write, so a refused submission changes nothing. The work object must already be in the player's
// storage and name the same contest.
json ContestFunctions::Submit(const RpcContext& context, const std::string& payload) {
    json body = ContestPayloadObject(payload);
    const std::string contestId = ContestString(body, "contest_id", kContestMaxIdLength);
    const std::string workId = ContestString(body, "work_id", kContestMaxIdLength);
    if (workId.empty()) {
        ContestRefuse(GrpcCode::InvalidArgument, "\"work_id\" is empty.");
    }
    // The entry's card: an object, or the text of one.
    auto metaIt = body.find("metadata");
    json sent = metaIt == body.end()  ? json()
                : metaIt->is_string() ? json::parse(metaIt->get<std::string>(), nullptr, false)
                                      : *metaIt;
    // Also catches a missing "metadata", which became null above, and text that did not parse.
    if (!sent.is_object()) {
        ContestRefuse(GrpcCode::InvalidArgument, "\"metadata\" must be a JSON object.");
    }
    auto contest = schedule_.Find(contestId);
    if (!contest) {
        ContestRefuse(GrpcCode::NotFound, "No such contest.");
    }
    if (!contest->IsOpen(clock_())) {
        ContestRefuse(GrpcCode::FailedPrecondition, "The contest is not open.");
    }
    auto work =
        store_.ReadObjects(context.userId, {{kContestWorkCollection, workId, context.userId, ""}}, true);
    if (work.empty()) {
        ContestRefuse(GrpcCode::FailedPrecondition, "The work record of this entry is not stored.");
    }
    json workValue = ContestObjectOf(work.front().value);
    if (workValue.value("contest_id", json()) != json(contestId)) {
        ContestRefuse(GrpcCode::InvalidArgument, "The work record belongs to another contest.");
    }
    if (auto entry = EntryOf(*contest, context.userId)) {
        // The repeat gets the current rank and returns before the writes below, so the contest is
        // not counted twice in the player's totals and the likes are not reset to 0. A different
        // work id is refused.
        if (ContestWorkIdOf(*entry) == workId) { // a repeat of a submission whose answer was lost
            return {{"contest_id", contestId}, {"work_id", workId}, {"rank", entry->rank}};
        }
        ContestRefuse(GrpcCode::AlreadyExists, "You have entered this contest already.");
    }
    // Built field by field, so anything else the client sent is not stored. Each text is limited
    // by its own length.
    json metadata = {
        {"work_id", workId},
        {"work_url", ContestOptionalString(sent, "work_url", kContestMaxUrlLength)},
        {"avatar_url", ContestOptionalString(sent, "avatar_url", kContestMaxUrlLength)},
        {"display_name", ContestOptionalString(sent, "display_name", kContestMaxNameLength)},
        {"level", sent.value("level", json(0)).is_number_integer() ? sent.value("level", 0) : 0}};
    // The board record comes first, so that WritePerformances finds the new entry and the rank
    // read back below includes it. An entry starts with 0 likes.
    store_.WriteRecord(contest->BoardId(), context.userId, store_.GetAccount(context.userId).username, 0, 0,
                       metadata.dump(), LeaderboardOperator::Set);
    AddToAwesome(context.userId, 1, 0);
    WritePerformances(*contest);
    auto entry = EntryOf(*contest, context.userId);
    return {{"contest_id", contestId}, {"work_id", workId}, {"rank", entry ? entry->rank : 0}};
}

// Rebuilds the voter's ledger from storage. No object, or one that does not parse as a JSON
// object, gives an empty ledger, as for a first-time voter. A field of the wrong type inside it
// can throw instead, which Register answers as unreadable data.
ContestFunctions::VoterLedger ContestFunctions::LoadLedger(const std::string& voterId) {
    VoterLedger ledger;
    const std::vector<StorageObject> found =
        store_.ReadObjects(voterId, {{kContestVotesCollection, kContestVotesKey, voterId, ""}}, true);
    if (found.empty()) {
        return ledger;
    }
    const json stored = json::parse(found.front().value, nullptr, false);
    if (!stored.is_object()) {
        return ledger;
    }
    for (const json& pair : stored.value("issued", json::array())) {
        IssuedPair issued;
        issued.contestId = pair.value("contest_id", "");
        issued.voted = pair.value("voted", false);
        const json works = pair.value("works", json::array());
        // Reads at most two works, the size of a pair; a missing one keeps its default value.
        for (std::size_t i = 0; i < 2 && i < works.size(); ++i) {
            issued.works[i] = {works[i].value("work_id", ""), works[i].value("user_id", "")};
        }
        ledger.issued.push_back(std::move(issued));
    }
    for (const json& work : stored.value("voted_works", json::array())) {
        if (work.is_string()) {
            ledger.votedWorks.insert(work.get<std::string>());
        }
    }
    for (const json& pair : stored.value("voted_pairs", json::array())) {
        if (pair.is_string()) {
            ledger.votedPairs.insert(pair.get<std::string>());
        }
    }
    return ledger;
}

// Replaces the whole stored ledger, so pass one that came from LoadLedger; a partly filled one
// would erase earlier votes. Field names must match those LoadLedger reads.
void ContestFunctions::SaveLedger(const std::string& voterId, const VoterLedger& ledger) {
    json issued = json::array();
    for (const IssuedPair& pair : ledger.issued) {
        json works = json::array();
        for (const IssuedWork& work : pair.works) {
            works.push_back({{"work_id", work.workId}, {"user_id", work.userId}});
        }
        issued.push_back({{"contest_id", pair.contestId}, {"voted", pair.voted}, {"works", works}});
    }
    const json value = {
        {"issued", issued}, {"voted_works", ledger.votedWorks}, {"voted_pairs", ledger.votedPairs}};
    store_.WriteObjects(voterId, {{kContestVotesCollection, kContestVotesKey, value.dump(), "", 0, 0}}, true);
}

// Picks two works for the player to compare and remembers them as issued. With no contest to offer
// it returns an empty "workPairs", without a "contest", and saves nothing.
json ContestFunctions::VotingPair(const RpcContext& context, const std::string&) {
    struct Candidate {
        ContestDefinition contest;
        std::vector<LeaderboardRecord> works;
    };
    std::vector<Candidate> candidates;
    VoterLedger ledger = LoadLedger(context.userId);
    const std::set<std::string>& voted = ledger.votedWorks;
    for (const ContestDefinition& contest : schedule_.Open(clock_())) {
        Candidate candidate{contest, {}};
        for (const LeaderboardRecord& entry : Entries(contest)) {
            std::string workId = ContestWorkIdOf(entry);
            // Leaves out the player's own work, entries without a work id and works already voted
            // on, so the supply shrinks as the player votes.
            if (entry.ownerId != context.userId && !workId.empty() && !voted.count(workId)) {
                candidate.works.push_back(entry);
            }
        }
        // A pair needs two different entries, so a contest with one work left for this player is
        // passed over.
        if (candidate.works.size() >= 2) {
            candidates.push_back(std::move(candidate));
        }
    }
    if (candidates.empty()) {
        return {{"workPairs", json::array()}};
    }
    // Each contest is equally likely whatever its size: one with 2 works left is drawn as often as
    // one with 50. The shuffle then makes its first two works the pair.
    Candidate& chosen =
        candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random_)];
    std::shuffle(chosen.works.begin(), chosen.works.end(), random_);
    IssuedPair pair{chosen.contest.id, {}, false};
    json works = json::array();
    for (int i = 0; i < 2; ++i) {
        const LeaderboardRecord& entry = chosen.works[std::size_t(i)];
        pair.works[i] = {ContestWorkIdOf(entry), entry.ownerId};
        works.push_back(
            {{"work_id", pair.works[i].workId}, {"user_id", entry.ownerId}, {"likes", entry.score}});
    }
    std::vector<IssuedPair>& pairs = ledger.issued;
    pairs.push_back(std::move(pair));
    // With 64 pairs kept, the 65th pushes out the oldest at the front. votedPairs is a separate
    // set, so votes on dropped pairs stay known.
    if (pairs.size() > kContestPairsKept) {
        pairs.erase(pairs.begin());
    }
    // Saved before the pair is returned, since Vote looks it up in the stored ledger.
    SaveLedger(context.userId, ledger);
    return {{"contest", chosen.contest.ToJson()}, {"workPairs", works}};
}

// Gives one key for a pair whichever way round its works come: w9 and w2 in contest c1 give
// ["c1","w2","w9"], and so do w2 and w9.
std::string ContestFunctions::VotedPairKey(const std::string& contestId, const std::string& workA,
                                           const std::string& workB) {
    const bool ordered = workA < workB;
    // JSON keeps the parts apart whatever characters the ids hold.
    return json::array({contestId, ordered ? workA : workB, ordered ? workB : workA}).dump();
}

// Counts one like for a player from a pair issued to this voter. The client names players, and the
// work ids are taken from the ledger. The checks run from the payload to the contest, the pair and
// the liked entry, and nothing is written until all have passed.
json ContestFunctions::Vote(const RpcContext& context, const std::string& payload) {
    json body = ContestPayloadObject(payload);
    const std::string contestId = ContestString(body, "contest_id", kContestMaxIdLength);
    auto side = [&](const char* name) {
        auto it = body.find(name);
        if (it == body.end() || !it->is_object()) {
            ContestRefuse(GrpcCode::InvalidArgument, fmt::format("\"{}\" must name a player.", name));
        }
        return ContestString(*it, "user_id", kContestMaxIdLength);
    };
    const std::string liked = side("liked");
    const std::string notLiked = side("not_liked");
    if (liked.empty() || notLiked.empty() || liked == notLiked) {
        ContestRefuse(GrpcCode::InvalidArgument, "A vote names the two players of its pair.");
    }
    auto contest = schedule_.Find(contestId);
    if (!contest) {
        ContestRefuse(GrpcCode::NotFound, "No such contest.");
    }
    if (!contest->IsOpen(clock_())) {
        ContestRefuse(GrpcCode::FailedPrecondition, "The contest is not open.");
    }
    VoterLedger ledger = LoadLedger(context.userId);
    std::vector<IssuedPair>& pairs = ledger.issued;
    bool anyOfContest = false;
    IssuedPair* match = nullptr;
    // Goes from the newest pair to the oldest, since the same two players may appear in several.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        if (it->contestId != contestId) {
            continue;
        }
        anyOfContest = true;
        const std::string& a = it->works[0].userId;
        const std::string& b = it->works[1].userId;
        if ((a == liked && b == notLiked) || (a == notLiked && b == liked)) {
            // The newest match wins unless it has been voted on and an older one has not. With an
            // unvoted older copy and a voted newer one, the newer is found first and the older
            // then replaces it.
            if (!match || (match->voted && !it->voted)) {
                // Points into ledger.issued, so setting voted through it changes the ledger that
                // is saved. The vector must not grow or shrink while the pointer is in use.
                match = &*it;
            }
        }
    }
    if (!anyOfContest) {
        ContestRefuse(GrpcCode::PermissionDenied, "No pair of this contest was issued to you.");
    }
    if (!match) {
        ContestRefuse(GrpcCode::InvalidArgument, "The vote names players outside the pairs issued to you.");
    }
    // The same two works may have been issued more than once (a client fetching ahead): the
    // voter's vote on them counts once, whichever copy it names.
    const std::string pairKey = VotedPairKey(contestId, match->works[0].workId, match->works[1].workId);
    std::set<std::string>& votedPairs = ledger.votedPairs;
    // The flag covers this copy of the pair and the key covers any other copy of the same works.
    if (match->voted || votedPairs.count(pairKey)) {
        ContestRefuse(GrpcCode::AlreadyExists, "This pair has been voted on already.");
    }
    const IssuedWork& likedWork = match->works[0].userId == liked ? match->works[0] : match->works[1];
    auto entry = EntryOf(*contest, liked);
    // The liked player's current entry must still be the work the voter was shown, or the like
    // would go to a different work.
    if (!entry || ContestWorkIdOf(*entry) != likedWork.workId) {
        ContestRefuse(GrpcCode::FailedPrecondition, "The liked work is no longer in the contest.");
    }
    match->voted = true;
    votedPairs.insert(pairKey);
    // Both works are marked, liked or not, so VotingPair will not offer either of them to this
    // voter again.
    ledger.votedWorks.insert(match->works[0].workId);
    ledger.votedWorks.insert(match->works[1].workId);
    // The vote is recorded before it counts: a server stopped in between loses a like, never counts one
    // twice.
    SaveLedger(context.userId, ledger);
    // Adds 1 to the stored score; the returned record holds the new total, which becomes "likes"
    // in the answer.
    LeaderboardRecord record = store_.WriteRecord(contest->BoardId(), liked, entry->username, 1, 0, "",
                                                  LeaderboardOperator::Increment);
    // Runs after the like is on the board, so the stored ranks and likes include it. The two
    // totals that follow belong to the liked player, not the voter.
    WritePerformances(*contest);
    AddToAwesome(liked, 0, 1);
    AddMonthlyLike(liked);
    return {{"work_id", likedWork.workId}, {"likes", record.score}};
}

} // namespace gameserver::local
