/*
 * Checks the way from raw text to a shown string: first the reader for CSV records and key=value
 * lines, then the lookup tables built on it, and last the game's shipped assets. The table tests
 * choose their source by moving the resource root or installing a load function, then select a
 * language and compare what Get or Format answers. Many of them cover the fallbacks: a missing
 * column, table, key or cell, or a broken pattern, must still leave something to show. Loading is
 * put off until it is needed, so a test must set its root, function or stored language before the
 * first lookup.
 */
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "studio/core/localization/GameByteReader.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/localization/MirraLocalization.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace studio {
namespace {

// ReadCSV answers a pointer to a record, and null at the end of the text. Each record is copied,
// so the result does not depend on the reader's life.
std::vector<std::vector<std::string>> ReadAll(const std::string& text) {
    GameByteReader reader{std::string_view(text)};
    std::vector<std::vector<std::string>> records;
    while (const auto* record = reader.ReadCSV()) {
        records.push_back(*record);
    }
    return records;
}

using Records = std::vector<std::vector<std::string>>;

TEST(GameByteReaderTest, CsvRecords) {
    struct Case {
        const char* name;
        std::string text;
        Records expected;
    };
    // In the backslash-n case the text holds two characters, a backslash and an n, which become
    // one line break; in the other cases \n is a real break. A comma at the end of a line opens no
    // further field, so "a,b," has two fields, while "a,,c" keeps its empty middle one and has
    // three.
    const Case cases[] = {
        {"plain fields, not trimmed", "a, b ,c\n", {{"a", " b ", "c"}}},
        {"a trailing comma adds no empty field", "a,b,\n", {{"a", "b"}}},
        {"an empty field inside stays", "a,,c\n", {{"a", "", "c"}}},
        {"quoted comma and doubled quote", "k,\"x, \"\"y\"\"\",z\n", {{"k", "x, \"y\"", "z"}}},
        {"quoted field closing the line", "k,\"v\"\n", {{"k", "v"}}},
        {"quoted field over two lines", "k,\"one\ntwo\",z\n", {{"k", "one\ntwo", "z"}}},
        {"quoted field over CR LF lines gets one break", "k,\"one\r\ntwo\"\r\n", {{"k", "one\ntwo"}}},
        {"backslash-n is a line break", "k,a\\nb\n", {{"k", "a\nb"}}},
        {"empty lines, CR LF and leading tabs between records",
         "a,b\r\n\r\n\n\tc,d",
         {{"a", "b"}, {"c", "d"}}},
        {"text ending inside quotes keeps what was read", "k,\"open", {{"k", "open"}}},
        {"no text", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.text), c.expected);
    }
}

TEST(GameByteReaderTest, KeyValueLines) {
    GameByteReader reader{
        std::string_view("// comment\n\n  greeting  =  Hello\\nthere  \nno equals\n= novalue\n"
                         "nokey =\nsame=first\nsame=second\nurl = a=b\n")};
    // A line splits at its first equals sign, so "url = a=b" gives the value "a=b", and spaces
    // around key and value are dropped. Lines without an equals sign, a key or a value add
    // nothing, and a repeated key keeps its last value.
    const auto dict = reader.ReadDictionary();
    const std::map<std::string, std::string> expected{
        {"greeting", "Hello\nthere"}, {"same", "second"}, {"url", "a=b"}};
    EXPECT_EQ(dict, expected);
}

TEST(GameByteReaderTest, LinesAndEnd) {
    GameByteReader reader{std::string_view("one\r\n\r\ntwo")};
    EXPECT_TRUE(reader.canRead());
    EXPECT_EQ(reader.ReadLine(), "one");
    // With false, the empty line between the two texts comes back as "". That differs from
    // nullopt, which marks the end of the text.
    EXPECT_EQ(reader.ReadLine(false), "");
    EXPECT_EQ(reader.ReadLine(), "two");
    EXPECT_FALSE(reader.canRead());
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
    // The cast names the TextAsset overload. A reader without an asset is at its end from the
    // start.
    GameByteReader none(static_cast<const engine::TextAsset*>(nullptr));
    EXPECT_FALSE(none.canRead());
    EXPECT_EQ(none.ReadCSV(), nullptr);
}

class LocalizationTest : public hftest::EngineFixture {
protected:
    void UseRoot(const std::filesystem::path& root) { engine::Resources::set_root(root.string()); }
    std::filesystem::path Data() const { return hftest::TestDataDir(); }
};

TEST_F(LocalizationTest, LookupsInTheSelectedColumn) {
    MirraLocalization::SetLanguage("language_fr");
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"hello", "Bonjour mobile"},    // the " Mobile" row comes first
        {"no_such_key", "no_such_key"}, // an unknown key answers itself
        {"short_row", "short_row"},     // both rows too short for the column
        {"empty_cell", ""},
        {"txt_quote", "Dis \"salut\", ami"},
        {"txt_two_lines", "Premier\nSecond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MirraLocalization::Get(c.key), c.expected);
    }
    EXPECT_EQ(MirraLocalization::language(), "language_fr");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Language"), "language_fr");
    EXPECT_EQ(MirraLocalization::knownLanguages(),
              (std::vector<std::string>{"language_en", "language_fr", "language_zh_hant"}));
    // Exists asks for the row, not for a text: short_row exists although Get has just answered
    // with its key.
    EXPECT_TRUE(MirraLocalization::Exists("short_row"));
    EXPECT_FALSE(MirraLocalization::Exists("no_such_key"));

    // The same row has a text in English, so the fallback to the key is decided by column. A cell
    // that is present but empty gives "" and not the key.
    MirraLocalization::SetLanguage("language_en");
    EXPECT_EQ(MirraLocalization::Get("short_row"), "Mobile English");
    EXPECT_EQ(MirraLocalization::Get("txt_two_lines"), "First\nSecond");
}

TEST_F(LocalizationTest, FirstLookupLoadsTheStoredLanguage) {
    // The preference can still be set here because nothing is loaded until the first Get, and
    // asking IsDictionaryLoaded does not start a load.
    engine::PlayerPrefs::SetString("Language", "language_zh_hant");
    EXPECT_FALSE(MirraLocalization::IsDictionaryLoaded());
    EXPECT_EQ(MirraLocalization::Get("hello"), "你好手機");
    EXPECT_TRUE(MirraLocalization::IsDictionaryLoaded());
}

// Selecting a language the table has no column for used to empty both tables, so every text on
// screen showed its key.
TEST_F(LocalizationTest, ALanguageThatIsNoColumnReadsEnglish) {
    // French comes first so that a loaded table and a real choice are there for the failed switch
    // to disturb.
    MirraLocalization::SetLanguage("language_fr");
    MirraLocalization::SetLanguage("language_xx");
    EXPECT_EQ(MirraLocalization::Get("hello"), "Hello phone");
    EXPECT_TRUE(MirraLocalization::IsDictionaryLoaded());
    // The language reported is the column in use, not the one that was asked for.
    EXPECT_EQ(MirraLocalization::language(), "language_en");
    ExpectLogContains("no column \"language_xx\"");

    // The game's own table does the same, through its own retry with English.
    EXPECT_FALSE(GameLocalization::LoadAndSelect("language_xx"));
    GameLocalization::SetLanguage("language_xx");
    EXPECT_TRUE(GameLocalization::IsDictionaryLoaded());
    EXPECT_EQ(GameLocalization::Table().languageIndex(), 0);
}

TEST_F(LocalizationTest, LaterDuplicateKeyWinsWithAWarning) {
    ASSERT_TRUE(MirraLocalization::LoadCSV(std::string("KEY,language_en\ndup,first\ndup,second\n")));
    MirraLocalization::SelectLanguage("language_en");
    EXPECT_EQ(MirraLocalization::Get("dup"), "second");
    ExpectLogContains("Localization key 'dup' is already present");
    // The header needs a key cell and at least one language, so a single cell makes the load fail.
    EXPECT_FALSE(MirraLocalization::LoadCSV(std::string("only_one_column\n")));
}

TEST_F(LocalizationTest, WithoutTheTableTheLanguagesListIsUsed) {
    UseRoot(Data() / "NoTable" / "Resources");
    MirraLocalization::SetLanguage("language_de");
    EXPECT_EQ(MirraLocalization::Get("hello"), "Hallo");
    // A list holds one language, so the known languages shrink to the one whose list was read.
    EXPECT_EQ(MirraLocalization::knownLanguages(), std::vector<std::string>{"language_de"});

    // A language without a list of its own reads the English list.
    MirraLocalization::SetLanguage("language_fr");
    EXPECT_EQ(MirraLocalization::Get("hello"), "Hello from the list");
    EXPECT_EQ(MirraLocalization::Get("two"), "one\ntwo");

    // The game's table has no such fallback.
    EXPECT_FALSE(GameLocalization::LoadDictionary("language_fr"));
    // A list of the language's own is still read, as German shows; what the French call lacked was
    // the step to the English list.
    EXPECT_TRUE(GameLocalization::LoadDictionary("language_de"));
}

TEST_F(LocalizationTest, NothingToReadAnswersKeys) {
    UseRoot(tempRoot() / "nothing");
    EXPECT_EQ(MirraLocalization::Get("hello"), "hello");
    // The flag stays false after a failed load, which lets the next lookup try again instead of
    // leaving the game on bare keys.
    EXPECT_FALSE(MirraLocalization::IsDictionaryLoaded());
    // Tried again on the next lookup once there is a table.
    UseRoot(Data() / "Resources");
    EXPECT_EQ(MirraLocalization::Get("hello"), "Hello phone");
}

TEST_F(LocalizationTest, LoadFunctionReplacesTheResources) {
    std::vector<std::string> asked;
    MirraLocalization::set_loadFunction([&asked](const std::string& path) -> std::optional<std::string> {
        asked.push_back(path);
        if (path == "GameLocalization") {
            return std::string("KEY,language_en\nhello,From the function\n");
        }
        // An empty optional tells the table that this path has no resource.
        return std::nullopt;
    });
    EXPECT_EQ(MirraLocalization::Get("hello"), "From the function");
    // One path was asked for, once: with the table found, no language list is tried and the lookup
    // reads nothing twice.
    EXPECT_EQ(asked, std::vector<std::string>{"GameLocalization"});
}

TEST_F(LocalizationTest, GameLocalizationReadsTheStudioTable) {
    // The language is set on the studio side alone, which is enough because the game class takes
    // its texts from that table. The pattern "Niv.{0}" with 4 gives "Niv.4".
    MirraLocalization::SetLanguage("language_fr");
    EXPECT_EQ(GameLocalization::Get("hello"), "Bonjour mobile");
    EXPECT_EQ(GameLocalization::Localize("txt_level_text"), "Niv.{0}");
    EXPECT_EQ(GameLocalization::Format("txt_level_text", 4), "Niv.4");
    EXPECT_FALSE(GameLocalization::IsDictionaryLoaded()) << "its own table is not read for texts";
}

// Translated texts are format patterns written by translators: a broken one must still show.
TEST_F(LocalizationTest, FormatsWithBrokenPatternsShowTheText) {
    MirraLocalization::SetLanguage("language_en");
    // The added rows hold a key and one text, which is enough for the English column selected
    // above.
    MirraLocalization::AddCSV({"txt_stray_close", "Win } now {0}"});
    MirraLocalization::AddCSV({"txt_two_args", "{0} of {1}"});
    MirraLocalization::AddCSV({"txt_escaped", "{{0}} is {0}"});
    MirraLocalization::AddCSV({"txt_bad_index", "{x}"});
    struct Case {
        const char* key;
        std::string expected;
    };
    // Each pattern gets the single argument 7. In "{{0}} is {0}" the doubled braces become plain
    // ones, giving "{0} is 7". "{0} of {1}" lacks its second argument, so the whole pattern is
    // shown and not a half-filled "7 of {1}".
    const Case cases[] = {
        {"txt_level_text", "Lv.7"},           {"txt_escaped", "{0} is 7"},    {"txt_broken", "Level {0"},
        {"txt_stray_close", "Win } now {0}"}, {"txt_two_args", "{0} of {1}"}, {"txt_bad_index", "{x}"},
        {"no_such_key", "no_such_key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MirraLocalization::Format(c.key, 7), c.expected);
    }
    ExpectLogContains("MirraLocalization->Format: the text of \"txt_broken\" is not a valid format");
}

// The shipped table: every key has a text in every column, and the formats the game uses parse.
TEST_F(LocalizationTest, ShippedTableIsComplete) {
    // Reads the assets in the source tree instead of the test data, so a gap in the game's own
    // table fails here.
    UseRoot(std::filesystem::path(HF_SOURCE_DIR) / "assets" / "Resources");
    const auto languages = MirraLocalization::knownLanguages();
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages.front(), "language_en");
    for (const auto& language : languages) {
        SCOPED_TRACE(language);
        MirraLocalization::SetLanguage(language);
        // An unknown language would fall back to English, so this proves that the column itself
        // was selected; without it the checks below could pass on English texts.
        EXPECT_EQ(MirraLocalization::language(), language);
        for (const auto& [key, texts] : MirraLocalization::dictionary()) {
            SCOPED_TRACE(key);
            // The row holds the texts without the key, so a complete one has as many entries as
            // there are languages. The count is needed because a short row would answer its key,
            // which passes the check for an empty text below.
            EXPECT_EQ(texts.size(), languages.size());
            EXPECT_NE(MirraLocalization::Get(key), "");
            // Three arguments let patterns that use {0} to {2} parse; a text with fewer places
            // ignores the rest.
            EXPECT_TRUE(base::TryFormat(MirraLocalization::Get(key), "a", "b", "c").ok());
        }
    }
    for (const auto& language : languages) {
        SCOPED_TRACE(language);
        // The lists are loaded directly, because with the table present the lookups above would
        // not reveal that one is missing.
        auto* list = engine::Resources::Load<engine::TextAsset>(language);
        ASSERT_NE(list, nullptr) << "every language has its key=value fallback list";
        GameByteReader reader(list);
        EXPECT_FALSE(reader.ReadDictionary().empty());
    }
}

} // namespace
} // namespace studio
