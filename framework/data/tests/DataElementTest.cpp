/*
 * Pins down the behaviour of the JSON tree: parsing, cached text, writing, merging, change
 * handlers, conversions and very deep nesting. A parsed node gives back its source text until
 * something in it changes; then the text is written anew from the content in one fixed style. Many
 * tests therefore make a small change with Set or Add just to force that writing. Conversions are
 * tested with a missing reference, the null element and leaves of the wrong kind, which do not
 * give the same result.
 */
#include "framework/data/DataElement.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace fw {
namespace {

TEST(DataElement, ParseKeepsTheGivenTextUntilTheTreeChanges) {
    const std::string text = R"({ "a" :1,"b":[1, null, 2],  "c":{"d":"x"}, "e": null })";
    auto root = DataElement::Parse(text);
    EXPECT_EQ(root->ToString(), text);
    EXPECT_EQ(root->Get("b")->Count(), 2) << "nulls inside arrays drop out";
    EXPECT_TRUE(root->ContainsKey("e"));
    // The key is present but its reference is null, so a caller has to check what Get returns
    // before following it.
    EXPECT_EQ(root->Get("e"), nullptr) << "a null member is kept as a null reference";

    root->Set("f", DataPrimitve::Make(true));
    // The new text has its own spacing, one blank after each colon and comma. The null in the
    // array is gone for good, while the null member is written back.
    EXPECT_EQ(root->ToString(), R"({"a": 1, "b": [1, 2], "c": {"d": "x"}, "e": null, "f": true})");
}

TEST(DataElement, ChangingANestedNodeInvalidatesEveryCachedTextAboveIt) {
    auto root = DataElement::Parse(R"({"c":{"d":"x"}})");
    // This is the node inside the tree, not a copy, so changing it later changes the tree as well.
    auto inner = root->Get("c");
    EXPECT_EQ(inner->ToString(), R"({"d": "x"})");
    // Called for its side effect: the root surely holds a cached text, which the change below must
    // make it drop.
    root->ToString();
    inner->Set("d", DataPrimitve::Make(std::string("y")));
    EXPECT_EQ(root->ToString(), R"({"c": {"d": "y"}})");

    // A node shared by two trees after a merge invalidates both.
    auto other = DataElement::Parse(R"({"z":0})");
    // Merge takes over the node "c" itself rather than copying it. It then has two parents, and a
    // change made through `inner` has to reach the cached texts of both.
    other->Merge(root);
    EXPECT_EQ(other->ToString(), R"({"z": 0, "c": {"d": "y"}})");
    inner->Set("d", DataPrimitve::Make(std::int64_t{3}));
    EXPECT_EQ(other->ToString(), R"({"z": 0, "c": {"d": 3}})");
    EXPECT_EQ(root->ToString(), R"({"c": {"d": 3}})");
}

TEST(DataElement, WritesEscapesAndNumbersLikeTheFramework) {
    // JSON has no form for NaN or infinity, so these are written as quoted words. Large exponents
    // come out as E+20, and the greatest unsigned 64-bit value keeps all its digits.
    struct Case {
        DataPrimitve::Value value;
        std::string json;
    } cases[] = {
        {std::string("say \"hi\"\\now\nnext\t\x01"), "\"say \\\"hi\\\"\\\\now\\nnext\\t\\u0001\""},
        {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<double>::infinity(), "\"Infinity\""},
        {0.1, "0.1"},
        {1e20, "1E+20"},
        {std::int64_t{-42}, "-42"},
        {std::uint64_t{18446744073709551615ull}, "18446744073709551615"},
        {false, "false"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataPrimitve(c.value).GetFormattedString(), c.json);
    }
    auto obj = std::make_shared<DataObject>();
    // Keys are escaped like values, so a quote in a key does not end it early.
    obj->Add("k\"ey", DataPrimitve::Make(1.5));
    EXPECT_EQ(obj->ToString(), "{\"k\\\"ey\": 1.5}");
}

TEST(DataElement, TextWithControlCharactersReadsBackAfterAChange) {
    auto root = DataElement::Parse(R"({"a":"line\nbreak"})");
    // Setting "b" discards the parsed text, so the newline in "a" must be escaped by the writer
    // before it can be read again.
    root->Set("b", DataPrimitve::Make(std::string("tab\there")));
    auto again = DataElement::Parse(root->ToString());
    EXPECT_EQ(DataElement::ToText(again->Get("a")), "line\nbreak");
    EXPECT_EQ(DataElement::ToText(again->Get("b")), "tab\there");
}

TEST(DataElement, MissingPartsGiveTheNullElement) {
    auto root = DataElement::Parse(R"({"a":{"b":1}})");
    // Indexing with an unknown key gives the null element instead of a null pointer, which lets
    // lookups be chained without a check at each step. It converts to empty text and to 0, but not
    // to a bool.
    auto missing = (*root)["nope"];
    EXPECT_TRUE(missing->IsNull());
    EXPECT_EQ(DataElement::ToText(missing), "");
    EXPECT_EQ(DataElement::ToInt32(missing), 0);
    EXPECT_THROW(DataElement::ToBool(missing), InvalidCastException);
    EXPECT_TRUE((*(*root)["a"])["b"]->Get("deeper")->IsNull());
    EXPECT_TRUE((*root)[3]->IsNull()) << "an index on an object";
    auto arr = DataElement::Parse("[1]");
    // At is strict where operator[] is lenient: the only valid index here is 0.
    EXPECT_THROW(arr->At(1), std::out_of_range);
}

TEST(DataElement, ConversionsFollowTheInvariantRules) {
    // 70000 does not fit in 16 bits, so a conversion through a narrower type would show.
    EXPECT_EQ(DataElement::ToUInt32(DataPrimitve::Make(std::int64_t{70000})), 70000u);
    EXPECT_EQ(DataElement::ToInt32(DataPrimitve::Make(std::string(" 12 "))), 12);
    EXPECT_EQ(DataElement::ToInt32(DataPrimitve::Make(2.5)), 2) << "half to even";
    EXPECT_TRUE(DataElement::ToBool(DataPrimitve::Make(std::string("True"))));
    EXPECT_THROW(DataElement::ToInt32(DataPrimitve::Make(std::string("x"))), InvalidCastException);
    EXPECT_THROW(DataElement::ToUInt32(DataPrimitve::Make(std::int64_t{-1})), InvalidCastException);
    // An empty object converts to the integer 0, whereas an empty array converted to a double is
    // refused.
    EXPECT_EQ(DataElement::ToInt32(DataElement::Parse("{}")), 0);
    EXPECT_THROW(DataElement::ToDouble(DataElement::Parse("[]")), InvalidCastException);
    // The display text has a capital letter; the JSON form of a bool is lower case.
    EXPECT_EQ(DataPrimitve(true).ToString(), "True");
    // Thirty digits are beyond 64 bits, yet the document still parses as a number.
    EXPECT_EQ(DataElement::Parse("123456789012345678901234567890")->GetDataType(), DataType::Number);
}

TEST(DataElement, MergeAddsOnlyMissingTopLevelKeys) {
    auto target = DataElement::Parse(R"({"a":5,"n":{"x":1}})");
    // "a" and "n" exist already and keep their values; "n" is not merged inside, so its "y" is
    // lost. Only "b" is added, at the end.
    target->Merge(DataElement::Parse(R"({"a":1,"b":2,"n":{"y":2}})"));
    EXPECT_EQ(target->ToString(), R"({"a": 5, "n": {"x": 1}, "b": 2})");
    // An array has no keys to offer, so merging it into an object changes nothing and raises
    // nothing.
    target->Merge(DataElement::Parse("[1]"));
    EXPECT_EQ(target->Count(), 3);
}

TEST(DataElement, MalformedTextIsRaisedToTheCaller) {
    EXPECT_THROW(DataElement::Parse("{\"a\":"), DataParseException);
    // One brace too many after a complete document is an error too, not ignored.
    EXPECT_THROW(DataElement::Parse("{\"a\":1}}"), DataParseException);
    auto obj = std::make_shared<DataObject>();
    obj->Add("a", nullptr);
    // A key may be added once, even when the value held is null. Set is the call that replaces.
    EXPECT_THROW(obj->Add("a", nullptr), std::invalid_argument);
}

TEST(DataElement, ObservableNodesCallStrongThenLiveWeakHandlers) {
    ObservableDataObject node;
    std::vector<std::string> calls;
    const int token = node.Subscribe(
        [&](const DataElement&, CollectionAction, const auto&, const auto&) { calls.push_back("strong"); });
    auto target = std::make_shared<int>(0);
    // The integer is never used: `target` only sets how long the handler lives. The node does not
    // keep it alive, so the handler ends with the last shared pointer.
    node.Subscribe(target, [&](const DataElement&, CollectionAction, const auto&, const auto&) {
        calls.push_back("weak");
    });
    node.InvokeHandlers(node, CollectionAction::Add, {}, {});
    target.reset();
    node.UnSubscribe(token);
    // Both handlers are gone by now, one by its token and one with its target, so this call adds
    // nothing to the list.
    node.InvokeHandlers(node, CollectionAction::Reset, {}, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"strong", "weak"}));
}

TEST(DataElement, DocumentsParseToTheirKindsAndWriteBack) {
    // `count` covers the top level only. In the rewritten texts, 1e-7 becomes 1E-07 with a
    // two-digit exponent, and the greatest unsigned 64-bit number is not rounded, as it would be
    // if held as a double.
    struct Case {
        const char* json;
        DataType type;
        int count;
        const char* rewritten; // after a change forces the text to be written from the content
    } cases[] = {
        {R"({"a": 1})", DataType::Object, 1, R"({"a": 1, "z": 0})"},
        {R"({"t":true,"f":false})", DataType::Object, 2, R"({"t": true, "f": false, "z": 0})"},
        {R"({"n":[1.5,-2,"x",{"k":null}]})", DataType::Object, 1,
         R"({"n": [1.5, -2, "x", {"k": null}], "z": 0})"},
        {R"({"big":18446744073709551615})", DataType::Object, 1, R"({"big": 18446744073709551615, "z": 0})"},
        {R"({"e":1e-7})", DataType::Object, 1, R"({"e": 1E-07, "z": 0})"},
        {R"({"u":"café"})", DataType::Object, 1, "{\"u\": \"caf\xc3\xa9\", \"z\": 0}"},
    };
    for (const auto& c : cases) {
        auto root = DataElement::Parse(c.json);
        EXPECT_EQ(root->GetDataType(), c.type) << c.json;
        EXPECT_EQ(root->Count(), c.count) << c.json;
        EXPECT_EQ(root->ToString(), c.json) << "the parsed text is kept";
        // Makes the kept text stale, so the next ToString has to write every member from its
        // content.
        root->Set("z", DataPrimitve::Make(std::int64_t{0}));
        EXPECT_EQ(root->ToString(), c.rewritten) << c.json;
        std::ostringstream saved;
        root->Save(saved);
        EXPECT_EQ(saved.str(), c.rewritten) << c.json;
    }
}

TEST(DataElement, DateTimeSpanIdentifierAndAddressLeaves) {
    const base::DateTime when(2015, 1, 2, 3, 4, 5);
    const base::TimeSpan span(1, 2, 3);
    const base::Guid id = base::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    // Both parts carry the sign: -5 hours and -30 minutes make -05:30. With +30 minutes the offset
    // would be -04:30.
    const DateTimeOffset offset{when, base::TimeSpan(-5, -30, 0)};
    const Uri address{"https://example.org/a"};

    struct Case {
        DataPrimitve::Value value;
        const char* text;
        const char* kind;
    } cases[] = {
        {when, "01/02/2015 03:04:05", "DateTime"},
        {offset, "01/02/2015 03:04:05 -05:30", "DateTimeOffset"},
        {span, "01:02:03", "TimeSpan"},
        {id, "0f8fad5b-d9cb-469f-a165-70867728950e", "Guid"},
        {address, "https://example.org/a", "Uri"},
    };
    for (const auto& c : cases) {
        // These kinds report themselves as strings and have a display text, but asking for their
        // JSON form raises an error that names the kind.
        DataPrimitve leaf(c.value);
        EXPECT_EQ(leaf.GetDataType(), DataType::String) << c.kind;
        EXPECT_EQ(leaf.ToString(), c.text) << c.kind;
        try {
            leaf.GetFormattedString();
            // Reached only when the call above did not throw, which would mean the kind had gained
            // a JSON form.
            ADD_FAILURE() << c.kind << " has no JSON form";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("GetFormattedString from value type ") + c.kind);
        }
        EXPECT_THROW(DataElement::ToInt64(DataPrimitve::Make(c.value)), InvalidCastException) << c.kind;
    }

    EXPECT_EQ(DataElement::ToDateTime(DataPrimitve::Make(when)), when);
    EXPECT_EQ(DataElement::ToTimeSpan(DataPrimitve::Make(span)), span);
    EXPECT_EQ(DataElement::ToGuid(DataPrimitve::Make(id)), id);
    EXPECT_EQ(DataElement::ToDateTimeOffset(DataPrimitve::Make(offset)), offset);
    EXPECT_EQ(DataElement::ToUri(DataPrimitve::Make(address)), address);
    // None gives the smallest value; another kind or a non-leaf is an invalid cast.
    EXPECT_EQ(DataElement::ToDateTime(nullptr), base::DateTime::MinValue);
    EXPECT_EQ(DataElement::ToTimeSpan(nullptr), base::TimeSpan::MinValue);
    EXPECT_TRUE(DataElement::ToGuid(nullptr).IsEmpty());
    EXPECT_EQ(DataElement::ToUri(nullptr), DataElement::ErrorUri());
    // Text is not parsed into a date; the leaf has to hold a date already.
    EXPECT_THROW(DataElement::ToDateTime(DataPrimitve::Make(std::string("2015-01-01"))),
                 InvalidCastException);
    EXPECT_THROW(DataElement::ToGuid(DataElement::Parse("{}")), InvalidCastException);
    // The null element is not the same as a null pointer: the pointer gives the fallback address,
    // the element is refused.
    EXPECT_THROW(DataElement::ToUri(DataElement::Null()), InvalidCastException);
    EXPECT_TRUE(DataPrimitve::ToDataPrimitive(std::monostate{})->IsNull());
}

TEST(DataElement, NarrowConversionsCheckTheirRange) {
    // 255 is the last value that fits and 256 the first that does not. The conversions also take
    // text, as with "-128", and check its range too.
    EXPECT_EQ(DataElement::ToByte(DataPrimitve::Make(std::int64_t{255})), 255);
    EXPECT_THROW(DataElement::ToByte(DataPrimitve::Make(std::int64_t{256})), InvalidCastException);
    EXPECT_EQ(DataElement::ToSByte(DataPrimitve::Make(std::string("-128"))), -128);
    EXPECT_EQ(DataElement::ToInt16(DataPrimitve::Make(std::int64_t{-32768})), -32768);
    EXPECT_THROW(DataElement::ToUInt16(DataPrimitve::Make(std::int64_t{-1})), InvalidCastException);
    EXPECT_EQ(DataElement::ToChar(DataPrimitve::Make(std::string("x"))), 'x');
    // Text converts to a character only when it is exactly one long.
    EXPECT_THROW(DataElement::ToChar(DataPrimitve::Make(std::string("xy"))), InvalidCastException);
    EXPECT_DOUBLE_EQ(DataElement::ToDecimal(DataPrimitve::Make(std::string("1.25"))), 1.25);
    EXPECT_EQ(DataElement::ToByte(nullptr), 0);
}

TEST(DataElement, SixtyFourBitConversionsRefuseTheFirstValueBeyondTheirRange) {
    // As doubles, 2^63 and 2^64 are the 64-bit maxima rounded up: they do not fit.
    EXPECT_THROW(DataElement::ToInt64(DataPrimitve::Make(9223372036854775808.0)), InvalidCastException);
    EXPECT_THROW(DataElement::ToUInt64(DataPrimitve::Make(1.8446744073709552e19)), InvalidCastException);
    EXPECT_THROW(DataElement::ToInt64(DataPrimitve::Make(DataPrimitve::Decimal{9223372036854775808.0})),
                 InvalidCastException);
    // The same limit must hold for a number read from a document, which need not be stored like
    // one made in code.
    EXPECT_THROW(DataElement::ToInt64(DataElement::Parse("[9223372036854775808.0]")->At(0)),
                 InvalidCastException);
    // Doubles are 2048 apart just below -2^63, so this is the first one outside the range; -2^63
    // itself is accepted further down.
    EXPECT_THROW(DataElement::ToInt64(DataPrimitve::Make(-9223372036854777856.0)), InvalidCastException);

    // The largest doubles below those limits, and the smallest values, still convert.
    EXPECT_EQ(DataElement::ToInt64(DataPrimitve::Make(9223372036854774784.0)), 9223372036854774784LL);
    EXPECT_EQ(DataElement::ToUInt64(DataPrimitve::Make(18446744073709549568.0)), 18446744073709549568ULL);
    EXPECT_EQ(DataElement::ToInt64(DataPrimitve::Make(-9223372036854775808.0)),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(DataElement::ToUInt64(DataPrimitve::Make(0.0)), 0u);
    EXPECT_EQ(DataElement::ToInt32(DataPrimitve::Make(2147483647.0)), 2147483647);
    EXPECT_THROW(DataElement::ToUInt32(DataPrimitve::Make(4294967296.0)), InvalidCastException);
}

// Arrays inside one another: a depth of 3 gives [[[]]]. The depth must not be negative, as it is
// cast to an unsigned size.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(DataElement, DocumentsNestedDeeperThanTheReadersLimitAreRefused) {
    // Tens of kilobytes of brackets from a server reply must not take the process down.
    for (const int depth : {257, 50000}) {
        try {
            DataElement::Parse(Nested(depth));
            ADD_FAILURE() << depth << " levels were accepted";
        } catch (const DataParseException& e) {
            EXPECT_NE(std::string(e.what()).find("nesting deeper than 256 levels"), std::string::npos)
                << e.what();
        }
    }
    // Exactly 256 levels are still accepted, which together with 257 above fixes the limit. The
    // outermost array counts one child, not the whole depth.
    auto deepest = DataElement::Parse(Nested(256));
    EXPECT_EQ(deepest->Count(), 1);
    // Without a change ToString would return the kept text; the added element forces the writer
    // through all 256 levels.
    std::static_pointer_cast<DataArray>(deepest)->Add(DataPrimitve::Make(std::int64_t{1}));
    EXPECT_EQ(deepest->ToString().substr(0, 4), "[[[[");
}

// The reader's limit does not apply to trees built in code, so writing and freeing have to cope
// with any depth. One stack frame per level could exhaust the stack at 100000 levels.
TEST(DataElement, ATreeBuiltDeepWritesAndFreesWithoutRecursion) {
    constexpr int depth = 100000;
    auto root = std::make_shared<DataObject>();
    auto node = std::make_shared<DataArray>();
    root->Set("a", node);
    // Starts at 1 because the first array is already attached, which makes 100000 arrays in all.
    for (int i = 1; i < depth; ++i) {
        auto child = std::make_shared<DataArray>();
        node->Add(child);
        node = child;
    }
    // Gives up the last outside reference into the chain, so that resetting the root later really
    // frees each level.
    node.reset();
    const std::string text = root->ToString();
    EXPECT_EQ(text.substr(0, 9), R"({"a": [[[)");
    // Six characters for the opening brace, key, colon and blank, one for the closing brace, and
    // two brackets per level: 200007 in all.
    EXPECT_EQ(text.size(), 7u + 2u * depth);
    root.reset(); // frees every level
}

} // namespace
} // namespace fw
