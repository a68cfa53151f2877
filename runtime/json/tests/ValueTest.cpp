/*
 * Checks JSON values from both directions: text is parsed, queried by member and written back, and
 * a tree is built up from an empty value. Failures are checked as results holding an error, except
 * for the one mutable access that throws.
 */
#include "runtime/json/Value.h"

#include <gtest/gtest.h>

namespace json {
namespace {

// The parsed number's kind depends on its spelling and range. 1e3 is whole but becomes a double
// and prints as 1000.0, while 18446744073709551615 exceeds the int64 range, so it becomes a double
// and is rounded in the output.
TEST(Value, ParsesIntegersAsInt64OtherNumbersAsDoubleAndKeepsMemberOrder) {
    auto parsed =
        Value::Parse(R"({"z":1,"a":-9223372036854775808,"m":2.5,"e":1e3,"u":18446744073709551615})");
    ASSERT_TRUE(parsed.ok());
    const Value& v = parsed.value();
    struct Case {
        const char* key;
        Value::Kind kind;
    };
    for (const Case& c : std::vector<Case>{{"z", Value::Kind::Int64},
                                           {"a", Value::Kind::Int64},
                                           {"m", Value::Kind::Double},
                                           {"e", Value::Kind::Double},
                                           {"u", Value::Kind::Double}}) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(v.Find(c.key), nullptr);
        EXPECT_EQ(v.Find(c.key)->kind(), c.kind);
    }
    EXPECT_EQ(v.GetInt64("a").value(), INT64_MIN);
    // The keys are deliberately not in alphabetical order, so storage that sorted its members
    // would fail here.
    std::vector<std::string> keys;
    for (const auto& [k, item] : *v.AsObject().value()) {
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m", "e", "u"}));
    EXPECT_EQ(v.ToJson(),
              R"({"z":1,"a":-9223372036854775808,"m":2.5,"e":1000.0,"u":1.8446744073709552e+19})");
}

TEST(Value, AccessorsReportMissingMembersAndWrongKindsAsResults) {
    auto v = Value::Parse(R"({"n":5,"s":"text","b":true,"o":{"k":[]},"a":[1],"x":null,"d":0.5})").value();
    EXPECT_EQ(v.GetInt64("n").value(), 5);
    EXPECT_EQ(v.GetString("s").value(), "text");
    EXPECT_TRUE(v.GetBool("b").value());
    // An integer member can be read as a double, but the table below shows that 0.5 is refused as
    // an integer.
    EXPECT_DOUBLE_EQ(v.GetDouble("n").value(), 5.0);
    EXPECT_DOUBLE_EQ(v.GetDouble("d").value(), 0.5);
    EXPECT_TRUE(v.GetObject("o").value()->contains("k"));
    EXPECT_EQ(v.GetArray("a").value()->size(), 1u);

    const std::vector<std::pair<std::string, std::string>> failures = {
        {v.GetInt64("missing").error(), "no member \"missing\""},
        {v.GetInt64("s").error(), "a string, not an integer"},
        {v.GetInt64("d").error(), "a number, not an integer"},
        {v.GetString("n").error(), "an integer, not a string"},
        {v.GetBool("x").error(), "null, not a boolean"},
        {v.GetObject("a").error(), "an array, not an object"},
        {v.GetArray("o").error(), "an object, not an array"},
        {v.Find("a")->GetInt64("k").error(), "not an object"},
    };
    for (const auto& [error, mentions] : failures) {
        EXPECT_NE(error.find(mentions), std::string::npos) << error;
    }
    EXPECT_EQ(v.Find("missing"), nullptr);
    EXPECT_EQ(v.Find("a")->Find("k"), nullptr);
}

TEST(Value, RoundTripsCompactlyAndRejectsBadTextWithAPosition) {
    const std::vector<std::string> docs = {
        R"({"a":[1,{"b":null}],"c":"\u00e9\n"})", "[]", "3", "\"s\"", "null", "true"};
    for (const auto& doc : docs) {
        SCOPED_TRACE(doc);
        auto v = Value::Parse(doc);
        ASSERT_TRUE(v.ok());
        EXPECT_EQ(Value::Parse(v.value().ToJson()).value(), v.value());
    }
    auto bad = Value::Parse(R"({"a": tru})"); // the parser stops at the end of the bad literal
    ASSERT_FALSE(bad.ok());
    // Positions count from zero: the t of tru is at 6, so the closing brace after it is at 9.
    EXPECT_EQ(bad.error().position, 9u) << bad.error().ToString();
}

TEST(Value, BuildsTrees) {
    Value root;
    // Asking a null value for its mutable object or array turns it into one. The second call on
    // root keeps the list member, and asking an object for an array throws instead of replacing
    // it.
    root.MutableObject()["list"].MutableArray().push_back(1);
    root.MutableObject()["name"] = "n";
    EXPECT_EQ(root.ToJson(), R"({"list":[1],"name":"n"})");
    EXPECT_THROW(root.MutableArray(), std::logic_error);
}

} // namespace
} // namespace json
