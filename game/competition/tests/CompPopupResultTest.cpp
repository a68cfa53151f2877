// The competition's retry, photo and score popups: what the player pays, what lands in the
// record, which photo files stay on disk, what reaches the share sheet and the gallery.
#include "game/competition/CountDownProgress.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/GameSaveModule.h"
#include "game/competition/RetryPopup.h"
#include "game/competition/TakePhotoPopupControl.h"
#include "game/competition/WinPopupControl.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/competition/tests/CompUiSupport.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/rewards/ComEnergyNotEnoughPopupView.h"
#include "platform/native/MirraNativePlugins.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/sdk/PhotoGallerySdk.h"
#include "runtime/sdk/ShareSheetSdk.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/ui/SaveImageSignal.h"

#include <fstream>
#include <iterator>

namespace compuitest {
namespace {

// Steps a small game world through the retry, photo and score popups and compares what each leaves
// behind. The fixture binds a three-level price table, adds the energy and experience bars and
// saves a record with 30 energy. A test then fills the shared competition data, opens a popup,
// steps time until its entrance has played and presses buttons by their path. Results are read
// from the reloaded record, the open popup keys, the popUp events and the files on disk.
// Competition data has to be written before the popup is created, and time has to be stepped
// before a result is read.
std::vector<std::string> CompPopupFiles(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png" || entry.path().extension() == ".jpg") {
            names.push_back(entry.path().filename().string());
        }
    }
    // directory_iterator gives entries in no fixed order, so the names are sorted to let tests
    // compare whole lists. The expected lists put the photo ahead of Level_2.png, so a photo's
    // name must sort before it.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class CompPopupResultTest : public CompUiWorldTest {
protected:
    void SetUp() override {
        CompUiWorldTest::SetUp();
        levels_ = engine::GameObject::Create("Levels")->AddComponent<game::LevelInfoManager>();
        // Three heading lines come before the levels. The last two numbers of a row are the prices
        // the tests rely on: level 2 costs 10 for a retry and 6 once it has been passed, and level
        // 3 is free at both.
        levels_->LoadLevelDatas(comptest::Rows("h\nh\nh\n1,C1,L1,,,,,5,3\n2,C2,L2,,,,,10,6\n3,C3,L3,,,,,0,0\n"));
        binder().Bind<game::LevelInfoManager>().ToValue(levels_);
        binder().Bind<game::GameSaveModule>().ToSingleton();
        auto* hud = engine::GameObject::Create("Hud");
        energy_ = hud->AddComponent<game::UiEnergyControl>();
        xp_ = hud->AddComponent<game::UiXpControl>();
        // 30 covers level 2's price of 10 and still shows a double charge, as 20 would turn into
        // 10. Saving it gives Reloaded() a known starting value even when a test expects no
        // change.
        record().set_energy(30);
        record().energyMax = 100;
        record().SaveState();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->AddComponent<engine::Camera>();
        StepFrames(1);
    }
    // Opens the retry popup for a level and a finishing place. Both go into the competition data
    // first, since Create takes only the closing callback. The half second afterwards lets the
    // popup finish opening before a caller presses anything.
    game::RetryPopup* OpenRetry(int level, int place) {
        data().SelectedLevelIndex = level;
        data().CurLevelRanking = place;
        auto* popup = game::RetryPopup::Create([this] { ++retryClosed_; });
        StepSeconds(0.5f);
        return popup;
    }

    game::LevelInfoManager* levels_ = nullptr;
    game::UiEnergyControl* energy_ = nullptr;
    game::UiXpControl* xp_ = nullptr;
    // Counts runs of the closing callback instead of using a flag, so a popup that reported its
    // closing twice would show up as 2.
    int retryClosed_ = 0;
};

TEST_F(CompPopupResultTest, RetryChargesTheLevelsEnergyOnceAndAsksForTheRun) {
    auto* popup = OpenRetry(2, 5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->energyCost(), 10);
    const std::string retry = studio::GameLocalization::Get("txt_competition_retry_pop_retry");
    // The label is the localized word, two spaces and the price inside a colour tag. White stands
    // for a price that can be paid, here 10 out of 30 energy.
    EXPECT_EQ(popup->_retryInfo->text(), retry + "  <color=#FFFFFF>10</color>");
    // 9 is one short of the price, the closest value that must turn the label red. One frame is
    // enough and no press is needed, so the open popup follows the record's energy.
    record().set_energy(9);
    StepFrames(1);
    EXPECT_EQ(popup->_retryInfo->text(), retry + "  <color=#FF0000>10</color>") << "red as soon as energy is short";
    // Energy has to cover the price again before the press, or the retry would take the shortage
    // path tested below.
    record().set_energy(30);
    StepFrames(1);

    // Two presses with no frame between them imitate a double tap. One charge takes 30 to 20; a
    // second would leave 10 and could run the callback twice.
    ClickKey(popup, "Body/RetryBtn");
    ClickKey(popup, "Body/RetryBtn");
    StepSeconds(1.0f);
    EXPECT_TRUE(data().RetryTrigger);
    EXPECT_EQ(Reloaded().energy, 20) << "the stored record pays the cost once";
    EXPECT_EQ(retryClosed_, 1);
    EXPECT_TRUE(OpenKeys().empty());
    auto popups = Events("popUp");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().Text("popupResult"), "Retry");
}

TEST_F(CompPopupResultTest, RetryWithoutEnoughEnergyOpensTheShortagePopupAndChangesNothing) {
    // 4 is below level 2's price of 10. It is saved as well, so the reloaded value further down
    // shows that the refused retry wrote no charge.
    record().set_energy(4);
    record().SaveState();
    auto* popup = OpenRetry(2, 6);
    ASSERT_NE(popup, nullptr);
    ClickKey(popup, "Body/RetryBtn");
    StepSeconds(0.5f);
    EXPECT_FALSE(data().RetryTrigger);
    EXPECT_EQ(Reloaded().energy, 4);
    ASSERT_FALSE(OpenKeys().empty());
    // The shortage popup is the last key, so it lies on top. The callback count stays at 0 because
    // the retry has not been accepted.
    EXPECT_EQ(OpenKeys().back(), game::ComEnergyNotEnoughPopupView::kTemplatePath);
    EXPECT_EQ(retryClosed_, 0);
}

TEST_F(CompPopupResultTest, RetryOfAFreeLevelStillAsksTheBarAndSetsTheTrigger) {
    // Level 3 has a price of 0, so the retry goes through with all 30 energy left, and the trigger
    // and the closing callback work as for a paid one.
    auto* popup = OpenRetry(3, 4);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->energyCost(), 0);
    ClickKey(popup, "Body/RetryBtn");
    StepSeconds(1.0f);
    EXPECT_TRUE(data().RetryTrigger);
    EXPECT_EQ(Reloaded().energy, 30);
    EXPECT_EQ(retryClosed_, 1);
}

TEST_F(CompPopupResultTest, RetryOfAPassedLevelCostsItsReplayPrice) {
    auto save = binder().GetInstance<game::GameSaveModule>();
    game::LevelSaveData levels;
    // A current level of 3 makes level 2 a passed one, which picks the second price, 6, over 10.
    // It is written to the save module before the popup opens, because the price is checked on the
    // opened popup.
    levels.CurSceneLevel = 3;
    levels.Write(save->LevelSaveData());
    auto* popup = OpenRetry(2, 7);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->energyCost(), 6);
}

TEST_F(CompPopupResultTest, RetryWithoutCompetitionDataClosesItself) {
    // With the binding gone the popup has no competition to retry. It is created directly here, as
    // OpenRetry would first write to that data.
    binder().Unbind<game::CompetitionData>();
    const engine::Ref<game::RetryPopup> popup(game::RetryPopup::Create([this] { ++retryClosed_; }));
    StepSeconds(0.5f);
    EXPECT_TRUE(OpenKeys().empty());
    // The popup may already be destroyed, so it is held by a Ref and IsAlive is asked before
    // isClosed. A raw pointer could dangle at this point.
    EXPECT_TRUE(!popup.IsAlive() || popup->isClosed());
    EXPECT_EQ(Reloaded().energy, 30);
}

TEST_F(CompPopupResultTest, PhotoPlaceTexts) {
    struct {
        int place;
        const char* text;
    } cases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {5, "3rd"}, {0, "3rd"}};
    for (const auto& c : cases) {
        EXPECT_EQ(game::TakePhotoPopupControl::PlaceText(c.place), c.text) << c.place;
    }
}

TEST_F(CompPopupResultTest, EachPhotoReplacesThePreviousFilesButNeverARecordPhoto) {
    auto gallery = std::make_shared<std::vector<std::string>>();
    binder().Bind<studio::SaveImageSignal>().ToSingleton();
    // The gallery refuses each save, which shows that writing and replacing the photo files does
    // not depend on the gallery's answer.
    sdk::PhotoGallerySdk::Current().SetSaveResult(false);
    binder().GetInstance<studio::SaveImageSignal>()->AddListener(
        [gallery](const std::string& path, const std::function<void(bool)>& done) {
            gallery->push_back(path);
            done(sdk::PhotoGallerySdk::Current().SaveImageToGallery(path, "photo"));
        });
    // This stands for a level's record photo in the same folder as the popup's photos. It must
    // outlast all three openings, so the clean-up cannot simply remove every image.
    std::ofstream(Persistent() / "Level_2.png") << "record";
    data().CurLevelRanking = 2;

    std::vector<std::string> names;
    // The first opening has no earlier photo to remove; the second and third do.
    for (int opening = 0; opening < 3; ++opening) {
        auto* popup = game::ComPopupManager::Instance()->ShowPopupWithBase(game::TakePhotoPopupControl::kTemplatePath);
        ASSERT_NE(popup, nullptr);
        StepSeconds(0.6f);
        auto* photo = popup->gameObject()->GetComponent<game::TakePhotoPopupControl>();
        EXPECT_EQ(photo->_prizeDec->text(), "2nd Place!");
        const std::filesystem::path path = photo->imagePath();
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.parent_path(), Persistent());
        EXPECT_EQ(path.extension(), ".jpg") << "named .jpg, holding PNG data";
        EXPECT_TRUE(game::TakePhotoPopupControl::IsPhotoFileName(path.filename().string()));
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(engine::ImageCodec::Detect(bytes), engine::ImageFileType::Png);
        EXPECT_FALSE(photo->haveSaved()) << "a failed gallery save is only logged";
        names.push_back(path.filename().string());
        // The persistent folder holds the newest photo and the record photo, and the cache holds
        // just the newest. A leftover from an earlier opening would make either list longer.
        EXPECT_EQ(CompPopupFiles(Persistent()), (std::vector<std::string>{names.back(), "Level_2.png"}));
        EXPECT_EQ(CompPopupFiles(Cache()), (std::vector<std::string>{names.back()}));
        popup->Close();
        StepFrames(1);
        // The wall clock is moved on by hand between openings, and the first two names are then
        // expected to differ.
        wallClock().Advance(base::TimeSpan::FromSeconds(5));
    }
    EXPECT_NE(names[0], names[1]);
    // The gallery is handed the cache copy, once per opening and in order, not the file in the
    // persistent folder.
    EXPECT_EQ(*gallery, (std::vector<std::string>{(Cache() / names[0]).string(), (Cache() / names[1]).string(),
                                                  (Cache() / names[2]).string()}));
    ExpectLogContains("TakeShoot save = False");
    EXPECT_EQ(engine::PlayerPrefs::GetString(game::TakePhotoPopupControl::kLastPhotoKey), names.back());
}

TEST_F(CompPopupResultTest, ShareSendsThePhotoWithTheShareTextAndOneLink) {
    data().CurLevelRanking = 1;
    auto* popup = game::ComPopupManager::Instance()->ShowPopupWithBase(game::TakePhotoPopupControl::kTemplatePath);
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.6f);
    auto* photo = popup->gameObject()->GetComponent<game::TakePhotoPopupControl>();
    EXPECT_EQ(photo->_prizeDec->text(), "1st Place!");
    ClickKey(popup, "Body/ShareBtn");
    StepFrames(2);
    const auto& calls = sdk::ShareSheetSdk::Current().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, photo->imagePath());
    EXPECT_EQ(calls[0].type, "image/*");
    // The link travels inside the text after a space and a line break, so the separate link field
    // has to stay empty or the message would carry it twice.
    EXPECT_EQ(calls[0].text, studio::GameLocalization::Get("txt_share_body") + " \n" +
                                 game::TakePhotoPopupControl::ShareLink());
    EXPECT_EQ(calls[0].link, "");
    EXPECT_EQ(calls[0].subject, "");
    EXPECT_TRUE(calls[0].chooser);
    EXPECT_EQ(calls[0].chooserTitle, "");
    // The popup is left by its close button, yet the event still reports "Share": the earlier
    // share decides the result.
    popup->CloseBtnClick();
    StepSeconds(0.5f);
    auto popups = Events("popUp");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(popups.back().Text("popupResult"), "Share");
}

TEST_F(CompPopupResultTest, ShareOfAMissingFileSharesNothing) {
    // Two ways of having no file: a path that does not exist and an empty path. Neither may reach
    // the share sheet.
    platform::MirraNativePlugins::ShareFileByNative("text", (Persistent() / "gone.png").string(), "", "", "image/*",
                                                    true, "");
    platform::MirraNativePlugins::ShareFileByNative("text", "", "", "", "image/*", true, "");
    EXPECT_TRUE(sdk::ShareSheetSdk::Current().calls().empty());
    ExpectLogContains("no file to share");
}

TEST_F(CompPopupResultTest, ScorePopupCountsUpOrSkipsToTheFinalValues) {
    // The parts add up to the total, 1000 + 250 + 100 = 1350, and the remaining stamina of 5 gives
    // the bar something to count down to 0.
    data().CompetitionScore = 1000;
    data().StaminaInteger = 250;
    data().StyleScore = 100;
    data().TotalScore = 1350;
    data().StaminaRemain = 5;
    data().SelectedLevelIndex = 1;
    auto* popup = game::WinPopupControl::Create();
    ASSERT_NE(popup, nullptr);
    // Half a second in, the count is still running; after 4.5 s in all it must be over and show
    // the exact totals.
    StepSeconds(0.5f);
    EXPECT_FALSE(popup->animOver());
    StepSeconds(4.0f);
    EXPECT_TRUE(popup->animOver());
    EXPECT_EQ(popup->_compeScore->text(), "1000");
    EXPECT_EQ(popup->_staminaBonus->text(), "250");
    EXPECT_EQ(popup->_totalScore->text(), "1350");
    EXPECT_EQ(popup->_staminaBar->CountDownValue(), 0);
    popup->CloseWithoutAnimation();
    StepFrames(1);

    auto* skipped = game::WinPopupControl::Create();
    StepSeconds(0.5f);
    // The click ends the count at once: the final values are read with no frame stepped in
    // between. A second click below must leave them unchanged.
    skipped->OnShieldClick();
    EXPECT_TRUE(skipped->animOver());
    EXPECT_EQ(skipped->_totalScore->text(), "1350");
    EXPECT_EQ(skipped->_styleBonus->text(), skipped->StyleText(100));
    skipped->OnShieldClick();
    EXPECT_EQ(skipped->_totalScore->text(), "1350");
}

TEST_F(CompPopupResultTest, ScorePopupsExperienceFlightGrantsNothingMore) {
    record().set_xp(10);
    record().SaveState();
    // The gift already holds 40 experience. If the flight granted it too, the stored 10 would
    // become 50.
    data().BoxGift.SetRewerdContent("XP,40", false);
    auto* popup = game::WinPopupControl::Create();
    ASSERT_NE(popup, nullptr);
    StepSeconds(0.5f);
    popup->OnShieldClick();
    auto routine = popup->StartCoroutine(popup->ShowGetExp());
    StepSeconds(6.0f);
    EXPECT_TRUE(routine.IsFinished());
    EXPECT_EQ(Reloaded().xp, 10) << "the run's result granted the experience; the popup adds none";
    // The flight must not leave the experience bar refusing updates once it is over.
    EXPECT_FALSE(xp_->ForceRefuse);
    EXPECT_TRUE(OpenKeys().empty());
}

} // namespace compuitest
