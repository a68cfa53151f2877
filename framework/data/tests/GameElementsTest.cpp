/*
 * Exercises amounts of game elements and the lists built from them, then generic properties stored
 * as text. Arithmetic on a single element refuses bad operands: it logs an error and leaves the
 * left value as it was. List increases go through a separate path that accepts negative amounts,
 * and both paths stop at the 32-bit bounds instead of wrapping. Property getters are not pure
 * reads, since asking for an absent id adds an entry with a default. The cases share the fixture's
 * captured log, so loops that check messages clear it before each case.
 */
#include "framework/data/GameElementListExtensions.h"
#include "framework/data/GenericPropertyListExtensions.h"
#include "runtime/base/FormatException.h"
#include "runtime/json/JsonMapper.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace fw {
namespace {

using Type = GameElementType;

class GameElementsTest : public hftest::EngineFixture {};

// Refusal shows in two ways: the value stays and an error is logged. Adding -3 to 5 leaves 5, not
// 2, and taking 10 from 7 leaves 7, not 0 or -3.
TEST_F(GameElementsTest, ArithmeticRefusesWhatWouldCorruptTheAmount) {
    struct Case {
        const char* name;
        GameElementData left;
        char op;
        GameElementData right;
        // The left value after the operation; for a refused one it repeats the starting value.
        int expected;
        const char* error; // nullptr: no error
    } cases[] = {
        {"add", {Type::Currency, "soft", 5}, '+', {Type::Currency, "soft", 3}, 8, nullptr},
        {"add ignores keys", {Type::Item, "a", 1}, '+', {Type::Item, "b", 2}, 3, nullptr},
        {"add other type",
         {Type::Currency, "soft", 5},
         '+',
         {Type::Item, "soft", 3},
         5,
         "Tried to modify GameElementData of different types."},
        {"add negative",
         {Type::Currency, "soft", 5},
         '+',
         {Type::Currency, "soft", -3},
         5,
         "Value cannot be negative"},
        {"subtract", {Type::Currency, "soft", 7}, '-', {Type::Currency, "soft", 7}, 0, nullptr},
        {"subtract too much",
         {Type::Currency, "soft", 7},
         '-',
         {Type::Currency, "soft", 10},
         7,
         "Not enough soft of type Currency"},
        {"subtract negative",
         {Type::State, "xp", 7},
         '-',
         {Type::State, "xp", -1},
         7,
         "Value cannot be negative"},
        {"subtract other type",
         {Type::State, "xp", 7},
         '-',
         {Type::Item, "xp", 1},
         7,
         "Tried to modify GameElementData of different types."},
    };
    // Taken by non-const reference because the operators change the left element in place.
    for (auto& c : cases) {
        // Without this, an error logged by an earlier case would satisfy or break the checks of a
        // later one.
        ClearLog();
        GameElementData& result = c.op == '+' ? (c.left += c.right) : (c.left -= c.right);
        // Refused or not, the operator returns its own left operand, so chained calls keep working
        // on the same element.
        EXPECT_EQ(&result, &c.left) << c.name;
        EXPECT_EQ(c.left.value, c.expected) << c.name;
        if (c.error != nullptr) {
            EXPECT_TRUE(LogContains(c.error)) << c.name;
        } else {
            EXPECT_TRUE(LogMessages(engine::LogType::Error).empty()) << c.name;
        }
    }
}

// Runs each sum through the list path and, where the sign allows it, through += as well, expecting
// the same bounded result from both.
TEST_F(GameElementsTest, IncreasesStopAtTheBoundsOfTheRange) {
    constexpr int largest = std::numeric_limits<std::int32_t>::max();
    constexpr int lowest = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* name;
        int held;
        int added;
        int expected;
        // True when the sum had to be cut to the bound. Landing exactly on the bound does not
        // count: largest - 5 plus 5 fits, so nothing is logged.
        bool heldAtBound;
    };
    // Past the largest, (largest - 1) + 5 would be 4 too high and becomes largest; past the
    // lowest, (lowest + 1) - 5 would be 4 too low and becomes lowest.
    const std::vector<Case> cases = {
        {"below the largest", largest - 5, 5, largest, false},
        {"past the largest", largest - 1, 5, largest, true},
        {"the largest twice", largest, largest, largest, true},
        {"past the lowest (list entries take negative amounts)", lowest + 1, -5, lowest, true},
    };
    for (const auto& c : cases) {
        ClearLog();
        std::vector<GameElementData> list{GameElementData::CreateCurrency("soft", c.held)};
        GameElementListExtensions::Increase(list, GameElementData::CreateCurrency("soft", c.added));
        EXPECT_EQ(list[0].value, c.expected) << c.name << ": list entry";
        // Checked before the += step below, so the message can come from the list increase alone.
        EXPECT_EQ(LogContains("passes the 32-bit range"), c.heldAtBound) << c.name;
        // The += operator refuses negative amounts, so the case with -5 applies to the list path
        // alone.
        if (c.added >= 0) {
            GameElementData element = GameElementData::CreateItem("saddle", c.held);
            element += GameElementData::CreateItem("saddle", c.added);
            EXPECT_EQ(element.value, c.expected) << c.name << ": +=";
        }
    }
}

// The value takes no part: 5 and 9 of the same currency are equal. Keys are case-sensitive, and
// the pointer form treats two nulls as equal and one null as different.
TEST_F(GameElementsTest, EqualityComparesTypeAndKeyOnly) {
    const GameElementData soft5{Type::Currency, "soft", 5};
    EXPECT_TRUE(soft5 == GameElementData(Type::Currency, "soft", 9));
    EXPECT_TRUE(soft5 != GameElementData(Type::Item, "soft", 5));
    EXPECT_TRUE(soft5 != GameElementData(Type::Currency, "Soft", 5));
    EXPECT_TRUE(GameElementData::Equals(nullptr, nullptr));
    EXPECT_FALSE(GameElementData::Equals(&soft5, nullptr));
    EXPECT_EQ(soft5.ToString(), "[GameElementData: Type=Currency, Key=soft, Value = 5]");
    EXPECT_EQ(json::ToJson(GameElementData::CreateItem("saddle", 2)),
              R"({"type":1,"key":"saddle","value":2})");
}

// Increase and Set look for an entry with the same type and key and append one when there is none,
// so a currency and an item may share the key "soft".
TEST_F(GameElementsTest, ListsAddToTheEntryOfTheSameKeyAndType) {
    std::vector<GameElementData> list;
    GameElementListExtensions::Increase(list, GameElementData::CreateCurrency("soft", 5));
    ExpectLogContains("<color=yellow>GameElementListExtensions - first</color> 5");
    // 5 - 2 gives 3 in the existing entry; the item on the next line differs in type and becomes a
    // second entry.
    GameElementListExtensions::Increase(list, GameElementData::CreateCurrency("soft", -2));
    GameElementListExtensions::Increase(list, GameElementData::CreateItem("soft", 1));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].value, 3) << "no sign check when increasing a list entry";
    EXPECT_EQ(GameElementListExtensions::GetIndex(list, "soft"), 0) << "the first entry, whatever its type";
    // Passing a whole element still searches by key: the item "soft" sits at index 1, yet the
    // currency at index 0 is found.
    EXPECT_EQ(GameElementListExtensions::GetIndex(list, GameElementData::CreateItem("soft", 0)), 0);
    EXPECT_EQ(GameElementListExtensions::GetIndex(list, "hard"), -1);

    // Set replaces instead of adding, and unlike GetIndex it respects the type, so the item at
    // index 1 changes from 1 to 9.
    GameElementListExtensions::Set(list, GameElementData::CreateItem("soft", 9));
    GameElementListExtensions::Set(list, GameElementData::CreateState("level", 4));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].value, 9);
    EXPECT_EQ(list[2].key, "level");
}

// Each getter that finds no property appends one of its own type, so a read can grow the list and
// move its storage.
TEST_F(GameElementsTest, PropertyGettersCreateMissingProperties) {
    std::vector<GenericPropertyData> props;
    EXPECT_FALSE(GenericPropertyListExtensions::GetBoolProperty(props, "eligible"));
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0].type, PropertyType::Bool);
    EXPECT_EQ(props[0].value, "False");
    GenericPropertyListExtensions::SetProperty(props, "eligible", true);
    EXPECT_TRUE(GenericPropertyListExtensions::GetBoolProperty(props, "eligible"));
    // The comparison is exact, so the capitalised spelling reads false just as the default "False"
    // does.
    props[0].value = "True";
    EXPECT_FALSE(GenericPropertyListExtensions::GetBoolProperty(props, "eligible"))
        << "only \"true\" reads true";

    // Images have no type of their own here: the created entry is a String with empty text.
    EXPECT_EQ(GenericPropertyListExtensions::GetImageProperty(props, "icon"), "");
    EXPECT_EQ(props.back().type, PropertyType::String);

    // The type argument matters when a property is created; here the text becomes "2.5" while the
    // entry stays Bool.
    GenericPropertyListExtensions::SetProperty(props, "eligible", PropertyType::Int, "2.5");
    EXPECT_EQ(props[0].type, PropertyType::Bool) << "an existing property keeps its type";
    // The int getter returns a float and ignores the stored type, so the fraction survives.
    EXPECT_FLOAT_EQ(GenericPropertyListExtensions::GetIntProperty(props, "eligible"), 2.5f);
    EXPECT_FLOAT_EQ(GenericPropertyListExtensions::GetFloatProperty(props, "new"), 0.0f);
    EXPECT_EQ(props.back().type, PropertyType::Float);
}

// Accepts surrounding spaces, a leading sign, comma group separators and an exponent: "1,234.5"
// reads as 1234.5 and "1e3" as 1000.
TEST_F(GameElementsTest, NumbersAreReadWithTheInvariantFloatReading) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {{" 2.5 ", 2.5f}, {"-3", -3.0f}, {"1,234.5", 1234.5f}, {"1e3", 1000.0f}, {"+0.25", 0.25f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(GenericPropertyListExtensions::ParseFloat(c.text), c.value) << c.text;
    }
    // The default covers absent properties, not unreadable ones: text that is no number throws,
    // and the list keeps its single entry.
    std::vector<GenericPropertyData> props{{"n", PropertyType::Int, "many"}};
    EXPECT_THROW(GenericPropertyListExtensions::GetIntProperty(props, "n"), base::FormatException);
    EXPECT_EQ(props.size(), 1u);
    EXPECT_EQ(GenericPropertyData("a", PropertyType::Template, "x").ToString(),
              "[GenericPropertyData: Id=a, Type=Template, Value=x]");
}

} // namespace
} // namespace fw
