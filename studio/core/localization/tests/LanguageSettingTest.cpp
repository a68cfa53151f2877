/*
 * Checks how the game's language is chosen, saved and switched, from the device's locale down to
 * the text that a lookup returns. The fixture's helpers set the platform and its language; a test
 * then calls LoadLanguage or SetLanguage, or dispatches the set signal, and reads the outcome from
 * the setting, the preferences and MirraLocalization. The expected texts come from the test data's
 * table, so they depend on the columns it has. A second start of the game is played by tearing the
 * engine down and setting it up again inside a test.
 */
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/localization/MirraLanguageCommand.h"
#include "studio/core/localization/MirraLanguageSetting.h"
#include "studio/core/localization/MirraLocalization.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace studio {
namespace {

class LanguageSettingTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        // Removes the source while the engine is still up, so that one test's locale is not left
        // for the next.
        MirraLanguageSetting::set_AndroidLocaleSource({});
        EngineFixture::TearDown();
    }
    void OnAndroid(std::string locale) {
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        // The lambda holds its own copy of the locale, so the source stays usable after this
        // helper returns.
        MirraLanguageSetting::set_AndroidLocaleSource([locale] { return locale; });
    }
    void OnDesktop(engine::SystemLanguage language) {
        engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
        engine::Application::set_systemLanguage(language);
    }
};

TEST_F(LanguageSettingTest, ColumnNames) {
    // The cast value 42 is none of the named languages and must give the English column.
    const std::pair<MirraLanguage, const char*> cases[] = {
        {MirraLanguage::English, "language_en"},
        {MirraLanguage::ChineseSimplified, "language_zh_hans"},
        {MirraLanguage::Japanese, "language_ja"},
        {MirraLanguage::Korean, "language_ko"},
        {MirraLanguage::ChineseTraditional, "language_zh_hant"},
        {MirraLanguage::Russia, "language_ru"},
        {MirraLanguage::French, "language_fr"},
        {MirraLanguage::Italien, "language_it"},
        {MirraLanguage::German, "language_de"},
        {MirraLanguage::Spanish, "language_es"},
        {MirraLanguage::Portuguese, "language_pt"},
        {static_cast<MirraLanguage>(42), "language_en"},
    };
    for (const auto& [language, column] : cases) {
        SCOPED_TRACE(ToString(language));
        EXPECT_EQ(MirraLanguageSetting::GetLanguageName(language), column);
        // The round trip through the name is checked for values up to 10, which leaves out the
        // cast value 42.
        if (static_cast<int>(language) <= 10) {
            EXPECT_EQ(ParseMirraLanguage(ToString(language)), language);
        }
    }
    // The saved preference uses this spelling, so changing it would make stored choices
    // unreadable. "Italian" parses to nothing.
    EXPECT_EQ(ToString(MirraLanguage::Italien), "Italien");
    EXPECT_EQ(ParseMirraLanguage("Italian"), std::nullopt);
}

TEST_F(LanguageSettingTest, AndroidLocalePrefixes) {
    // Chinese depends on the region: zh_CN is simplified, zh_TW and zh_HK are traditional, and
    // zh_SG gives English. For the other languages the prefix is enough, as fr_CA and de_AT show.
    // An unsupported or empty locale gives English.
    const std::pair<const char*, MirraLanguage> cases[] = {
        {"zh_CN", MirraLanguage::ChineseSimplified},
        {"zh_TW", MirraLanguage::ChineseTraditional},
        {"zh_HK", MirraLanguage::ChineseTraditional},
        {"zh_SG", MirraLanguage::English},
        {"ja_JP", MirraLanguage::Japanese},
        {"ko_KR", MirraLanguage::Korean},
        {"ru_RU", MirraLanguage::Russia},
        {"fr_CA", MirraLanguage::French},
        {"it_IT", MirraLanguage::Italien},
        {"de_AT", MirraLanguage::German},
        {"es_MX", MirraLanguage::Spanish},
        {"pt_BR", MirraLanguage::Portuguese},
        {"nl_NL", MirraLanguage::English},
        {"", MirraLanguage::English},
    };
    for (const auto& [locale, language] : cases) {
        SCOPED_TRACE(locale);
        OnAndroid(locale);
        EXPECT_EQ(MirraLanguageSetting::GetDeviceLanguage(), language);
    }
}

TEST_F(LanguageSettingTest, SystemLanguages) {
    using SL = engine::SystemLanguage;
    // Off Android the engine's system language decides. Chinese maps to simplified here, while
    // ChineseTraditional gives English, unlike zh_TW on Android.
    const std::pair<SL, MirraLanguage> cases[] = {
        {SL::Chinese, MirraLanguage::ChineseSimplified},
        {SL::ChineseTraditional, MirraLanguage::English},
        {SL::Japanese, MirraLanguage::Japanese},
        {SL::Korean, MirraLanguage::Korean},
        {SL::Russian, MirraLanguage::Russia},
        {SL::French, MirraLanguage::French},
        {SL::Italian, MirraLanguage::Italien},
        {SL::German, MirraLanguage::German},
        {SL::Spanish, MirraLanguage::Spanish},
        {SL::Portuguese, MirraLanguage::Portuguese},
        {SL::Dutch, MirraLanguage::English},
    };
    for (const auto& [system, language] : cases) {
        SCOPED_TRACE(engine::SystemLanguageName(system));
        OnDesktop(system);
        EXPECT_EQ(MirraLanguageSetting::GetDeviceLanguage(), language);
    }
}

TEST_F(LanguageSettingTest, FirstStartTakesTheDeviceLanguageWithoutSavingIt) {
    OnAndroid("zh_HK");
    MirraLanguageSetting::LoadLanguage();
    EXPECT_EQ(MirraLanguageSetting::Language(), MirraLanguage::ChineseTraditional);
    EXPECT_EQ(MirraLocalization::language(), "language_zh_hant");
    EXPECT_EQ(MirraLocalization::Get("hello"), "你好手機");
    // The device's language is applied without being written under SAVEKEY, so it does not count
    // as the player's choice at the next start. The table's own preference "Language" is written
    // all the same, and holds the column name.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(MirraLanguageSetting::SAVEKEY));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Language"), "language_zh_hant");
    EXPECT_TRUE(MirraLanguageSetting::LanguageLoaded());

    // Later calls do nothing.
    OnAndroid("fr_FR");
    MirraLanguageSetting::LoadLanguage();
    EXPECT_EQ(MirraLanguageSetting::Language(), MirraLanguage::ChineseTraditional);
}

TEST_F(LanguageSettingTest, SavedChoiceWinsOverTheDeviceAtTheNextStart) {
    MirraLanguageSetting::SetLanguage(MirraLanguage::Italien);
    EXPECT_EQ(engine::PlayerPrefs::GetString(MirraLanguageSetting::SAVEKEY), "Italien");
    // The preferences are written to disk and read into a string before the first engine goes. The
    // string is then put at the new engine's path and reloaded, so the test does not rely on the
    // file outliving the restart.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    std::ifstream saved(engine::PlayerPrefs::FilePath());
    const std::string prefsFile((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());

    // A new process (a fresh engine) with the same stored preferences, on a German device.
    ShutdownEngine();
    // The qualified calls restart the base fixture directly; this class's own TearDown still runs
    // once at the end of the test.
    EngineFixture::TearDown();
    EngineFixture::SetUp();
    std::ofstream(engine::PlayerPrefs::FilePath()) << prefsFile;
    engine::PlayerPrefs::ReloadFromDiskForTests();
    // Guards the premise: if the language still counted as loaded, LoadLanguage would do nothing
    // and the result would prove nothing about the saved choice.
    ASSERT_FALSE(MirraLanguageSetting::LanguageLoaded());
    OnAndroid("de_DE");
    MirraLanguageSetting::LoadLanguage();
    EXPECT_EQ(MirraLanguageSetting::Language(), MirraLanguage::Italien);
}

TEST_F(LanguageSettingTest, LanguageWithoutAColumnStillShowsEnglishTexts) {
    // The test table has no Korean column. The setting keeps the requested Korean while the texts
    // come from the English column, so the two can differ.
    MirraLanguageSetting::SetLanguage(MirraLanguage::Korean);
    EXPECT_EQ(MirraLanguageSetting::Language(), MirraLanguage::Korean);
    EXPECT_EQ(MirraLocalization::Get("hello"), "Hello phone");
}

TEST_F(LanguageSettingTest, StartWithoutAnyTableIsTriedAgain) {
    // A folder without tables makes the first load fail. The loaded flag must stay false, or the
    // second call would return early and the French device would not get its texts.
    engine::Resources::set_root((tempRoot() / "none").string());
    OnDesktop(engine::SystemLanguage::French);
    MirraLanguageSetting::LoadLanguage();
    EXPECT_FALSE(MirraLanguageSetting::LanguageLoaded());
    engine::Resources::set_root((std::filesystem::path(hftest::TestDataDir()) / "Resources").string());
    MirraLanguageSetting::LoadLanguage();
    EXPECT_TRUE(MirraLanguageSetting::LanguageLoaded());
    EXPECT_EQ(MirraLocalization::Get("hello"), "Bonjour mobile");
}

TEST_F(LanguageSettingTest, UnknownSavedNameFallsBackToEnglish) {
    // A saved name that does not parse counts as English, not as a missing choice; otherwise the
    // fr_FR device would make the answer French.
    engine::PlayerPrefs::SetString(MirraLanguageSetting::SAVEKEY, "Klingon");
    OnAndroid("fr_FR");
    MirraLanguageSetting::LoadLanguage();
    EXPECT_EQ(MirraLanguageSetting::Language(), MirraLanguage::English);
}

TEST_F(LanguageSettingTest, CommandSwitchesOnlyToAnotherLanguage) {
    // A local binder takes the place of the game context and is wired as the module does it: both
    // signals as bindings, the command on the set signal.
    inject::InjectionBinder binder;
    binder.Bind<MirraLanguageSetSingal>().ToSingleton();
    binder.Bind<MirraLanguageUpdateSingal>().ToSingleton();
    inject::CommandBinder commands(binder);
    commands.Bind<MirraLanguageSetSingal>().To<MirraLanguageCommand>();
    int updates = 0;
    // The test does not dispatch the update signal itself, so a rise in this count comes from the
    // command.
    binder.GetInstance<MirraLanguageUpdateSingal>()->AddListener([&updates] { ++updates; });
    MirraLanguageSetting::LoadLanguage();
    ASSERT_EQ(MirraLanguageSetting::Language(), MirraLanguage::English);

    // Asking for the language already in use must neither refresh the views nor save a preference;
    // otherwise a language taken from the device would turn into a player's choice.
    binder.GetInstance<MirraLanguageSetSingal>()->Dispatch(MirraLanguage::English);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(MirraLanguageSetting::SAVEKEY));

    // A different language goes the whole way: one refresh, the new setting, the saved name and
    // the French text.
    binder.GetInstance<MirraLanguageSetSingal>()->Dispatch(MirraLanguage::French);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(MirraLanguageSetting::Language(), MirraLanguage::French);
    EXPECT_EQ(engine::PlayerPrefs::GetString(MirraLanguageSetting::SAVEKEY), "French");
    EXPECT_EQ(MirraLocalization::Get("hello"), "Bonjour mobile");
}

} // namespace
} // namespace studio
