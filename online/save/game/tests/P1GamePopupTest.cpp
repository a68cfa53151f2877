// The cloud-save popups: which template each type opens, the single answer of every shown popup,
// the back key and close button with and without the back-key option, what the content setters
// write into the templates, the sync cards and their recommendation, and the busy indicator.

#include "game/core/GameRecordStateModel.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "online/client/ResultInfo.h"
#include "online/client/ISignUserInfo.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/game/BaaSSaveAdapter.h"
#include "online/save/game/LinkRewardContent.h"
#include "online/save/game/PopupParts.h"
#include "online/save/game/PopupSyncInfoSetter.h"
#include "online/save/game/SelectionPopup.h"
#include "online/save/module/KickInfo.h"
#include "online/save/module/LinkInfo.h"
#include "online/save/module/PopupShowOptions.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/localization/GameLocalization.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using online::GamePopupUtil;
using online::PopupExtraInfo;
using online::PopupType;
using online::SelectionPopup;

// Stands in for a signed-in player. The id is fixed and only the name varies, so one case can pass
// "Ann" and another an empty name through the same class.
class P1SignUser : public online::ResultInfo, public online::ISignUserInfo {
public:
    explicit P1SignUser(std::string name) : name_(std::move(name)) {}
    std::string Id() const override { return "u1"; }
    std::string Name() const override { return name_; }

private:
    std::string name_;
};

class P1PopupTest : public popuptest::PopupTest {
protected:
    // The base set-up runs first because binder() and manager() come from it. The record model is
    // bound as a singleton, so the record a test fills through GetInstance is the same object that
    // any other user of this binder gets.
    void SetUp() override {
        PopupTest::SetUp();
        binder().Bind<game::GameRecordStateModel>().ToSingleton();
        manager();
    }

    // Shows the type and lets its entrance play; the answers land in answers_.
    SelectionPopup* Show(PopupType type, std::shared_ptr<online::IPopupExtraInfo> extra = nullptr,
                         std::shared_ptr<online::PopupShowOptions> options = nullptr) {
        // Whether a popup opened is judged by the count before and after, not by a return value.
        // This needs earlier popups to be gone already: if one closed during the stepped second,
        // the new one would leave the count unchanged and look like a failure.
        const std::size_t before = manager().PopupCount();
        GamePopupUtil::ShowSelectionPopup(type, std::move(options), std::move(extra),
                                          [this](int index) { answers_.push_back(index); });
        StepSeconds(1.0f);
        if (static_cast<std::size_t>(manager().PopupCount()) == before) {
            return nullptr;
        }
        // The newest popup is taken to be the last of the open ones. A null result therefore means
        // either that nothing opened or that the last popup is not a SelectionPopup.
        return dynamic_cast<SelectionPopup*>(manager().OpenPopups().back());
    }
    static std::string TextAt(game::ComPopupBase* popup, const std::string& path) {
        engine::Transform* t = popup->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    // Keeps each answer in order of arrival rather than just the last, so a second or unwanted
    // answer shows up in a comparison. Tests that show several popups clear it between them.
    std::vector<int> answers_;
};

TEST_F(P1PopupTest, EveryTypeOpensItsTemplateAndAnswersThePressedButtonOnce) {
    struct Case {
        PopupType type;
        const char* templ;
        // Serves twice: it picks the node to click and is the answer expected back. For LinkPrompt
        // the 2 means a click on "Body/Button2" and the answers {2}.
        int button;
    };
    // AccountSelect and SyncSelect share one template, so a template name does not tell the type.
    // The button differs from row to row, so an answer that was always 0 would fail.
    const Case cases[] = {
        {PopupType::NoInternet, "NoInternetPopup", 0},
        {PopupType::LinkPrompt, "ConnectPromptPopup", 2},
        {PopupType::LinkPromptWithReward, "ConnectPromptRewardPopup", 1},
        {PopupType::LinkChange, "ConnectChangePopup", 0},
        {PopupType::UnlinkConfirm, "SignOutConfirmPopup", 0},
        {PopupType::AccountSelect, "SyncSelectPopup", 0},
        {PopupType::SyncSelect, "SyncSelectPopup", 1},
        {PopupType::LinkReward, "ConnectRewardPopup", 0},
        {PopupType::LinkBack, "ConnectAgainPopup", 0},
        {PopupType::LinkFail, "ConnectFailurePopup", 0},
        {PopupType::LinkForbidden, "ConnectForbiddenPopup", 0},
        {PopupType::KickOut, "KickOutWarningPopup", 1},
        {PopupType::KickOutReset, "ResetConfirmPopup", 0},
        {PopupType::PrivacyNoConsent, "PrivacyNoConsentPopup", 1},
        {PopupType::PrivacyForgetMe, "PrivacyForgetMePopup", 0},
        {PopupType::PrivacyForgetMeWithFacebook, "PrivacyForgetMeWithFacebookPopup", 0},
        {PopupType::PrivacyUnavailable, "PrivacyUnavailablePopup", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        answers_.clear();
        EXPECT_EQ(GamePopupUtil::GetPopupName(c.type), std::optional<std::string>(c.templ));
        SelectionPopup* popup = Show(c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->popupKey, c.templ);
        Click(popup, "Body/Button" + std::to_string(c.button));
        StepSeconds(1.0f);
        // Comparing the whole list checks the value and the number of answers together. A press
        // that also reported the closing would give {2, -1} for LinkPrompt and fail.
        EXPECT_EQ(answers_, std::vector<int>{c.button});
        // The empty stack also matters for the next row, since Show compares popup counts.
        EXPECT_EQ(manager().PopupCount(), 0) << "a press closes the popup";
    }
}

TEST_F(P1PopupTest, APopupThatCannotBeShownAnswersMinusOneAtOnce) {
    // The value 42 is cast in because it names no supported type. No frame is stepped before the
    // check below, so the -1 has to arrive during the call itself and not from a later update.
    GamePopupUtil::ShowSelectionPopup(static_cast<PopupType>(42), nullptr, nullptr,
                                      [this](int index) { answers_.push_back(index); });
    EXPECT_EQ(answers_, std::vector<int>{-1});
    ExpectLogContains("GamePopupUtil->GetPopupName: popup type [42] is NOT supported!");
    answers_.clear();
    // The overload that takes a template name hands back the popup, here null, and still calls the
    // callback with -1. A caller waiting for an answer is thus released in this case too.
    EXPECT_EQ(GamePopupUtil::ShowSelectionPopup("NoSuchPopup", nullptr, [this](int i) { answers_.push_back(i); }),
              nullptr);
    EXPECT_EQ(answers_, std::vector<int>{-1});
    EXPECT_EQ(manager().PopupCount(), 0);
}

TEST_F(P1PopupTest, TheCloseButtonAnswersMinusOneOnceUnlessTheBackKeyIsOff) {
    SelectionPopup* popup = Show(PopupType::LinkFail);
    ASSERT_NE(popup, nullptr);
    Click(popup, "Body/CloseBtn");
    // No frame passes between the two clicks, so the second reaches a popup whose closing has
    // begun but not ended.
    Click(popup, "Body/CloseBtn");
    StepSeconds(1.0f);
    EXPECT_EQ(answers_, std::vector<int>{-1}) << "a second close while closing reports nothing";

    answers_.clear();
    auto options = std::make_shared<online::PopupShowOptions>();
    options->disableBackButton = true;
    // The same type is shown again with the option set, so any difference in behaviour from the
    // first half comes from the option and not from the template.
    popup = Show(PopupType::LinkFail, nullptr, options);
    ASSERT_NE(popup, nullptr);
    // Both ways out are tried before time is stepped. With the back button disabled neither may
    // close the popup or report -1.
    Click(popup, "Body/CloseBtn");
    back_->Press();
    StepSeconds(1.0f);
    EXPECT_TRUE(answers_.empty());
    EXPECT_EQ(manager().PopupCount(), 1) << "only its buttons leave it";
    // The option must not trap the player: an ordinary button still closes the popup and gives its
    // own index.
    Click(popup, "Body/Button0");
    StepSeconds(1.0f);
    EXPECT_EQ(answers_, std::vector<int>{0});
}

TEST_F(P1PopupTest, TheSyncChoiceTakesItsOwnOptions) {
    auto options = std::make_shared<online::PopupShowOptions>();
    // Asks for the opposite of what is expected below: although hideOther is true, the sync choice
    // still ends up with NotHide, so the passed value does not decide it for this type.
    options->hideOther = true;
    SelectionPopup* popup = Show(PopupType::SyncSelect, nullptr, options);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsAutoCloseDisabled());
    EXPECT_TRUE(popup->IsAutoOpen());
    EXPECT_EQ(popup->hideType(), game::PrePopHideType::NotHide);
}

TEST_F(P1PopupTest, TheSettersFillTheirTemplatesAndIgnoreOtherInformation) {
    struct Case {
        const char* name;
        PopupType type;
        std::shared_ptr<online::IPopupExtraInfo> extra;
        std::string path;
        std::string expected;
    };
    // The 25 set here has to come back in the reward text as "get 25 gems", which shows that the
    // number is read from the passed content.
    auto reward = std::make_shared<online::LinkRewardContent>();
    reward->gems = 25;
    // Read from the localization instead of being written out, because it is the text the template
    // keeps when its setter does nothing. The case with a plain string in place of a KickInfo
    // expects exactly this.
    const std::string untouched = studio::GameLocalization::Get("txt_baas_kick_out_text");
    // Each row pairs a type with the extra information its setter reads. The two no-consent rows
    // differ only in the feature set: the cloud save is named as off only when DataSync is in it.
    // The last row passes no information, so its text must not depend on any.
    const Case cases[] = {
        {"kick info", PopupType::KickOut, std::make_shared<PopupExtraInfo>(online::KickInfo("id", "Pixel 8")),
         "Body/Content", "Your account is now playing on Pixel 8."},
        {"kick info of another type", PopupType::KickOut, std::make_shared<PopupExtraInfo>(std::string("Pixel 8")),
         "Body/Content", untouched},
        {"reward gems", PopupType::LinkPromptWithReward,
         std::make_shared<PopupExtraInfo>(std::shared_ptr<online::ILinkRewardContent>(reward)), "Body/Content",
         "Connect an account and get 25 gems!"},
        {"sign mode", PopupType::LinkForbidden, std::make_shared<PopupExtraInfo>(online::SignMode::Google),
         "Body/Content", "This Google account belongs to a game on another platform."},
        {"sign user with a name", PopupType::LinkReward,
         std::make_shared<PopupExtraInfo>(online::SignMode::Facebook,
                                          std::shared_ptr<online::ISignUserInfo>(std::make_shared<P1SignUser>("Ann"))),
         "Body/Content", "Welcome Ann! Your game is connected to Facebook."},
        {"sign user without a name", PopupType::LinkBack,
         std::make_shared<PopupExtraInfo>(online::SignMode::Apple,
                                          std::shared_ptr<online::ISignUserInfo>(std::make_shared<P1SignUser>(""))),
         "Body/Content", "Welcome back! Apple is connected again."},
        {"data sync off for no consent", PopupType::PrivacyNoConsent,
         std::make_shared<PopupExtraInfo>(std::set<online::BaaSSaveFeature>{online::BaaSSaveFeature::Authentication}),
         "Body/Content", "Without your consent the online features are off."},
        {"data sync on for no consent", PopupType::PrivacyNoConsent,
         std::make_shared<PopupExtraInfo>(std::set<online::BaaSSaveFeature>{online::BaaSSaveFeature::DataSync}),
         "Body/Content", "Without your consent the online features and the cloud save are off."},
        {"link logout", PopupType::LinkChange,
         std::make_shared<PopupExtraInfo>(online::SignMode::Facebook, online::LinkChangeType::Logout), "Body/Content",
         "You signed out of Facebook."},
        {"forget me is only requested", PopupType::PrivacyForgetMe, nullptr, "Body/Content",
         "We have received your request to delete your data. The deletion will be carried out."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionPopup* popup = Show(c.type, c.extra);
        ASSERT_NE(popup, nullptr);
        // The text is read before the click, while the popup is certainly still open.
        EXPECT_EQ(TextAt(popup, c.path), c.expected);
        // Button 0 is used for each row just to close the popup, so a template added to this table
        // needs a node of that name.
        Click(popup, "Body/Button0");
        StepSeconds(1.0f);
    }
}

TEST_F(P1PopupTest, SyncCardsShowBothProgressesAndRecommendTheFurtherOne) {
    struct Case {
        const char* name;
        // Compared with a local record of level 10, 5 experience and 3600 seconds of play.
        int remoteLevel, remoteXp, remoteTime;
        const char* recommended;
    };
    // The rows fix the order of comparison: level, then experience, then time. Level 11 wins with
    // no experience and no time, while 4 experience loses to 5 even with 99999 seconds. With all
    // three equal the local card is recommended.
    const Case cases[] = {
        {"full tie keeps local", 10, 5, 3600, "LocalCard"},
        {"one more second of play", 10, 5, 3601, "RemoteCard"},
        {"higher level", 11, 0, 0, "RemoteCard"},
        {"less experience", 10, 4, 99999, "LocalCard"},
    };
    // Held by reference to the bound singleton, so the changes made in the loop reach the record
    // that the local card shows.
    auto& record = *binder().GetInstance<game::GameRecordStateModel>();
    record.set_level(10);
    record.set_xp(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameRecordData remote;
        remote.level = c.remoteLevel;
        remote.xp = c.remoteXp;
        remote.timeDuration = c.remoteTime;
        remote.coinNum = 1234;
        // The cloud save is JSON inside JSON: the record is written to text first, that text
        // becomes a field here, and the whole is written to text again when it is passed to the
        // popup.
        online::GLDtoCDPData blob;
        blob.curDataJson = json::ToJson(remote);
        // The time of day is given as well so that the card has something to drop: it shows only
        // the part before the space.
        blob.saveTime = "03/04/2026 10:20:30";
        // The local record plays the same hour.
        game::GameRecordData local = record.GetState();
        // The state is copied, changed and loaded back, so level 10 and 5 experience survive and
        // only the play time is replaced. Without it the tie in the first row would not be a tie.
        local.timeDuration = 3600;
        record.ResumeDataByJson(json::ToJson(local));
        SelectionPopup* popup = Show(PopupType::SyncSelect,
                                     std::make_shared<PopupExtraInfo>(online::SignMode::None, json::ToJson(blob)));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextAt(popup, "Body/RemoteCard/Coins"), "1234");
        EXPECT_EQ(TextAt(popup, "Body/RemoteCard/Time"), "03/04/2026");
        EXPECT_EQ(TextAt(popup, "Body/LocalCard/Level"), "10");
        for (const char* card : {"RemoteCard", "LocalCard"}) {
            // Both cards are looked at in each row, so the mark must be on for one and off for the
            // other; two marks or none would fail.
            engine::Transform* recommended = popup->transform()->Find(std::string("Body/") + card + "/Recommended");
            ASSERT_NE(recommended, nullptr);
            EXPECT_EQ(recommended->gameObject()->activeSelf(), std::string(card) == c.recommended) << card;
        }
        Click(popup, "Body/Button1");
        StepSeconds(1.0f);
    }
}

TEST(P1DurationTest, ADayOfPlayUsesTheDayFormat) {
    // 86400 seconds is 24 * 3600, the first value that counts as a day, and the seconds are left
    // out from there on. One second less is 23 * 3600 + 59 * 60 + 59 and still shows hours,
    // minutes and seconds.
    EXPECT_EQ(online::CDPItemView::FormatDuration(86400), "1d 0h 0m");
    EXPECT_EQ(online::CDPItemView::FormatDuration(86399), "23h 59m 59s");
}

TEST_F(P1PopupTest, TheBusyIndicatorShowsTheProcessingTextOnlyForLinkAndKick) {
    for (const char* key : {"Link", "Kick", "Other"}) {
        SCOPED_TRACE(key);
        online::PopupProcessIndicator* indicator = GamePopupUtil::ShowProcessIndicator(key, true);
        ASSERT_NE(indicator, nullptr);
        StepSeconds(1.0f);
        // "Other" stands for a key without a text of its own. The indicator still opens for it,
        // but its message is empty.
        const bool named = std::string(key) != "Other";
        EXPECT_EQ(indicator->Message(), named ? studio::GameLocalization::Get("txt_baas_processing_message") : "");
        back_->Press();
        StepFrames(1);
        EXPECT_EQ(manager().PopupCount(), 1) << "the back key leaves the indicator up";
        // One frame is enough to remove the indicator, whereas the selection popups above are
        // given a second to close.
        GamePopupUtil::HideProcessIndicator(indicator);
        StepFrames(1);
        EXPECT_EQ(manager().PopupCount(), 0);
    }
    // Hiding a null indicator has to be harmless; the test passes if the call returns.
    GamePopupUtil::HideProcessIndicator(nullptr);
}

TEST_F(P1PopupTest, TheAdaptersBusyIndicatorIsOneAtATimeAndAnyKeyHidesIt) {
    online::BaaSSaveAdapter adapter;
    adapter.ShowProcessIndicator("Link", true);
    // The second call comes before any frame is stepped and with another key, yet only one
    // indicator may be left.
    adapter.ShowProcessIndicator("Kick", false);
    StepFrames(1);
    EXPECT_EQ(manager().PopupCount(), 1) << "a second busy time replaces the first indicator";
    // The key does not have to match the one used to show it. A caller that hides under its own
    // key therefore also ends a busy time started under another.
    adapter.HideProcessIndicator("Other");
    StepFrames(1);
    EXPECT_EQ(manager().PopupCount(), 0);
    // Nothing is up any more, so this checks that a surplus hide is accepted.
    adapter.HideProcessIndicator("Link");
}

} // namespace
