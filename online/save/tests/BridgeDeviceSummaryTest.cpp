// Two installations on one account: what this one makes of the cloud's active record and main save
// at start-up, with data sync on and off. The other installation is a session of its own on the
// same account, writing through the game server as any client would.

#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/tests/BridgeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using online::SummaryStatus;

// Signs two sessions in to a fresh account for each table row and checks whom the summary names as
// holder of the cloud's progress. A row's active record is written first, then its main save, and
// the summary is read last, since it judges the cloud as it stands then against the local id and
// recorded version passed in. In the rows with sync on, an existing save decides by its version,
// whatever the record says; with sync off, the active record alone decides.
class BridgeDeviceSummaryTest : public bridgetest::CloudGameFixture {};

TEST_F(BridgeDeviceSummaryTest, TheSummaryNamesWhoseSaveTheCloudHolds) {
    enum class Active { Nobody, Here, Other };
    // OursRecorded leaves the cloud at the version this installation remembers. OtherVersion puts
    // a second save on top, so the remembered version is out of date.
    enum class Main { None, OursRecorded, OtherVersion };
    struct Case {
        const char* name;
        Active active;
        Main main;
        bool dataSync;
        SummaryStatus expected;
    };
    const std::vector<Case> cases = {
        {"new account", Active::Nobody, Main::None, true, SummaryStatus::None},
        {"ours, as recorded", Active::Here, Main::OursRecorded, true, SummaryStatus::Self},
        {"record names us but the other's save landed", Active::Here, Main::OtherVersion, true, SummaryStatus::Other},
        {"no record, yet another's save", Active::Nobody, Main::OtherVersion, true, SummaryStatus::Other},
        {"the other's record and save", Active::Other, Main::OtherVersion, true, SummaryStatus::Other},
        {"the other's record over our recorded save", Active::Other, Main::OursRecorded, true, SummaryStatus::Self},
        {"the other's record, no save", Active::Other, Main::None, true, SummaryStatus::Self},
        {"sync off: record names us", Active::Here, Main::OtherVersion, false, SummaryStatus::Self},
        {"sync off: the other's record", Active::Other, Main::OtherVersion, false, SummaryStatus::Other},
        {"sync off: no record", Active::Nobody, Main::OtherVersion, false, SummaryStatus::None},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on an account of its own.
        engine::SystemInfo::set_deviceUniqueIdentifier("summary-case-" + std::to_string(round++));
        auto here = online::BaaSManager::Instance()->AuthenticateAsync(
            baastest::AnonymousSignInfo(engine::SystemInfo::deviceUniqueIdentifier()));
        auto hereSession = Await(here);
        auto there = Await(online::BaaSManager::Instance()->AuthenticateAsync(
            baastest::AnonymousSignInfo(engine::SystemInfo::deviceUniqueIdentifier())));
        // The counter has already moved on, so the first row pairs device summary-case-0 with
        // installation-a-1. The record and the summary call must use this same id, or an
        // Active::Here row would look like another installation.
        const std::string localActiveId = "installation-a-" + std::to_string(round);

        online::ActiveInfo active;
        active.userId = hereSession->UserId();
        active.platformId = "gp";
        if (c.active != Active::Nobody) {
            active.activeId = c.active == Active::Here ? localActiveId : "installation-b";
            ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteActiveInfoAsync(active, there)));
        }
        std::string recorded;
        if (c.main != Main::None) {
            ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(BlobAtLevel(5), hereSession, true)));
            // Read back before the other session writes: the level 8 save that may follow then no
            // longer matches this version. It stays empty in rows without a save.
            recorded = Await(online::BaaSSaveUtil::ReadMainDataAsync(hereSession, true)).Version;
            if (c.main == Main::OtherVersion) {
                ASSERT_TRUE(Await(online::BaaSSaveUtil::WriteMainDataAsync(BlobAtLevel(8), there, true)));
            }
        }
        auto summary = Await(online::BaaSSaveUtil::GetSummaryInfoAsync(hereSession, localActiveId, c.dataSync,
                                                                       recorded));
        ASSERT_TRUE(summary.has_value());
        EXPECT_EQ(summary->status, c.expected);
        // The sync-off row that expects Other is left out, so the offered level is checked only
        // with sync on.
        if (c.dataSync && c.expected == SummaryStatus::Other && c.main == Main::OtherVersion) {
            EXPECT_EQ(LevelOfBlob(summary->mainDataJson.value_or("")), 8) << "the other's save is what is offered";
        }
    }
}

} // namespace
