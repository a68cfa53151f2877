#include "runtime/json/JsonMapper.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <map>

namespace json {
namespace {

enum class Color { Red = 0, Green = 1, Blue = 5 };
HF_JSON_ENUM(Color, Red, Green, Blue)

struct Inner {
    std::string name;
    int count = 0;
    HF_JSON_FIELDS(Inner, name, count)
};

struct Sample {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint16_t u16 = 0;
    int i32 = 0;
    std::int64_t big = 0;
    std::uint64_t ubig = 0;
    float f = 0;
    double d = 0;
    std::string text = "default";
    Color color = Color::Red;
    std::optional<std::string> note;
    std::vector<int> list;
    std::list<std::string> names;
    std::optional<Inner> maybeInner;
    Inner inner;
    std::vector<Inner> inners;
    base::OrderedMap<std::string, int> counts;
    std::map<std::string, std::vector<Inner>> groups;
    HF_JSON_FIELDS(Sample, flag, tiny, u16, i32, big, ubig, f, d, text, color, note, list, names, maybeInner,
                   inner, inners, counts, groups)
};

struct Named {
    Color color = Color::Green;
    std::vector<Color> colors;
    HF_JSON_ENUMS_AS_NAMES()
    HF_JSON_FIELDS(Named, color, colors)
};

struct Derived : Inner {
    bool extra = true;
    HF_JSON_FIELDS_DERIVED(Derived, Inner, extra)
};

struct Stamped {
    base::DateTime when;
    base::OrderedMap<std::string, base::DateTime> times;
    HF_JSON_FIELDS(Stamped, when, times)
};

struct WithTree {
    int code = 0;
    Value data;
    HF_JSON_FIELDS(WithTree, code, data)
};

Sample MakeSample() {
    Sample s;
    s.flag = true;
    s.tiny = -8;
    s.u16 = 65535;
    s.i32 = -123;
    s.big = std::numeric_limits<std::int64_t>::min();
    s.ubig = std::numeric_limits<std::uint64_t>::max();
    s.f = 0.5f;
    s.d = 0.1;
    s.text = "h\u00e9 \"q\"";
    s.color = Color::Blue;
    s.note = "n";
    s.list = {3, 1, 2};
    s.names = {"b", "a"};
    s.inner = {"in", 2};
    s.inners = {{"x", 1}, {"y", 2}};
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

TEST(JsonMapper, RejectsBadDocumentsWithPositionOrPathAndChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t position; // NoPosition for a type error
        std::string path;
    };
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
        Sample held = MakeSample();
        const std::string before = ToJson(held);
        auto read = FromJsonOverwrite(c.text, held);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().position, c.position) << read.error().ToString();
        EXPECT_EQ(read.error().path, c.path) << read.error().ToString();
        EXPECT_FALSE(read.error().message.empty());
        EXPECT_EQ(ToJson(held), before);
        EXPECT_FALSE(FromJson<Sample>(c.text).ok());
    }
}

TEST(JsonMapper, OverwriteKeepsMembersTheTextLacks) {
    Sample held = MakeSample();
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
        EXPECT_EQ(FromJson<Sample>(c.text).value().color, c.color);
    }
}

TEST(JsonMapper, DerivedRecordWritesBaseMembersFirst) {
    Derived d;
    d.name = "n";
    d.count = 1;
    EXPECT_EQ(ToJson(d), R"({"name":"n","count":1,"extra":true})");
    EXPECT_FALSE(FromJson<Derived>(R"({"extra":false,"count":4})").value().extra);
}

TEST(JsonMapper, StylesDifferInAbsentValuesAndMaps) {
    Sample s;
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
        auto read = FromJson<Sample>(R"({"counts":{"x":5},"note":""})", settings);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().counts.size(), c.hasCounts ? 1u : 0u);
        EXPECT_EQ(read.value().note, std::optional<std::string>(""));
    }
}

TEST(JsonMapper, DateTimesUseTheConverterInForceAndBothFormsReadBackAsLocalTime) {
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
        SetDefaultDateTimeConverter(c.converter);
        Stamped s;
        s.when = local;
        s.times["a"] = local;
        auto tree = ToTree(s);
        EXPECT_EQ(tree["when"], c.written);
        EXPECT_EQ(tree["times"]["a"], c.written);
        for (const auto& reader : cases) {
            auto read = FromTree<Stamped>(tree, Settings{Style::ObjectMapper, reader.converter});
            ASSERT_TRUE(read.ok()) << read.error().ToString();
            EXPECT_EQ(read.value().when.Ticks(), local.Ticks());
            EXPECT_EQ(read.value().when.Kind(), base::DateTimeKind::Local);
        }
    }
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

TEST(JsonMapper, TreeMembersKeepTheirJson) {
    auto read = FromJson<WithTree>(R"({"code":0,"data":{"b":[1,2.5,"x"],"a":null}})");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().data.ToJson(), R"({"b":[1,2.5,"x"],"a":null})");
    EXPECT_EQ(ToJson(read.value()), R"({"code":0,"data":{"b":[1,2.5,"x"],"a":null}})");
}

} // namespace
} // namespace json
