// The voting unit against the local game server: a pair with its work records and photos (or why
// not), and a vote: the like record stored before the vote function, and what a failure leaves.

#include "online/contest/module/VotingUnit.h"
#include "online/contest/module/tests/ContestModuleSupport.h"

#include <gtest/gtest.h>

namespace {

using online::VotingSubmitVoteResult;
using online::VotingWorkPairRequestResult;

// Two players own one work each and a third one, signed in last, votes. The two registered
// functions answer from the fields at the end of the class, so a test scripts the server by
// setting pairAnswer or refuseVote and finds what was sent in votes.
class VotingUnitTest : public contesttest::ContestModuleFixture {
protected:
    void SetUp() override {
        contesttest::ContestModuleFixture::SetUp();
        ownerB = WriteAs("contest-player-b-0001", "works", "wb", R"({"work_id":"wb","fileUrl":"img/wb.jpg"})");
        ownerC = WriteAs("contest-player-c-0001", "works", "wc", R"({"work_id":"wc","fileUrl":"img/wc.jpg"})");
        SignInPreferred("contest-player-a-0001");
        // The field is read when the call comes in, not at registration, so a test can change it
        // between calls. An empty pairAnswer gives an envelope with code 14 and no payload.
        server->RegisterRpc("t_GetVotingWorkPair", [this](const auto&, const std::string&) {
            return pairAnswer.empty() ? contesttest::Envelope("", 14) : contesttest::Envelope(pairAnswer);
        });
        server->RegisterRpc("t_SubmitVotingResult", [this](const auto&, const std::string& payload) {
            // The payload is kept before the answer is chosen, so a refused vote is counted too.
            votes.push_back(payload);
            return contesttest::Envelope("{}", refuseVote ? 9 : 0);
        });
    }

    // Builds the server's answer as JSON. The argument second changes only the second work's id,
    // not its owner, so "gone" names a work without a stored record.
    std::string Pair(const std::string& endTime, const std::string& second = "wc", bool twoWorks = true) const {
        std::string works = R"([{"work_id":"wb","user_id":")" + ownerB + R"(","likes":3})";
        if (twoWorks) {
            works += R"(,{"work_id":")" + second + R"(","user_id":")" + ownerC + R"(","likes":1})";
        }
        return R"({"contest":{"id":"c1","end_time":")" + endTime + R"("},"workPairs":)" + works + "]}";
    }

    std::string ownerB;
    std::string ownerC;
    std::string pairAnswer;
    std::vector<std::string> votes;
    bool refuseVote = false;
};

TEST_F(VotingUnitTest, APairComesWithItsRecordsAndPhotosOrTheReasonWhyNot) {
    // withPair marks how far the request got: a failed call, too few works or an ended contest
    // leave no pair, while a missing record or photo is found after the pair was read and keeps
    // it. The unreadable answer is a plain JSON string and counts as too few works.
    const struct {
        const char* name;
        std::string answer;
        std::set<std::string> images;
        VotingWorkPairRequestResult result;
        bool withPair;
    } cases[] = {
        {"complete", Pair("2099-01-01T00:00:00Z"), {"img/wb.jpg", "img/wc.jpg"}, VotingWorkPairRequestResult::Success, true},
        {"call failed", "", {}, VotingWorkPairRequestResult::RequestDataFailed, false},
        {"one work", Pair("2099-01-01T00:00:00Z", "wc", false), {}, VotingWorkPairRequestResult::NoEnoughWork, false},
        {"unreadable", R"("pair")", {}, VotingWorkPairRequestResult::NoEnoughWork, false},
        {"contest ended", Pair("2001-01-01T00:00:00Z"), {}, VotingWorkPairRequestResult::TimeOut, false},
        {"record missing", Pair("2099-01-01T00:00:00Z", "gone"), {}, VotingWorkPairRequestResult::RequestDataFailed, true},
        {"photo missing", Pair("2099-01-01T00:00:00Z"), {"img/wb.jpg"}, VotingWorkPairRequestResult::DownloadImageFailed,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pairAnswer = c.answer;
        adapter->images = c.images;
        std::shared_ptr<online::VotingWorkPairResponse> response = Await(MP().RequestWorkPairDataAsync());
        ASSERT_TRUE(response);
        EXPECT_EQ(response->Result, c.result);
        EXPECT_EQ(response->WorkPair != nullptr, c.withPair);
        if (c.result == VotingWorkPairRequestResult::Success) {
            // Stops here on a wrong count, since the next lines index both entries; their order
            // follows the answer, wb then wc.
            ASSERT_EQ(response->WorkDatas.size(), 2u);
            EXPECT_EQ(response->WorkDatas[0]->UserId(), ownerB);
            EXPECT_EQ(response->WorkDatas[1]->ImageUrl(), "img/wc.jpg");
            EXPECT_TRUE(response->WorkImages.count("wb") && response->WorkImages.count("wc"));
            // This reference is held outside the map, so its turning null after one frame shows
            // that the texture was destroyed, not just removed from the map.
            engine::Ref<engine::Texture2D> photo = response->WorkImages["wb"];
            response->ClearImages();
            EXPECT_TRUE(response->WorkImages.empty());
            StepFrames(1);
            EXPECT_EQ(photo.get(), nullptr) << "ClearImages destroys the photos";
        } else {
            // In the photo missing row img/wb.jpg is available, so a half-finished download must
            // be dropped as well.
            EXPECT_TRUE(response->WorkImages.empty()) << "a failed request hands on no photo";
        }
    }
}

TEST_F(VotingUnitTest, AVoteStoresTheLikeThenNamesBothPlayers) {
    pairAnswer = Pair("2099-01-01T00:00:00Z");
    auto pair = adapter->ParseVotingWorkPair(pairAnswer);
    ASSERT_TRUE(pair);

    EXPECT_EQ(Await(MP().SubmitVoteResultDataAsync(pair, "wc")), VotingSubmitVoteResult::Success);
    EXPECT_EQ(ReadValue("likes", "000001_wc"), R"({"workId":"wc"})");
    EXPECT_EQ(adapter->history["wc"], "000001_wc");
    ASSERT_EQ(votes.size(), 1u);
    // The vote names owners, not works: choosing wc makes ownerC the liked player and ownerB the
    // one not liked.
    EXPECT_EQ(votes[0], R"({"contest_id":"c1","not_liked":")" + ownerB + R"(","liked":")" + ownerC + R"("})");

    // A refused vote keeps the like.
    refuseVote = true;
    EXPECT_EQ(Await(MP().SubmitVoteResultDataAsync(pair, "wb")), VotingSubmitVoteResult::SubmitResultFailed);
    EXPECT_EQ(ReadValue("likes", "000001_wb"), R"({"workId":"wb"})");

    // No like record, or no history: no vote goes out.
    refuseVote = false;
    // The refused vote was recorded above, so the list is emptied before the check that nothing
    // more goes out.
    votes.clear();
    EXPECT_EQ(Await(MP().SubmitVoteResultDataAsync(pair, "not-in-pair")), VotingSubmitVoteResult::SubmitLikedDataFailed);
    adapter->historyAnswer = false;
    EXPECT_EQ(Await(MP().SubmitVoteResultDataAsync(pair, "wb")), VotingSubmitVoteResult::SubmitLikedDataFailed);
    EXPECT_TRUE(votes.empty());
}

} // namespace
