#include "framework/data/DataElement.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(DataElement, ParseKeepsTheGivenTextUntilTheTreeChanges) {
    const std::string text = R"({ "a" :1,"b":[1, null, 2],  "c":{"d":"x"}, "e": null })";
    auto root = DataElement::Parse(text);
    EXPECT_EQ(root->ToString(), text);
    EXPECT_EQ(root->Get("b")->Count(), 2) << "nulls inside arrays drop out";
    EXPECT_TRUE(root->ContainsKey("e"));
    EXPECT_EQ(root->Get("e"), nullptr) << "a null member is kept as a null reference";

    root->Set("f", DataPrimitve::Make(true));
    EXPECT_EQ(root->ToString(), R"({"a": 1, "b": [1, 2], "c": {"d": "x"}, "e": null, "f": true})");
}

TEST(DataElement, ChangingANestedNodeInvalidatesEveryCachedTextAboveIt) {
    auto root = DataElement::Parse(R"({"c":{"d":"x"}})");
    auto inner = root->Get("c");
    EXPECT_EQ(inner->ToString(), R"({"d": "x"})");
    root->ToString();
    inner->Set("d", DataPrimitve::Make(std::string("y")));
    EXPECT_EQ(root->ToString(), R"({"c": {"d": "y"}})");

    // A node shared by two trees after a merge invalidates both.
    auto other = DataElement::Parse(R"({"z":0})");
    other->Merge(root);
    EXPECT_EQ(other->ToString(), R"({"z": 0, "c": {"d": "y"}})");
    inner->Set("d", DataPrimitve::Make(std::int64_t{3}));
    EXPECT_EQ(other->ToString(), R"({"z": 0, "c": {"d": 3}})");
    EXPECT_EQ(root->ToString(), R"({"c": {"d": 3}})");
}

TEST(DataElement, WritesEscapesAndNumbersLikeTheFramework) {
    struct Case {
        DataPrimitve::Value value;
        std::string json;
    } cases[] = {
        {std::string("say \"hi\"\\now\nnext"), "\"say \\\"hi\\\"\\\\now\nnext\""},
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
    obj->Add("k\"ey", DataPrimitve::Make(1.5));
    EXPECT_EQ(obj->ToString(), "{\"k\\\"ey\": 1.5}");
}

TEST(DataElement, MissingPartsGiveTheNullElement) {
    auto root = DataElement::Parse(R"({"a":{"b":1}})");
    auto missing = (*root)["nope"];
    EXPECT_TRUE(missing->IsNull());
    EXPECT_EQ(DataElement::ToText(missing), "");
    EXPECT_EQ(DataElement::ToInt32(missing), 0);
    EXPECT_THROW(DataElement::ToBool(missing), InvalidCastException);
    EXPECT_TRUE((*(*root)["a"])["b"]->Get("deeper")->IsNull());
    EXPECT_TRUE((*root)[3]->IsNull()) << "an index on an object";
    auto arr = DataElement::Parse("[1]");
    EXPECT_THROW(arr->At(1), std::out_of_range);
}

TEST(DataElement, ConversionsFollowTheInvariantRules) {
    EXPECT_EQ(DataElement::ToUInt32(DataPrimitve::Make(std::int64_t{70000})), 70000u);
    EXPECT_EQ(DataElement::ToInt32(DataPrimitve::Make(std::string(" 12 "))), 12);
    EXPECT_EQ(DataElement::ToInt32(DataPrimitve::Make(2.5)), 2) << "half to even";
    EXPECT_TRUE(DataElement::ToBool(DataPrimitve::Make(std::string("True"))));
    EXPECT_THROW(DataElement::ToInt32(DataPrimitve::Make(std::string("x"))), InvalidCastException);
    EXPECT_THROW(DataElement::ToUInt32(DataPrimitve::Make(std::int64_t{-1})), InvalidCastException);
    EXPECT_EQ(DataElement::ToInt32(DataElement::Parse("{}")), 0);
    EXPECT_THROW(DataElement::ToDouble(DataElement::Parse("[]")), InvalidCastException);
    EXPECT_EQ(DataPrimitve(true).ToString(), "True");
    EXPECT_EQ(DataElement::Parse("123456789012345678901234567890")->GetDataType(), DataType::Number);
}

TEST(DataElement, MergeAddsOnlyMissingTopLevelKeys) {
    auto target = DataElement::Parse(R"({"a":5,"n":{"x":1}})");
    target->Merge(DataElement::Parse(R"({"a":1,"b":2,"n":{"y":2}})"));
    EXPECT_EQ(target->ToString(), R"({"a": 5, "n": {"x": 1}, "b": 2})");
    target->Merge(DataElement::Parse("[1]"));
    EXPECT_EQ(target->Count(), 3);
}

TEST(DataElement, MalformedTextIsRaisedToTheCaller) {
    EXPECT_THROW(DataElement::Parse("{\"a\":"), DataParseException);
    EXPECT_THROW(DataElement::Parse("{\"a\":1}}"), DataParseException);
    auto obj = std::make_shared<DataObject>();
    obj->Add("a", nullptr);
    EXPECT_THROW(obj->Add("a", nullptr), std::invalid_argument);
}

TEST(DataElement, ObservableNodesCallStrongThenLiveWeakHandlers) {
    ObservableDataObject node;
    std::vector<std::string> calls;
    const int token = node.Subscribe(
        [&](const DataElement&, CollectionAction, const auto&, const auto&) { calls.push_back("strong"); });
    auto target = std::make_shared<int>(0);
    node.Subscribe(target, [&](const DataElement&, CollectionAction, const auto&, const auto&) {
        calls.push_back("weak");
    });
    node.InvokeHandlers(node, CollectionAction::Add, {}, {});
    target.reset();
    node.UnSubscribe(token);
    node.InvokeHandlers(node, CollectionAction::Reset, {}, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"strong", "weak"}));
}

} // namespace
} // namespace fw
