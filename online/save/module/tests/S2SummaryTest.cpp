// The cloud storage records and the start-up summary check against the local game server: whose
// data is in the cloud for every mix of active record, main save, recorded version and data sync,
// another installation's save landing while the record still names this one, and failed or
// unreadable reads.

#include "online/client/tests/StorageServerSupport.h"
#include "online/save/module/BaaSSaveUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using online::BaaSSaveUtil;
using online::SummaryStatus;

// Which main save version this installation claims to have recorded: an empty string, the version
// the server just gave, or a fixed text that differs from it.
enum class S2Last { Empty, Matching, Stale };

// One row: what the cloud and the installation hold before the check, then the status expected
// from it.
struct S2SummaryCase {
    const char* name;
    std::optional<std::string> cloudActiveId; // none: no active record
    bool mainSave;
    bool dataSync;
    S2Last last;
    SummaryStatus status;
    // When false, the main save fields of the summary are not checked, so such a row does not
    // promise that they are empty.
    bool carriesMainSave;
};

// Runs the summary check against the local storage server, always as the installation kLocalId.
class S2SummaryTest : public storagetest::StorageServerFixture {
protected:
    // The letters are lower case on purpose: the last row of the status table uses the same id in
    // upper case and must be taken for another installation.
    static constexpr const char* kLocalId = "6f1c1a3e-0000-4000-8000-00000000000a";

    // The reward values are set away from false and 0, so a record that lost them on the way
    // cannot pass for one that was read back properly.
    online::ActiveInfo ActiveOf(const std::string& activeId) {
        online::ActiveInfo info;
        info.activeId = activeId;
        info.userId = "user";
        info.platformId = "android";
        info.deviceInfo = BaaSSaveUtil::CurrentDeviceInfo();
        info.rewardInfo.everLinked = true;
        info.rewardInfo.lastPromptLevel = 7;
        return info;
    }

    // Writing a main save answers only success or failure, so its version has to be read back. The
    // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    std::string MainVersion() {
        auto read = Await(BaaSSaveUtil::ReadMainDataAsync(nullptr, true));
        EXPECT_TRUE(read.Completed);
        return read.Version;
    }

    // An empty result means the check could not be completed, which is not the same as a summary
    // with status None.
    std::optional<online::SummaryInfo> Summary(bool dataSync, const std::string& lastVersion) {
        return Await(BaaSSaveUtil::GetSummaryInfoAsync(nullptr, kLocalId, dataSync, lastVersion));
    }
};

// With data sync off the active id alone decides. With it on, a main save whose version is not the
// recorded one gives Other, even if the active record names this installation. If the version
// matches or there is no save, the answer is Self when the record holds an id and None when it is
// absent or empty. So another's id with our version still gives Self.
TEST_F(S2SummaryTest, StatusFollowsActiveRecordMainSaveAndRecordedVersion) {
    const std::string other = "6f1c1a3e-0000-4000-8000-00000000000b";
    const S2SummaryCase cases[] = {
        {"nobody, sync off", std::nullopt, false, false, S2Last::Empty, SummaryStatus::None, false},
        {"nobody, sync on, no save", std::nullopt, false, true, S2Last::Empty, SummaryStatus::None, false},
        {"empty active id", std::string(), false, true, S2Last::Empty, SummaryStatus::None, false},
        {"nobody, sync on, a save nobody here wrote", std::nullopt, true, true, S2Last::Empty,
         SummaryStatus::Other, true},
        {"nobody, sync on, our own save", std::nullopt, true, true, S2Last::Matching, SummaryStatus::None, false},
        {"self, sync off", std::string(kLocalId), true, false, S2Last::Stale, SummaryStatus::Self, false},
        {"self, sync on, our version", std::string(kLocalId), true, true, S2Last::Matching, SummaryStatus::Self,
         false},
        {"self, sync on, no save", std::string(kLocalId), false, true, S2Last::Empty, SummaryStatus::Self, false},
        {"self, sync on, another version", std::string(kLocalId), true, true, S2Last::Stale, SummaryStatus::Other,
         true},
        {"other, sync off", other, true, false, S2Last::Empty, SummaryStatus::Other, false},
        {"other, sync on, no save", other, false, true, S2Last::Empty, SummaryStatus::Self, false},
        {"other, sync on, our version", other, true, true, S2Last::Matching, SummaryStatus::Self, false},
        {"other, sync on, another version", other, true, true, S2Last::Stale, SummaryStatus::Other, true},
        {"other, sync on, nothing recorded", other, true, true, S2Last::Empty, SummaryStatus::Other, true},
        {"active ids compare case-sensitively", std::string("6F1C1A3E-0000-4000-8000-00000000000A"), false, false,
         S2Last::Empty, SummaryStatus::Other, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device id for each row gives it an account of its own; otherwise records written
        // by one row would still be in the cloud for the next.
        SignIn("s2-summary-device-" + std::to_string(index++));
        if (c.cloudActiveId) {
            ASSERT_TRUE(Await(BaaSSaveUtil::WriteActiveInfoAsync(ActiveOf(*c.cloudActiveId), nullptr)));
        }
        // Stays empty in rows without a save. Matching would then equal Empty, so the table uses
        // Matching only where a save is written.
        std::string version;
        if (c.mainSave) {
            ASSERT_TRUE(Await(BaaSSaveUtil::WriteMainDataAsync(R"({"level":12})", nullptr, true)));
            version = MainVersion();
            // An empty version would make Matching and Empty the same input, and the rows that
            // tell them apart would prove nothing.
            ASSERT_FALSE(version.empty());
        }
        std::string last = c.last == S2Last::Matching ? version : c.last == S2Last::Stale ? "stale-version" : "";
        auto summary = Summary(c.dataSync, last);
        ASSERT_TRUE(summary.has_value());
        EXPECT_EQ(summary->status, c.status);
        // Follows the presence of the record, not its content: the row with an empty active id has
        // status None and still carries its activeInfo.
        EXPECT_EQ(summary->activeInfo.has_value(), c.cloudActiveId.has_value());
        if (c.carriesMainSave) {
            EXPECT_EQ(summary->mainDataJson.value_or(""), R"({"level":12})");
            EXPECT_EQ(summary->mainDataVersion, version);
        }
    }
}

TEST_F(S2SummaryTest, RecordsRoundTripWithThePublicInstallationId) {
    SignIn("s2-records-device");
    online::ActiveInfo written = ActiveOf(kLocalId);
    ASSERT_TRUE(Await(BaaSSaveUtil::WriteActiveInfoAsync(written, nullptr)));
    online::SummarySignInfo signInfo;
    signInfo.idMappings.push_back({online::SignMode::Google, "g-1", "link-1"});
    ASSERT_TRUE(Await(BaaSSaveUtil::WriteSummarySignInfoAsync(signInfo, nullptr)));
    // Writing no sign info is refused and does not clear what is stored, as the mapping read back
    // below still holds link-1.
    EXPECT_FALSE(Await(BaaSSaveUtil::WriteSummarySignInfoAsync(std::nullopt, nullptr)));

    // Sync is off and no version is given, so the Self below rests on the active id alone.
    auto summary = Summary(false, "");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->status, SummaryStatus::Self);
    ASSERT_TRUE(summary->activeInfo);
    EXPECT_EQ(summary->activeInfo->userId, "user");
    EXPECT_EQ(summary->activeInfo->rewardInfo.lastPromptLevel, 7);
    EXPECT_TRUE(summary->activeInfo->rewardInfo.everLinked);
    ASSERT_TRUE(summary->signInfo);
    ASSERT_EQ(summary->signInfo->idMappings.size(), 1u);
    EXPECT_EQ(summary->signInfo->idMappings[0].signMode, online::SignMode::Google);
    EXPECT_EQ(summary->signInfo->idMappings[0].linkId, "link-1");

    // The device id the account's devices read is a one-way hash: the credential itself is in no
    // record, and the same installation always shows the same id.
    const std::string deviceId = online::BaaSManager::Instance()->AnonymousDeviceId();
    const std::string publicId = summary->activeInfo->deviceInfo.deviceId;
    EXPECT_EQ(publicId, BaaSSaveUtil::PublicInstallationId(deviceId));
    EXPECT_EQ(publicId.size(), 64u);
    auto active = Await(BaaSSaveUtil::ReadDataAsync("summary", "active", nullptr, true));
    // One write of the active info leaves two records in the "summary" collection, one under the
    // fixed key "active" and one under the installation's active id.
    auto detail = Await(BaaSSaveUtil::ReadDataAsync("summary", kLocalId, nullptr, true));
    ASSERT_TRUE(active.Data && detail.Data);
    // Searching for an empty string finds it at position 0, so without this guard an empty device
    // id would fail both checks.
    if (!deviceId.empty()) {
        EXPECT_EQ(active.Data->find(deviceId), std::string::npos);
        EXPECT_EQ(detail.Data->find(deviceId), std::string::npos);
    }
    EXPECT_NE(detail.Data->find(publicId), std::string::npos);
    // Matches the stored text itself, so the key's spelling and the lack of spaces are part of
    // what is checked.
    EXPECT_NE(detail.Data->find("\"platformId\":\"android\""), std::string::npos);
}

// The record names this installation, so only the version can show that the save is another's. A
// writer that uploads its save and fails to write its record must not have that save taken for
// ours.
TEST_F(S2SummaryTest, AnotherInstallationsSaveLandingWhileTheRecordNamesUsIsNotTakenForOurs) {
    SignIn("s2-landing-device");
    // A holds the cloud save and has recorded the version of its last upload.
    ASSERT_TRUE(Await(BaaSSaveUtil::WriteActiveInfoAsync(ActiveOf(kLocalId), nullptr)));
    ASSERT_TRUE(Await(BaaSSaveUtil::WriteMainDataAsync(R"({"owner":"A","level":3})", nullptr, true)));
    const std::string recordedByA = MainVersion();
    // B's upload reaches the server; its active record does not.
    ASSERT_TRUE(Await(BaaSSaveUtil::WriteMainDataAsync(R"({"owner":"B","level":9})", nullptr, true)));
    const std::string versionOfB = MainVersion();
    // Everything below depends on the server giving each write a new version; with equal ones B's
    // save would look like A's.
    ASSERT_NE(versionOfB, recordedByA);

    // Passes the version A recorded while the cloud holds B's, which is the mismatch that turns
    // Self into Other.
    auto summary = Summary(true, recordedByA);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->status, SummaryStatus::Other);
    EXPECT_EQ(summary->activeInfo->activeId, kLocalId);
    EXPECT_EQ(summary->mainDataJson.value_or(""), R"({"owner":"B","level":9})");
    EXPECT_EQ(summary->mainDataVersion, versionOfB);
    // The check wrote nothing: B's save is still what the cloud holds.
    auto main = Await(BaaSSaveUtil::ReadMainDataAsync(nullptr, true));
    EXPECT_EQ(main.Data.value_or(""), R"({"owner":"B","level":9})");
    // The summary's log lines never carry the whole save.
    for (const auto& line : handler->With("BaaSSaveUtil->")) {
        // Both saves contain the quoted key "owner", so it would show up in a line that printed
        // either of them in full.
        EXPECT_EQ(line.message.find("\"owner\""), std::string::npos) << line.message;
    }
}

// Separates two kinds of trouble: a read that fails gives an empty result that can be tried again,
// while a record that arrives but cannot be understood fails the task.
TEST_F(S2SummaryTest, ReadsThatDoNotCompleteYieldNoSummaryAndUnreadableRecordsFail) {
    SignIn("s2-faults-device");
    const std::string other = "6f1c1a3e-0000-4000-8000-00000000000c";
    ASSERT_TRUE(Await(BaaSSaveUtil::WriteActiveInfoAsync(ActiveOf(other), nullptr)));
    ASSERT_TRUE(Await(BaaSSaveUtil::WriteMainDataAsync(R"({"level":4})", nullptr, true)));

    // The active record read fails: no summary, so the caller keeps retrying.
    server->Faults().FailNext("POST /v2/storage", 400, 1);
    EXPECT_FALSE(Summary(true, "").has_value());
    // Active record and mapping are read, the main save read fails: still no summary.
    server->Faults().FailAfter("POST /v2/storage", 2, 400);
    EXPECT_FALSE(Summary(true, "").has_value());
    // The same call now succeeds, which shows that the faults are used up and that the failed
    // checks left the records intact.
    auto ok = Summary(true, "");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, SummaryStatus::Other);

    // An active record whose text the reader rejects fails the task instead of reading as "nobody".
    ASSERT_TRUE(Await(BaaSSaveUtil::WriteDataAsync("summary", "active", R"({"activeId":{"x":1},"deviceInfo":7})",
                                                   nullptr, true)));
    auto broken = BaaSSaveUtil::GetSummaryInfoAsync(nullptr, kLocalId, true, "");
    // Steps the task to its end without asking for its result, since it is expected to fail and
    // the next line looks at how it ended.
    ASSERT_TRUE(StepUntil([&] { return broken.IsCompleted(); }));
    EXPECT_FALSE(broken.IsCompletedSuccessfully());
    EXPECT_FALSE(handler->With("BaaSSaveUtil->ReadActiveInfoAsync: unreadable active record").empty());
    // The cloud record is left as it was for the player's other devices.
    auto raw = Await(BaaSSaveUtil::ReadDataAsync("summary", "active", nullptr, true));
    EXPECT_EQ(raw.Data.value_or(""), R"({"activeId":{"x":1},"deviceInfo":7})");
}

// A missing flag reads as an empty string, not as an error. Clearing succeeds whether or not a
// flag is there, so it can be repeated.
TEST_F(S2SummaryTest, DeletionFlagOnlyForFacebookAndDeletingAMissingFlagSucceeds) {
    SignIn("s2-flag-device");
    EXPECT_EQ(Await(BaaSSaveUtil::ReadSignDeletionFLagAsync(nullptr, online::SignMode::Google)), std::string());
    EXPECT_TRUE(Await(BaaSSaveUtil::ClearSignDeletionFlagAsync(nullptr, online::SignMode::Apple)));
    EXPECT_EQ(Await(BaaSSaveUtil::ReadSignDeletionFLagAsync(nullptr, online::SignMode::Facebook)), std::string());

    ASSERT_TRUE(Await(BaaSSaveUtil::WriteDataAsync("user_profile", "facebook_data_deletion",
                                                   R"({"facebook_user_id":"fb-77"})", nullptr, true)));
    // The answer is the facebook_user_id taken out of the record, not the record's JSON text.
    EXPECT_EQ(Await(BaaSSaveUtil::ReadSignDeletionFLagAsync(nullptr, online::SignMode::Facebook)),
              std::optional<std::string>("fb-77"));
    EXPECT_TRUE(Await(BaaSSaveUtil::ClearSignDeletionFlagAsync(nullptr, online::SignMode::Facebook)));
    EXPECT_EQ(Await(BaaSSaveUtil::ReadSignDeletionFLagAsync(nullptr, online::SignMode::Facebook)), std::string());
    // The flag is already gone after the clear above, and this second one must still answer true.
    EXPECT_TRUE(Await(BaaSSaveUtil::ClearSignDeletionFlagAsync(nullptr, online::SignMode::Facebook)));
}

} // namespace
