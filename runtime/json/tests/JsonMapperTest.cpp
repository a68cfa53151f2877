/*
 * Tests the record mapper from end to end: records declared with the HF_JSON macros are written to
 * text or trees, read back and compared. The records at the top cover the supported member kinds,
 * and MakeSample with kSampleJson gives one filled record and its expected text. The tests then go
 * through defaults, errors, enums, inheritance, the two styles, date-times and very wide records.
 * The last ones hold the direct text writer to the dump of the tree, and ParseDocument to the
 * limits of ParseTree. The default date-time converter is process-wide state, so the test that
 * changes it sets it back.
 */
#include "runtime/json/JsonMapper.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/json/Value.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <map>

namespace json {
namespace {

// The gap before 5 separates a value from a position: Blue is third in the list, yet must be
// written as 5.
enum class Color { Red = 0, Green = 1, Blue = 5 };
HF_JSON_ENUM(Color, Red, Green, Blue)

struct Inner {
    std::string name;
    int count = 0;
    HF_JSON_FIELDS(Inner, name, count)
};

// Brings together the member kinds the mapper handles, including nested records, lists of them and
// maps.
struct Sample {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint16_t u16 = 0;
    int i32 = 0;
    std::int64_t big = 0;
    std::uint64_t ubig = 0;
    float f = 0;
    double d = 0;
    // Not empty, so a test can tell a member that kept its default from one that was overwritten
    // with "".
    std::string text = "default";
    Color color = Color::Red;
    std::optional<std::string> note;
    std::vector<int> list;
    std::list<std::string> names;
    std::optional<Inner> maybeInner;
    Inner inner;
    std::vector<Inner> inners;
    // Keeps insertion order, while the std::map below sorts by key; the round trip relies on this
    // order.
    base::OrderedMap<std::string, int> counts;
    std::map<std::string, std::vector<Inner>> groups;
    // The order of this list is the order of the written members, which kSampleJson follows.
    HF_JSON_FIELDS(Sample, flag, tiny, u16, i32, big, ubig, f, d, text, color, note, list, names, maybeInner,
                   inner, inners, counts, groups)
};

struct Named {
    Color color = Color::Green;
    std::vector<Color> colors;
    // Makes the enums of this record be written by name, those inside the list included. Sample
    // lacks the line and writes numbers.
    HF_JSON_ENUMS_AS_NAMES()
    HF_JSON_FIELDS(Named, color, colors)
};

// The base is named to the macro so that its members are mapped along with the record's own.
struct Derived : Inner {
    bool extra = true;
    HF_JSON_FIELDS_DERIVED(Derived, Inner, extra)
};

struct Stamped {
    base::DateTime when;
    base::OrderedMap<std::string, base::DateTime> times;
    HF_JSON_FIELDS(Stamped, when, times)
};

// The Value member lets a record carry JSON whose shape is not known in advance.
struct WithTree {
    int code = 0;
    Value data;
    HF_JSON_FIELDS(WithTree, code, data)
};

// Fills the record with values that are easy to damage: the ends of the 64-bit ranges, quotes and
// non-ASCII text, and lists that are not sorted. maybeInner is left absent on purpose of the
// expected text, which shows it as null.
Sample MakeSample() {
    Sample s;
    s.flag = true;
    s.tiny = -8;
    s.u16 = 65535;
    s.i32 = -123;
    s.big = std::numeric_limits<std::int64_t>::min();
    s.ubig = std::numeric_limits<std::uint64_t>::max();
    // Exactly representable in binary, so it prints as 0.5 even after widening to double.
    s.f = 0.5f;
    s.d = 0.1;
    s.text = "h\u00e9 \"q\"";
    s.color = Color::Blue;
    s.note = "n";
    s.list = {3, 1, 2};
    s.names = {"b", "a"};
    s.inner = {"in", 2};
    s.inners = {{"x", 1}, {"y", 2}};
    // Neither sorted nor reverse-sorted, so a map that reorders its keys is noticed.
    s.counts["zeta"] = 1;
    s.counts["alpha"] = 2;
    s.counts["mid"] = 3;
    s.groups["g"] = {{"z", 9}};
    return s;
}

constexpr const char* kSampleJson =
    R"({"flag":true,"tiny":-8,"u16":65535,"i32":-123,"big":-9223372036854775808,"ubig":18446744073709551615,)"
    R"("f":0.5,"d":0.1,"text":"h\u00e9 \"q\"","color":5,"note":"n","list":[3,1,2],"names":["b","a"],)"
    R"("maybeInner":null,"inner":{"name":"in","count":2},"inners":[{"name":"x","count":1},{"name":"y","count":2}],)"
    R"("counts":{"zeta":1,"alpha":2,"mid":3},"groups":{"g":[{"name":"z","count":9}]}})";

TEST(JsonMapper, WritesMembersInDeclarationOrderAndReadsThemBack) {
    Sample s = MakeSample();
    std::string text = ToJson(s);
    // The expected text is parsed and dumped again, so the comparison does not depend on whether é
    // is spelled as an escape or as raw bytes. Member order still counts.
    EXPECT_EQ(text, Dump(Tree::parse(kSampleJson)));
    auto read = FromJson<Sample>(text);
    ASSERT_TRUE(read.ok()) << read.error().ToString();
    EXPECT_EQ(ToJson(read.value()), text);
    EXPECT_EQ(read.value().big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(read.value().ubig, std::numeric_limits<std::uint64_t>::max());
    std::vector<std::string> keys;
    for (const auto& [k, v] : read.value().counts) {
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST(JsonMapper, FloatsAreWrittenAsDoubles) {
    Sample s;
    s.f = 0.1f;
    auto tree = ToTree(s);
    // Widening 0.1f gives 0.10000000149011612, not 0.1. That longer number is what must be stored,
    // because narrowing it again returns exactly the same float.
    EXPECT_EQ(tree["f"].get<double>(), static_cast<double>(0.1f));
    EXPECT_EQ(FromTree<Sample>(tree).value().f, 0.1f);
}

TEST(JsonMapper, SkipsUnknownMembersAndKeepsDefaultsForMissingOnesAndNulls) {
    struct Case {
        const char* name;
        const char* text;
        std::string expectText;
        int expectI32;
        std::size_t expectInners;
    };
    // The cases leave members out, add unknown ones at the top level and inside a nested record,
    // and send nulls. The last one shows that 3.0 is accepted for an integer because its fraction
    // is zero; 1.5 is refused in the next test.
    const std::vector<Case> cases = {
        {"empty object", "{}", "default", 0, 0},
        {"unknown members", R"({"zzz":[1,{"a":2}],"i32":4,"other":null})", "default", 4, 0},
        {"nulls keep defaults", R"({"text":null,"i32":null,"inners":null})", "default", 0, 0},
        {"later versions' members", R"({"inners":[{"name":"a","count":1,"newer":true}],"text":"t"})", "t", 0,
         1},
        {"whole number with fraction", R"({"i32":3.0})", "default", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = FromJson<Sample>(c.text);
        ASSERT_TRUE(read.ok()) << read.error().ToString();
        EXPECT_EQ(read.value().text, c.expectText);
        EXPECT_EQ(read.value().i32, c.expectI32);
        EXPECT_EQ(read.value().inners.size(), c.expectInners);
    }
}

// Syntax errors carry a byte offset and an empty path; type errors carry a path and NoPosition.
TEST(JsonMapper, RejectsBadDocumentsWithPositionOrPathAndChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t position; // NoPosition for a type error
        std::string path;
    };
    // Offsets count from zero. The truncated text is 13 bytes long and fails at its end, 13; in
    // {"list":[1,2,]} offset 13 is the closing bracket; and of 300 opening brackets the 257th, at
    // offset 256, is the first one too many. The numeric cases sit just outside a type, such as
    // 2147483648 for a 32-bit int.
    const std::vector<Case> cases = {
        {"truncated", R"({"flag":true,)", 13, ""},
        {"trailing comma in array", R"({"list":[1,2,]})", 13, ""},
        {"empty text", "", 0, ""},
        {"garbage after document", R"({} x)", 3, ""},
        {"string for integer", R"({"i32":"5"})", JsonError::NoPosition, "$.i32"},
        {"nested wrong kind", R"({"inners":[{"count":1},{"count":"two"}]})", JsonError::NoPosition,
         "$.inners[1].count"},
        {"map value wrong kind", R"({"counts":{"a":1,"b":true}})", JsonError::NoPosition, "$.counts[\"b\"]"},
        {"integer too large for int32", R"({"i32":2147483648})", JsonError::NoPosition, "$.i32"},
        {"negative into unsigned", R"({"u16":-1})", JsonError::NoPosition, "$.u16"},
        {"beyond int64", R"({"big":9223372036854775808})", JsonError::NoPosition, "$.big"},
        {"fraction into integer", R"({"tiny":1.5})", JsonError::NoPosition, "$.tiny"},
        {"too large for a float", R"({"f":1e300})", JsonError::NoPosition, "$.f"},
        {"unknown enum name", R"({"color":"Purple"})", JsonError::NoPosition, "$.color"},
        {"document not an object", R"([1])", JsonError::NoPosition, "$"},
        {"too deep", std::string(300, '[') + std::string(300, ']'), 256, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target starts filled, so a partial write would show. In the nested case the first
        // element of inners is valid and the second is not, and still nothing may change.
        Sample held = MakeSample();
        const std::string before = ToJson(held);
        auto read = FromJsonOverwrite(c.text, held);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().position, c.position) << read.error().ToString();
        EXPECT_EQ(read.error().path, c.path) << read.error().ToString();
        EXPECT_FALSE(read.error().message.empty());
        EXPECT_EQ(ToJson(held), before);
        // Going through AsResult must keep the whole message, as it reduces the error to plain
        // text.
        EXPECT_EQ(FromJson<Sample>(c.text).AsResult().error(), read.error().ToString());
    }
}

TEST(JsonMapper, OverwriteKeepsMembersTheTextLacks) {
    Sample held = MakeSample();
    // An explicit null empties an optional member, whereas text, which is absent from the JSON,
    // keeps what it held.
    ASSERT_TRUE(FromJsonOverwrite(R"({"i32":9,"note":null})", held).ok());
    EXPECT_EQ(held.i32, 9);
    EXPECT_FALSE(held.note.has_value());
    EXPECT_EQ(held.text, MakeSample().text);
}

TEST(JsonMapper, EnumsAreNumbersUnlessTheRecordAsksForNames) {
    Sample s;
    s.color = Color::Green;
    EXPECT_EQ(ToTree(s)["color"], 1);
    Named n;
    // 42 matches no enumerator, so even a record that writes names falls back to the number
    // instead of failing.
    n.colors = {Color::Blue, static_cast<Color>(42)};
    EXPECT_EQ(ToJson(n), R"({"color":"Green","colors":["Blue",42]})");
    struct Case {
        const char* text;
        Color color;
    };
    for (const Case& c : std::vector<Case>{{R"({"color":"Blue"})", Color::Blue},
                                           {R"({"color":5})", Color::Blue},
                                           {R"({"color":0})", Color::Red}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FromJson<Named>(c.text).value().color, c.color);
        // Reading does not depend on how the record writes: Sample writes numbers but still takes
        // "Blue".
        EXPECT_EQ(FromJson<Sample>(c.text).value().color, c.color);
    }
}

TEST(JsonMapper, DerivedRecordWritesBaseMembersFirst) {
    Derived d;
    d.name = "n";
    d.count = 1;
    EXPECT_EQ(ToJson(d), R"({"name":"n","count":1,"extra":true})");
    // The members come in another order than they are written and name is missing, which reading
    // by name must allow.
    EXPECT_FALSE(FromJson<Derived>(R"({"extra":false,"count":4})").value().extra);
}

TEST(JsonMapper, StylesDifferInAbsentValuesAndMaps) {
    Sample s;
    // Only counts gets an entry. groups stays empty, yet the object mapper must still write it, so
    // a missing groups means that the style skipped maps.
    s.counts["a"] = 1;
    struct Case {
        Style style;
        const char* note;
        const char* maybeInner;
        bool hasCounts;
    };
    const std::vector<Case> cases = {
        {Style::ObjectMapper, "null", "null", true},
        {Style::EngineUtility, R"("")", R"({"name":"","count":0})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        Settings settings{c.style, nullptr};
        auto tree = ToTree(s, settings);
        EXPECT_EQ(Dump(tree["note"]), c.note);
        EXPECT_EQ(Dump(tree["maybeInner"]), c.maybeInner);
        EXPECT_EQ(tree.contains("counts"), c.hasCounts);
        EXPECT_EQ(tree.contains("groups"), c.hasCounts);
        // An empty string is a present value in both styles and must not turn into nullopt, even
        // though the engine style also writes an absent string that way.
        auto read = FromJson<Sample>(R"({"counts":{"x":5},"note":""})", settings);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().counts.size(), c.hasCounts ? 1u : 0u);
        EXPECT_EQ(read.value().note, std::optional<std::string>(""));
    }
}

TEST(JsonMapper, DateTimesUseTheConverterInForceAndBothFormsReadBackAsLocalTime) {
    // Fixing the zone makes the expected texts independent of the machine. Tokyo is nine hours
    // ahead of UTC, so 05:06:07 on 4 March becomes 20:06:07 on 3 March.
    base::ScopedLocalTimeZone zone("Asia/Tokyo");
    const base::DateTime local(2026, 3, 4, 5, 6, 7, base::DateTimeKind::Local);
    struct Case {
        std::shared_ptr<const IDateTimeConverter> converter;
        std::string written;
    };
    const std::vector<Case> cases = {
        {std::make_shared<InvariantDateTimeConverter>(), "03/04/2026 05:06:07"},
        {std::make_shared<RoundTripUtcDateTimeConverter>(), "2026-03-03T20:06:07.0000000Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // Here the converter is set for the whole process, and ToTree below is called without
        // settings so that it has to pick this one up.
        SetDefaultDateTimeConverter(c.converter);
        Stamped s;
        s.when = local;
        s.times["a"] = local;
        auto tree = ToTree(s);
        EXPECT_EQ(tree["when"], c.written);
        EXPECT_EQ(tree["times"]["a"], c.written);
        // Each written form is read by both converters, so data saved with one remains readable
        // after a switch to the other. The sample time has whole seconds, as the invariant form
        // carries no fraction.
        for (const auto& reader : cases) {
            auto read = FromTree<Stamped>(tree, Settings{Style::ObjectMapper, reader.converter});
            ASSERT_TRUE(read.ok()) << read.error().ToString();
            EXPECT_EQ(read.value().when.Ticks(), local.Ticks());
            EXPECT_EQ(read.value().when.Kind(), base::DateTimeKind::Local);
        }
    }
    // Passing null drops the converter set in the loop; otherwise tests that run later in this
    // process would inherit the last one.
    SetDefaultDateTimeConverter(nullptr);
    auto bad = FromJson<Stamped>(R"({"when":"yesterday"})");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().path, "$.when");
    // A per-call converter wins over the process-wide one.
    Stamped s;
    s.when = local;
    EXPECT_EQ(
        ToTree(s, Settings{Style::ObjectMapper, std::make_shared<RoundTripUtcDateTimeConverter>()})["when"],
        "2026-03-03T20:06:07.0000000Z");
}

TEST(JsonMapper, TheConvertersWriteTheDateAndTimeFormsTheirNamesSay) {
    base::ScopedLocalTimeZone zone("Asia/Tokyo");
    // The values sit at the edges of formatting: a fraction one tick short of a full second, a
    // single tick, and years that need leading zeros. The first and last dates keep a day or so
    // away from the ends of the calendar, so shifting them between Tokyo and UTC stays in range.
    const base::DateTime values[] = {
        base::DateTime(2026, 3, 4, 5, 6, 7, base::DateTimeKind::Local),
        base::DateTime(2026, 12, 31, 23, 59, 59, base::DateTimeKind::Utc).AddTicks(9999999),
        base::DateTime(1, 1, 2, 0, 0, 0, base::DateTimeKind::Unspecified).AddTicks(1),
        base::DateTime(999, 10, 11, 12, 13, 14, base::DateTimeKind::Local).AddTicks(1234567),
        base::DateTime(9999, 12, 30, 1, 2, 3, base::DateTimeKind::Utc),
    };
    const InvariantDateTimeConverter invariant;
    const RoundTripUtcDateTimeConverter roundTrip;
    for (const base::DateTime& value : values) {
        SCOPED_TRACE(value.Ticks());
        // Only a UTC value is shifted to local time for the invariant form; local and unspecified
        // ones are shown with the clock time they hold.
        const base::DateTime shown = value.Kind() == base::DateTimeKind::Utc ? value.ToLocalTime() : value;
        EXPECT_EQ(invariant.Write(value), shown.ToString("MM/dd/yyyy HH:mm:ss"));
        EXPECT_EQ(roundTrip.Write(value), value.ToUniversalTime().ToString("o"));
    }
    // The literal checks do not go through ToString, so a mistake shared by converter and
    // formatter would show here. The fraction must not round up into 2027, and the invariant form
    // simply drops its 1234567 ticks.
    EXPECT_EQ(roundTrip.Write(values[1]), "2026-12-31T23:59:59.9999999Z");
    EXPECT_EQ(invariant.Write(values[3]), "10/11/0999 12:13:14");
}

TEST(JsonMapper, TreeMembersKeepTheirJson) {
    auto read = FromJson<WithTree>(R"({"code":0,"data":{"b":[1,2.5,"x"],"a":null}})");
    ASSERT_TRUE(read.ok());
    // b stays in front of a, 2.5 stays a fraction, and the null inside the tree is kept instead of
    // being skipped as it would be for a plain record member.
    EXPECT_EQ(read.value().data.ToJson(), R"({"b":[1,2.5,"x"],"a":null})");
    EXPECT_EQ(ToJson(read.value()), R"({"code":0,"data":{"b":[1,2.5,"x"],"a":null}})");
}

// As wide as the widest saved record, and then some.
struct Wide {
    // Each default equals the member's number, so a written value also tells which position it
    // should be in.
    int m000 = 0;
    int m001 = 1;
    int m002 = 2;
    int m003 = 3;
    int m004 = 4;
    int m005 = 5;
    int m006 = 6;
    int m007 = 7;
    int m008 = 8;
    int m009 = 9;
    int m010 = 10;
    int m011 = 11;
    int m012 = 12;
    int m013 = 13;
    int m014 = 14;
    int m015 = 15;
    int m016 = 16;
    int m017 = 17;
    int m018 = 18;
    int m019 = 19;
    int m020 = 20;
    int m021 = 21;
    int m022 = 22;
    int m023 = 23;
    int m024 = 24;
    int m025 = 25;
    int m026 = 26;
    int m027 = 27;
    int m028 = 28;
    int m029 = 29;
    int m030 = 30;
    int m031 = 31;
    int m032 = 32;
    int m033 = 33;
    int m034 = 34;
    int m035 = 35;
    int m036 = 36;
    int m037 = 37;
    int m038 = 38;
    int m039 = 39;
    int m040 = 40;
    int m041 = 41;
    int m042 = 42;
    int m043 = 43;
    int m044 = 44;
    int m045 = 45;
    int m046 = 46;
    int m047 = 47;
    int m048 = 48;
    int m049 = 49;
    int m050 = 50;
    int m051 = 51;
    int m052 = 52;
    int m053 = 53;
    int m054 = 54;
    int m055 = 55;
    int m056 = 56;
    int m057 = 57;
    int m058 = 58;
    int m059 = 59;
    int m060 = 60;
    int m061 = 61;
    int m062 = 62;
    int m063 = 63;
    int m064 = 64;
    int m065 = 65;
    int m066 = 66;
    int m067 = 67;
    int m068 = 68;
    int m069 = 69;
    int m070 = 70;
    int m071 = 71;
    int m072 = 72;
    int m073 = 73;
    int m074 = 74;
    int m075 = 75;
    int m076 = 76;
    int m077 = 77;
    int m078 = 78;
    int m079 = 79;
    int m080 = 80;
    int m081 = 81;
    int m082 = 82;
    int m083 = 83;
    int m084 = 84;
    int m085 = 85;
    int m086 = 86;
    int m087 = 87;
    int m088 = 88;
    int m089 = 89;
    int m090 = 90;
    int m091 = 91;
    int m092 = 92;
    int m093 = 93;
    int m094 = 94;
    int m095 = 95;
    int m096 = 96;
    int m097 = 97;
    int m098 = 98;
    int m099 = 99;
    int m100 = 100;
    int m101 = 101;
    int m102 = 102;
    int m103 = 103;
    int m104 = 104;
    int m105 = 105;
    int m106 = 106;
    int m107 = 107;
    int m108 = 108;
    int m109 = 109;
    int m110 = 110;
    int m111 = 111;
    int m112 = 112;
    int m113 = 113;
    int m114 = 114;
    int m115 = 115;
    int m116 = 116;
    int m117 = 117;
    int m118 = 118;
    int m119 = 119;
    // The macro has to take all 120 names in one call, which is what this record is for.
    HF_JSON_FIELDS(Wide, m000, m001, m002, m003, m004, m005, m006, m007, m008, m009, m010, m011, m012, m013,
                   m014, m015, m016, m017, m018, m019, m020, m021, m022, m023, m024, m025, m026, m027, m028,
                   m029, m030, m031, m032, m033, m034, m035, m036, m037, m038, m039, m040, m041, m042, m043,
                   m044, m045, m046, m047, m048, m049, m050, m051, m052, m053, m054, m055, m056, m057, m058,
                   m059, m060, m061, m062, m063, m064, m065, m066, m067, m068, m069, m070, m071, m072, m073,
                   m074, m075, m076, m077, m078, m079, m080, m081, m082, m083, m084, m085, m086, m087, m088,
                   m089, m090, m091, m092, m093, m094, m095, m096, m097, m098, m099, m100, m101, m102, m103,
                   m104, m105, m106, m107, m108, m109, m110, m111, m112, m113, m114, m115, m116, m117, m118,
                   m119)
};

TEST(JsonMapper, WideRecordWritesEveryMemberInOrder) {
    auto tree = ToTree(Wide{});
    ASSERT_EQ(tree.size(), 120u);
    int i = 0;
    // Key and value are checked against the same counter, so a swapped, skipped or repeated member
    // shows up at its position.
    for (auto it = tree.begin(); it != tree.end(); ++it, ++i) {
        EXPECT_EQ(it.key(), fmt::format("m{:03d}", i));
        EXPECT_EQ(it.value(), i);
    }
    // Reads the last member, the one that would be lost first if the list were cut short. Its -1
    // differs from the default 119.
    EXPECT_EQ(FromJson<Wide>(R"({"m119":-1})").value().m119, -1);
}

// Puts strings in each place the writer can meet them, as member, list item, map key and map
// value, next to plain and optional doubles.
struct Texts {
    std::string text;
    std::vector<std::string> texts;
    base::OrderedMap<std::string, std::string> byKey;
    double number = 0;
    std::optional<double> maybeNumber;
    HF_JSON_FIELDS(Texts, text, texts, byKey, number, maybeNumber)
};

// ToJson writes its text in one pass; it must be the very text of the tree it no longer builds.
TEST(JsonMapper, TextIsWhatTheDumpOfTheTreeGives) {
    // Covers control characters, bytes that are not valid UTF-8 and texts around the block
    // lengths. The explicit length 10 keeps the NUL and what follows it, which a plain literal
    // would lose.
    const std::vector<std::string> strings = {
        "",
        "plain",
        "q\"uote and back\\slash",
        "tab\tnew\nline\rret\bback\fform",
        std::string("nul\0and\x01\x1f\x7f", 10),
        "h\u00e9 caf\u00e9 \u4e2d\u6587 \U0001F434",
        "bad \xff utf-8 \xc3",
        "mixed \"\u00e9\"\n",
        // Long texts, escapes on both sides of 32-byte steps and a byte past ASCII far in.
        std::string(64, 'x'),
        "\"" + std::string(30, 'a') + "\\\n" + std::string(31, 'b') + "\t\"" + std::string(40, 'c') + "\x01",
        std::string(95, 'd') + "\"",
        std::string(70, 'e') + "\u00e9",
    };
    // NaN and infinity have no JSON form; the test only asks that both ways of writing treat them
    // alike.
    const std::vector<double> numbers = {0.0,   -0.0,   0.1,  1.0 / 3.0, 1e300, 1e-7, 123456789.0,
                                         0.5f, 3.25f, -2e21, std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity()};
    std::vector<Texts> texts;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        Texts t;
        t.text = strings[i];
        // Taking neighbours with a wrap-around puts different texts side by side: for the last
        // index, 11, the next string is number 0 again. The optional number is set for even
        // indexes only, so both of its states are written.
        t.texts = {strings[i], strings[(i + 1) % strings.size()]};
        t.byKey[strings[i]] = strings[(i + 2) % strings.size()];
        t.number = numbers[i % numbers.size()];
        if (i % 2 == 0) {
            t.maybeNumber = numbers[(i + 3) % numbers.size()];
        }
        texts.push_back(t);
    }
    for (double n : numbers) {
        Texts t;
        t.number = n;
        // Negating adds the missing signs, such as minus infinity, and pairs 0.0 with -0.0 in one
        // record.
        t.maybeNumber = -n;
        texts.push_back(t);
    }
    Named named;
    // 7 has no name, so this list mixes names with a bare number.
    named.colors = {Color::Blue, Color::Red, static_cast<Color>(7)};
    Derived derived;
    derived.name = "d";
    Stamped stamped;
    stamped.when = base::DateTime(2026, 3, 4, 5, 6, 7, base::DateTimeKind::Utc);
    stamped.times["t"] = stamped.when;
    auto withTree = FromJson<WithTree>(R"({"code":3,"data":{"b":[1,2.5,"x\u00e9"],"a":null,"c":{}}})");
    ASSERT_TRUE(withTree.ok());
    // Trees of every kind of value, nested, with texts that need escapes and numbers at the edges.
    auto kinds = FromJson<WithTree>(
        R"({"code":1,"data":[true,false,null,-9223372036854775808,18446744073709551615,0,-1,1e-7,2.5,)"
        R"("q\"b\\ \n\u0001 \u00e9",{"":[],"k\"ey":{},"\u00e9":[[1],{"a":{"b":[null]}}]},[]]})");
    ASSERT_TRUE(kinds.ok());

    for (Style style : {Style::ObjectMapper, Style::EngineUtility}) {
        SCOPED_TRACE(static_cast<int>(style));
        const Settings settings{style, nullptr};
        // A generic lambda, so one comparison serves records, lists, maps, enums and trees. It
        // uses EXPECT, so one mismatch does not hide the others.
        auto same = [&](const auto& value) { EXPECT_EQ(ToJson(value, settings), Dump(ToTree(value, settings))); };
        same(Sample{});
        same(MakeSample());
        for (const auto& t : texts) {
            same(t);
        }
        same(texts);
        same(named);
        same(std::vector<Named>{named, Named{}});
        same(derived);
        same(stamped);
        same(withTree.value());
        same(kinds.value());
        // From here on the value at the root is not a record, so the writer must also handle a
        // bare tree, an absent record, empty maps and lists, an enum and a string without any
        // enclosing member.
        same(ToTree(kinds.value()));
        same(std::optional<Inner>{});
        same(base::OrderedMap<std::string, Inner>{});
        same(std::vector<std::vector<int>>{{}, {1}});
        same(Color::Blue);
        same(std::string("top \x02 level"));
    }
}

// Outside text read once into a document: what the depth-limited tree refuses is discarded here too.
TEST(JsonMapper, ADocumentIsReadUnderTheTreesDepthLimitAndNeverThrows) {
    // The two bracket texts lie on either side of the limit: MaxDepth levels are read and one more
    // is refused.
    const std::string deepest = std::string(MaxDepth, '[') + std::string(MaxDepth, ']');
    const std::string tooDeep = std::string(MaxDepth + 1, '[') + std::string(MaxDepth + 1, ']');
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {R"({"b":1,"a":[true,null]})", true}, {deepest, true},         {tooDeep, false}, {"", false},
        {"{\"a\":1} trailing", false},        {"{\"a\":\"\xff\"}", false}, {"a=1&b=2", false},
    };
    for (const auto& c : cases) {
        // The bracket texts run to hundreds of characters, so the trace shows only their start.
        SCOPED_TRACE(c.text.substr(0, 40));
        const nlohmann::json doc = ParseDocument(c.text);
        EXPECT_EQ(!doc.is_discarded(), c.read);
        // The same expectation is put to ParseTree, so the two entry points cannot drift apart on
        // what they accept.
        EXPECT_EQ(ParseTree(c.text).ok(), c.read);
    }
    // The document is a plain nlohmann::json, which sorts its keys, so a comes first here although
    // the text begins with b. Code that needs the original order has to use the tree.
    EXPECT_EQ(ParseDocument(R"({"b":1,"a":[true,null]})").dump(), R"({"a":[true,null],"b":1})");
}

} // namespace
} // namespace json
