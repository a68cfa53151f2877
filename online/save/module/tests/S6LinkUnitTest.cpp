// The link unit's record: the earlier single-link form read once, saving only what changed (and
// telling the adapter the first time in a process), the last mode after removals, avatar addresses,
// and the sign-id mapping a link id goes to.

#include "online/client/AppleUserInfo.h"
#include "online/client/BaaSManager.h"
#include "online/client/GoogleAuthInfo.h"
#include "online/client/GoogleUserInfo.h"
#include "online/client/tests/StorageServerSupport.h"
#include "online/save/module/BaaSSaveConfiguration.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/LinkUnit.h"
#include "online/save/module/tests/S2AuthAdapterSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using online::LinkedSignRecord;
using online::LinkUnit;
using online::SignMode;

// Counts calls rather than looking at what changed, which lets a test tell a save that notified
// the adapter from one that was skipped.
class S6LinkAdapter : public s2test::RecordingSaveAdapter {
public:
    int recordChanges = 0;
    void OnLinkedSignInfoChanged() override { ++recordChanges; }
};

// Enables only the Authentication feature, which the last test relies on for its skipped refresh.
// The tests build their own LinkUnit objects; these share the prefs and, through the manager, the
// adapter, so two units in one test can play two processes.
class S6LinkUnitTest : public storagetest::StorageServerFixture {
protected:
    void SetUp() override {
        storagetest::StorageServerFixture::SetUp();
        auto* manager = online::BaaSSaveManager::Instance();
        online::BaaSSaveConfiguration configuration;
        configuration.features = std::vector<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication};
        manager->InitSettings("gp", configuration);
        // The units are never handed an adapter, so the counts in the tests depend on this
        // registration.
        manager->set_Adapter(adapter);
    }

    // The same store the units load from and save to: a test can seed it before a load and read it
    // after a save.
    online::IPrefs& Prefs() { return online::BaaSManager::Instance()->Prefs(); }

    // Also used below for Facebook and Apple entries: the mode argument of the update decides
    // where an entry is filed, not the class of the auth info.
    std::shared_ptr<online::GoogleAuthInfo> Google(const std::string& id, const std::string& linkId = "") {
        auto info = std::make_shared<online::GoogleAuthInfo>();
        info->set_Id(id);
        info->set_LinkId(linkId);
        return info;
    }

    std::shared_ptr<S6LinkAdapter> adapter = std::make_shared<S6LinkAdapter>();
};

TEST_F(S6LinkUnitTest, TheEarlierSingleLinkIsReadAsOneEntryWithoutALastMode) {
    // The integer is the SignMode value: 3 comes back as Facebook here, and 4 in the stored record
    // below as Apple.
    Prefs().SetInt(LinkUnit::PREFS_KEY_LINKED_SIGN_MODE, 3);
    Prefs().SetString(LinkUnit::PREFS_KEY_LINKED_SIGN_ID, "fb-1");
    LinkUnit unit;
    unit.LoadLinkedSignInfos();
    ASSERT_EQ(unit.Record().signInfos.size(), 1u);
    EXPECT_EQ(unit.Record().signInfos[0].mode, SignMode::Facebook);
    EXPECT_EQ(unit.Record().signInfos[0].id, "fb-1");
    EXPECT_EQ(unit.Record().signInfos[0].linkId, "");
    // The single entry is not promoted to last mode; a load of the earlier form leaves it at None.
    EXPECT_EQ(unit.LastLinkedSignMode(), SignMode::None);

    // A stored record wins over the earlier keys and is taken as stored, even a last mode that is
    // not linkable here.
    Prefs().SetString(LinkUnit::PREFS_KEY_LINKED_SIGN_INFOS,
                      R"({"lastSignMode":4,"signInfos":[{"mode":4,"id":"ap-1","linkId":"","avatarUrl":""}]})");
    // A new unit holds nothing from the first load, so what it reports has to come from the prefs.
    LinkUnit stored;
    stored.LoadLinkedSignInfos();
    EXPECT_EQ(stored.LastLinkedSignMode(), SignMode::Apple);
    ASSERT_EQ(stored.Record().signInfos.size(), 1u);
    EXPECT_EQ(stored.Record().signInfos[0].id, "ap-1");
}

TEST_F(S6LinkUnitTest, SavingWritesAChangedRecordAndTellsTheAdapterOnceAProcessForTheSame) {
    LinkUnit unit;
    unit.SaveLinkedSignInfos();
    // The text is the same and this unit has already told the adapter, so the count stays at 1.
    // The first save did count, although its record was empty.
    unit.SaveLinkedSignInfos();
    EXPECT_EQ(adapter->recordChanges, 1);
    EXPECT_EQ(Prefs().GetString(LinkUnit::PREFS_KEY_LINKED_SIGN_INFOS, ""), R"({"lastSignMode":0,"signInfos":[]})");

    // The update saves by itself: the text now holds a Google entry, so the count goes from 1 to 2
    // without an explicit save.
    unit.UpdateLinkedSignInfo(SignMode::Google, Google("g-1"), nullptr, false, false);
    EXPECT_EQ(adapter->recordChanges, 2);
    EXPECT_EQ(unit.LastLinkedSignMode(), SignMode::Google);

    // The next process: the same text, but its first save tells the adapter again.
    LinkUnit next;
    // Loading first makes the following save write the text that is already stored. The rise from
    // 2 to 3 therefore comes from the unit's first save and not from a change, which shows that
    // the told state belongs to the unit object.
    next.LoadLinkedSignInfos();
    next.SaveLinkedSignInfos();
    EXPECT_EQ(adapter->recordChanges, 3);
    EXPECT_EQ(next.GetLinkedSignInfo(SignMode::Google)->id, "g-1");
}

// Entries keep the order of their updates: Facebook, Apple, Google. Removing Google, the last
// mode, falls back to Apple at the end of the list; removing Apple later leaves an empty list and
// so None.
TEST_F(S6LinkUnitTest, RemovingTheLastModeFallsBackToTheLastEntryThenNone) {
    LinkUnit unit;
    unit.UpdateLinkedSignInfo(SignMode::Facebook, Google("f-1"), nullptr, true, false);
    unit.UpdateLinkedSignInfo(SignMode::Apple, Google("a-1"), nullptr, true, false);
    unit.UpdateLinkedSignInfo(SignMode::Google, Google("g-1"), nullptr, true, false);
    unit.RemoveLinkedSignInfo(SignMode::Google, true);
    EXPECT_EQ(unit.LastLinkedSignMode(), SignMode::Apple);
    // Facebook is not the last mode, so its removal must leave Apple in place.
    unit.RemoveLinkedSignInfo(SignMode::Facebook, true);
    EXPECT_EQ(unit.LastLinkedSignMode(), SignMode::Apple);
    unit.RemoveLinkedSignInfo(SignMode::Apple, true);
    EXPECT_EQ(unit.LastLinkedSignMode(), SignMode::None);
    EXPECT_TRUE(unit.Record().signInfos.empty());
}

TEST_F(S6LinkUnitTest, AUserInfoSetsOrClearsTheAvatarAndNoneKeepsIt) {
    LinkUnit unit;
    auto withAvatar = std::make_shared<online::GoogleUserInfo>();
    withAvatar->set_AvatarUrl("https://images.example/g.png");
    unit.UpdateLinkedSignInfo(SignMode::Google, Google("g-1"), withAvatar, true, false);
    EXPECT_EQ(unit.GetLinkedSignInfo(SignMode::Google)->avatarUrl, "https://images.example/g.png");
    // A null user info means nothing new is known about the avatar, so the stored address stays.
    unit.UpdateLinkedSignInfo(SignMode::Google, Google("g-1"), nullptr, false, false);
    EXPECT_EQ(unit.GetLinkedSignInfo(SignMode::Google)->avatarUrl, "https://images.example/g.png");
    // A user info that is present but has no avatar counts as an answer and empties the address,
    // unlike the null above.
    unit.UpdateLinkedSignInfo(SignMode::Google, Google("g-1"), std::make_shared<online::AppleUserInfo>(), false, false);
    EXPECT_EQ(unit.GetLinkedSignInfo(SignMode::Google)->avatarUrl, "");
}

TEST_F(S6LinkUnitTest, ALinkIdIsRecordedAndMappedInTheCloudSummary) {
    auto& data = online::BaaSSaveManager::Instance()->DataUnit();
    // Starts from a default summary, so the mapping read back below can only come from the update.
    data.UpdateSummaryInfo(online::SummaryInfo{});
    LinkUnit unit;
    unit.UpdateLinkedSignInfo(SignMode::Google, Google("g-1", "link-9"), nullptr, true, false);
    // Gives work that the update leaves for later frames a chance to run before the results are
    // read.
    StepFrames(3);
    EXPECT_EQ(unit.GetLinkedSignInfo(SignMode::Google)->linkId, "link-9");
    EXPECT_EQ(data.GetSignLinkId(SignMode::Google, "g-1"), "link-9");
    // A recorded entry is not a live sign-in: the status stays NoSigned even though the link id is
    // known.
    EXPECT_EQ(unit.GetLinkInfo(SignMode::Google).status, online::LinkStatus::NoSigned);
}

TEST_F(S6LinkUnitTest, WithoutTheSocialFeatureARefreshChangesNothing) {
    LinkUnit unit;
    unit.UpdateLinkedSignInfo(SignMode::Google, Google("g-1"), nullptr, true, false);
    auto refresh = unit.RefreshAllSignLinkStatusesAsync(false, online::LinkFromSource::RefreshStatus);
    ASSERT_TRUE(StepUntil([&] { return refresh.IsCompleted(); }));
    EXPECT_EQ(unit.GetLinkedSignInfo(SignMode::Google)->id, "g-1");
    // An unchanged entry alone would also fit a refresh that ran and found nothing new; the log
    // line proves the early exit. The text has to match the unit's message.
    EXPECT_FALSE(
        handler->With("LinkUnit->RefreshLinkedSignStatusAsync: skip refresh because social sign feature NOT enabled")
            .empty());
}

} // namespace
