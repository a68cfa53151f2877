#include "framework/data/SettingsStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class SettingsStateModelTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<SettingsStateModel>().ToSingleton();
        settings = binder.GetInstance<SettingsStateModel>();
    }
    void TearDown() override {
        settings.reset();
        binder.Unbind<SettingsStateModel>();
        GameDbTest::TearDown();
    }
    std::string Stored() {
        return QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'settingsState'");
    }

    inject::InjectionBinder binder;
    std::shared_ptr<SettingsStateModel> settings;
};

TEST_F(SettingsStateModelTest, ANewPlayerHasEverySwitchOnAndNoLanguage) {
    EXPECT_TRUE(settings->SoundOn());
    EXPECT_TRUE(settings->MusicOn());
    EXPECT_TRUE(settings->VibrationOn());
    EXPECT_TRUE(settings->ShowingAds());
    EXPECT_FALSE(settings->Language().has_value());
    EXPECT_FALSE(settings->EligibleForPromotion());
    EXPECT_EQ(settings->GetState().ToLogString(),
              "SettingsStateData: Sound:True, Music:True, Vibration:True, NoAds:False,\n\tProperties:"
              "[[GenericPropertyData: Id=eligibleForPromotion, Type=Bool, Value=False]]");
}

TEST_F(SettingsStateModelTest, EverySetterSavesAtOnce) {
    ASSERT_TRUE(settings->ToggleMusic());
    EXPECT_EQ(
        Stored(),
        R"({"sound":true,"music":false,"vibration":true,"noAds":false,"language":null,"properties":[]})");
    ASSERT_TRUE(settings->ToggleMusic());
    EXPECT_TRUE(settings->MusicOn());
    EXPECT_EQ(
        Stored(),
        R"({"sound":true,"music":true,"vibration":true,"noAds":false,"language":null,"properties":[]})");

    ASSERT_TRUE(settings->ToogleVibration());
    ASSERT_TRUE(settings->ToggleSound());
    ASSERT_TRUE(settings->SetLanguage("de"));
    ASSERT_TRUE(settings->SetNoAds(true));
    ExpectLogContains("SettingsStataModel.SetNoAds : settings noAds to:True");
    EXPECT_FALSE(settings->ShowingAds());
    EXPECT_EQ(
        Stored(),
        R"({"sound":false,"music":true,"vibration":false,"noAds":true,"language":"de","properties":[]})");
}

TEST_F(SettingsStateModelTest, PromotionEligibilityReachesTheDatabaseWithTheNextSave) {
    EXPECT_FALSE(settings->EligibleForPromotion());
    EXPECT_EQ(Stored(), "") << "reading the property does not save";
    ASSERT_TRUE(settings->SetPromotionEligibility(true));
    EXPECT_TRUE(settings->EligibleForPromotion());
    EXPECT_NE(Stored().find(R"({"id":"eligibleForPromotion","type":0,"value":"true"})"), std::string::npos);
}

TEST_F(SettingsStateModelTest, ASyncOfTheSettingsReloadsThem) {
    db->SyncState("settingsState", R"({"music":false,"language":"fr"})");
    binder.GetInstance<SyncStatesSignal>()->Dispatch({"settingsState"});
    EXPECT_FALSE(settings->MusicOn());
    EXPECT_TRUE(settings->SoundOn()) << "members missing from the text keep a new player's values";
    EXPECT_EQ(settings->Language(), "fr");
}

} // namespace
} // namespace fw::testdata
