/*
 * Pins down the behaviour of small value holders: an optional value behind a flag, a choice
 * between two sides, a value that reports its changes, and a pair of bounds. The holders keep data
 * that a plain read may hide, so many tests write, flip the flag and read again to tell a dropped
 * write from a stored one. The optional holders share typed tests that draw their data from
 * Samples, while most other checks run over local tables of cases. The change-reporting tests
 * mostly go through ReportsOf, which listens only for the duration of one batch of writes. JSON
 * tests fix the field names and show that loading fills stored values directly, including those a
 * setter would refuse.
 */
#include "runtime/base/FieldAccessException.h"
#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/json/JsonMapper.h"
#include "studio/ui/MirraColorRange.h"
#include "studio/ui/MirraDetectableBoolValue.h"
#include "studio/ui/MirraDetectableFloatValue.h"
#include "studio/ui/MirraDetectableIntValue.h"
#include "studio/ui/MirraDetectableVector3Value.h"
#include "studio/ui/MirraIntRange.h"
#include "studio/ui/MirraOptionalColorRangeProperty.h"
#include "studio/ui/MirraOptionalFloatProperty.h"
#include "studio/ui/MirraOptionalFloatRangeProperty.h"
#include "studio/ui/MirraOptionalIntProperty.h"
#include "studio/ui/MirraOptionalIntRangeProperty.h"
#include "studio/ui/MirraOptionalLayerMaskProperty.h"
#include "studio/ui/MirraOptionalRectProperty.h"
#include "studio/ui/MirraOptionalSpriteProperty.h"
#include "studio/ui/MirraOptionalStringProperty.h"
#include "studio/ui/MirraOptionalVector2Property.h"
#include "studio/ui/MirraOptionalVector3Property.h"
#include "studio/ui/MirraOptionalVector3RangeProperty.h"
#include "studio/ui/MirraUIButtonAudioProperty.h"
#include "studio/ui/MirraUIButtonIDProperty.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using studio::MirraAudioID;
using studio::MirraUIButtonID;
using studio::MirraUIButtonIDProperty;

// ---- optional holders -------------------------------------------------------------------------

// Per holder kind: a value to store and a different one, neither equal to the default.
template <class H> struct Samples;
// The primary template is declared but never defined, so a holder kind added to HolderKinds
// without its own specialization fails to compile instead of running with no data.
template <> struct Samples<studio::MirraOptionalIntProperty> {
    static int A() { return 7; }
    static int B() { return -3; }
};
template <> struct Samples<studio::MirraOptionalFloatProperty> {
    static float A() { return 1.1f; }
    static float B() { return -0.5f; }
};
template <> struct Samples<studio::MirraOptionalStringProperty> {
    static std::string A() { return "press"; }
    static std::string B() { return "hold"; }
};
template <> struct Samples<studio::MirraOptionalVector2Property> {
    static engine::Vector2 A() { return {3, 4}; }
    static engine::Vector2 B() { return {0, -1}; }
};
template <> struct Samples<studio::MirraOptionalVector3Property> {
    static engine::Vector3 A() { return {1, 2, 3}; }
    static engine::Vector3 B() { return {0, 0, 9}; }
};
template <> struct Samples<studio::MirraOptionalRectProperty> {
    static engine::Rect A() { return {1, 2, 30, 40}; }
    static engine::Rect B() { return {0, 0, 1, 1}; }
};
template <> struct Samples<studio::MirraOptionalLayerMaskProperty> {
    static engine::LayerMask A() { return engine::LayerMask(1); }
    static engine::LayerMask B() { return engine::LayerMask(1 << 5); }
};
// Range holders compare by pointer identity, so these samples must hand out one shared object each
// rather than equal copies.
template <> struct Samples<studio::MirraOptionalFloatRangeProperty> {
    static std::shared_ptr<studio::MirraFloatRange> A() {
        // The function-local static makes every call return the same pointer. With a fresh range
        // per call, two holders built from A() would count as different, and the shared equality
        // test would fail for this kind.
        static auto range = std::make_shared<studio::MirraFloatRange>(10.0f, 20.0f);
        return range;
    }
    static std::shared_ptr<studio::MirraFloatRange> B() {
        static auto range = std::make_shared<studio::MirraFloatRange>(-20.0f, 75.0f);
        return range;
    }
};

// Empty fixture that only carries the holder type. Each typed test below is instantiated once for
// every entry in HolderKinds, so a rule checked there must hold for plain numbers, text, vectors
// and shared pointers alike.
template <class H> class OptionalHolderTest : public ::testing::Test {};
using HolderKinds =
    ::testing::Types<studio::MirraOptionalIntProperty, studio::MirraOptionalFloatProperty,
                     studio::MirraOptionalStringProperty, studio::MirraOptionalVector2Property,
                     studio::MirraOptionalVector3Property, studio::MirraOptionalRectProperty,
                     studio::MirraOptionalLayerMaskProperty, studio::MirraOptionalFloatRangeProperty>;
TYPED_TEST_SUITE(OptionalHolderTest, HolderKinds);

// Reading while unused yields T{} whatever is stored, so a read alone can't show whether a write
// was kept. The test therefore turns the flag on after each write it expects to be refused.
TYPED_TEST(OptionalHolderTest, UnusedReadsDefaultAndDropsWritesButKeepsTheStoredValue) {
    using H = TypeParam;
    using T = decltype(H().Value());
    // One comparison has to serve ints, floats, vectors, masks and shared pointers, so it goes
    // through the holder helper instead of operator==.
    auto same = [](const T& a, const T& b) { return studio::holder::Equals(a, b); };

    H made;
    EXPECT_FALSE(made.Used());
    EXPECT_TRUE(same(made.Value(), T{}));
    made.set_Value(Samples<H>::A()); // dropped: not used
    // Turning the flag on exposes the stored value. For the int holder, a stored write would now
    // read 7; the expected reading is still 0.
    made.set_Used(true);
    EXPECT_TRUE(same(made.Value(), T{})) << "a write while unused must not be stored";
    made.set_Value(Samples<H>::A());
    EXPECT_TRUE(same(made.Value(), Samples<H>::A()));

    // Constructing from a value also sets the flag, so no separate set_Used(true) is needed.
    H withValue(Samples<H>::B());
    EXPECT_TRUE(withValue.Used());
    EXPECT_TRUE(same(withValue.Value(), Samples<H>::B()));
    withValue.set_Used(false);
    EXPECT_TRUE(same(withValue.Value(), T{}));
    // This write arrives while the flag is off and must leave B in place. For the int holder the
    // sequence is -3 stored, 0 read while off, 7 refused, and -3 read again once the flag is back
    // on.
    withValue.set_Value(Samples<H>::A());
    withValue.set_Used(true);
    EXPECT_TRUE(same(withValue.Value(), Samples<H>::B())) << "turning the flag off and on keeps the value";
}

// The flags decide first, and the stored values matter only when both holders are used. The unused
// pair here stores A and B, which differ, yet compares equal.
TYPED_TEST(OptionalHolderTest, EqualityFollowsTheFlagsThenTheValues) {
    using H = TypeParam;
    H a(Samples<H>::A());
    H alsoA(Samples<H>::A());
    H b(Samples<H>::B());
    H unusedA(Samples<H>::A());
    unusedA.set_Used(false);
    H unusedB(Samples<H>::B());
    unusedB.set_Used(false);

    EXPECT_TRUE(a.ValueIsEquals(&alsoA));
    EXPECT_FALSE(a.ValueIsEquals(&b));
    EXPECT_FALSE(a.ValueIsEquals(&unusedA)) << "a used holder never equals an unused one";
    EXPECT_TRUE(unusedA.ValueIsEquals(&unusedB)) << "unused holders are equal whatever they store";
    EXPECT_FALSE(a.ValueIsEquals(nullptr));
    // The static form accepts null on either side: two nulls are equal, and a null never equals a
    // real holder. The member form can only meet a null as its argument.
    EXPECT_TRUE(H::ValueIsEquals(nullptr, nullptr));
    EXPECT_FALSE(H::ValueIsEquals(nullptr, &a));
    EXPECT_FALSE(H::ValueIsEquals(&a, nullptr));
    EXPECT_TRUE(H::ValueIsEquals(&a, &alsoA));
}

// Shared pointers compare by whether they are set and then by address, never by the bounds they
// point to. Strings compare by their characters.
TEST(MirraOptionalPropertyTest, ReferenceValuesCompareByPresenceThenIdentityOrText) {
    using studio::MirraFloatRange;
    using studio::MirraOptionalFloatRangeProperty;
    using studio::MirraOptionalStringProperty;
    auto range = std::make_shared<MirraFloatRange>(1.0f, 2.0f);
    auto twin = std::make_shared<MirraFloatRange>(1.0f, 2.0f);
    // An empty pointer passed to the value constructor is a value in its own right. It is not the
    // same as default construction, which leaves the holder unused.
    MirraOptionalFloatRangeProperty noneA(std::shared_ptr<MirraFloatRange>{});
    MirraOptionalFloatRangeProperty noneB(std::shared_ptr<MirraFloatRange>{});
    MirraOptionalFloatRangeProperty holdsRange(range);
    MirraOptionalFloatRangeProperty holdsRangeToo(range);
    MirraOptionalFloatRangeProperty holdsTwin(twin);
    // The two-bound constructor makes a range of its own, so this holder can't equal one that was
    // given an existing range, even with the same 1 and 2.
    MirraOptionalFloatRangeProperty madeFromBounds(1.0f, 2.0f);

    struct Case {
        const char* what;
        const MirraOptionalFloatRangeProperty* a;
        const MirraOptionalFloatRangeProperty* b;
        bool equal;
    };
    const Case cases[] = {
        {"both hold none", &noneA, &noneB, true},
        {"none against a range", &noneA, &holdsRange, false},
        {"a range against none", &holdsRange, &noneA, false},
        {"the very same range", &holdsRange, &holdsRangeToo, true},
        {"a distinct range with the same bounds", &holdsRange, &holdsTwin, false},
        {"a range made from bounds", &madeFromBounds, &holdsTwin, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a->ValueIsEquals(c.b), c.equal) << c.what;
    }
    EXPECT_TRUE(madeFromBounds.Used());
    // A fatal assertion, because the next checks dereference the pointer.
    ASSERT_NE(madeFromBounds.Value(), nullptr);
    EXPECT_EQ(madeFromBounds.Value()->From(), 1.0f);
    EXPECT_EQ(madeFromBounds.Value()->To(), 2.0f);

    // An empty string equals another empty string, and case matters: "a" and "A" differ.
    EXPECT_TRUE(MirraOptionalStringProperty("").ValueIsEquals(MirraOptionalStringProperty("")));
    EXPECT_FALSE(MirraOptionalStringProperty("a").ValueIsEquals(MirraOptionalStringProperty("")));
    EXPECT_FALSE(MirraOptionalStringProperty("a").ValueIsEquals(MirraOptionalStringProperty("A")));
}

// No tolerance applies here, unlike in the detectable floats further down.
TEST(MirraOptionalPropertyTest, NumbersCompareExactly) {
    using studio::MirraOptionalFloatProperty;
    const float nan = std::nanf("");
    struct Case {
        float a;
        float b;
        bool equal;
    };
    // 1.0000001f rounds to the next float above 1, so even the smallest step counts as different.
    // Zero equals negative zero, which rules out comparing bits, and NaN equals NaN, which rules
    // out a bare ==.
    const Case cases[] = {{1.0f, 1.0f, true},
                          {1.0f, 1.0000001f, false},
                          {0.0f, -0.0f, true},
                          {nan, nan, true},
                          {nan, 1.0f, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(MirraOptionalFloatProperty(c.a).ValueIsEquals(MirraOptionalFloatProperty(c.b)), c.equal)
            << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(studio::MirraOptionalLayerMaskProperty(5).ValueIsEquals(
        studio::MirraOptionalLayerMaskProperty(engine::LayerMask(5))));
    // The integer is taken as the mask bits themselves, not as a layer index: 1 << 3 is stored and
    // read back as 8.
    EXPECT_EQ(studio::MirraOptionalLayerMaskProperty(1 << 3).Value().value, 8);
}

// The message carries the concrete holder class, not the shared base, so a failure can be traced
// to the kind of property that was read.
TEST(MirraOptionalPropertyTest, ThrowExceptionIfDisabledNamesTheHolderClass) {
    studio::MirraOptionalIntProperty used(3);
    EXPECT_NO_THROW(used.ThrowExceptionIfDisabled());
    used.set_Used(false);
    try {
        used.ThrowExceptionIfDisabled();
        // Without this line the test would pass when nothing is thrown, since the message check
        // sits in the handler.
        ADD_FAILURE() << "no exception while unused";
    } catch (const base::FieldAccessException& e) {
        EXPECT_STREQ(e.what(), "studio::MirraOptionalIntProperty: is NOT enabled!");
    }
    // A default-constructed holder starts unused, so the guard throws at once.
    studio::MirraOptionalFloatRangeProperty range;
    EXPECT_THROW(range.ThrowExceptionIfDisabled(), base::FieldAccessException);
}

// The text shows what Value() would return, not what is stored: the holder that keeps 5 with its
// flag off prints 0.
TEST(MirraOptionalPropertyTest, TextFormShowsTheReadableValue) {
    studio::MirraOptionalIntProperty unusedButStored(5);
    unusedButStored.set_Used(false);
    struct Case {
        std::string text;
        std::string expected;
    };
    // Each kind formats its value in its own way: floats in short form, vectors with two decimals,
    // enums by name, ranges as nested text. An unused range holder reads as a null pointer and
    // leaves nothing after "Value=".
    const Case cases[] = {
        {studio::MirraOptionalIntProperty(5).ToString(), "[MirraOptionalProperty: Used=True, Value=5]"},
        {unusedButStored.ToString(), "[MirraOptionalProperty: Used=False, Value=0]"},
        {studio::MirraOptionalFloatProperty(1.1f).ToString(),
         "[MirraOptionalProperty: Used=True, Value=1.1]"},
        {studio::MirraOptionalStringProperty("tap").ToString(),
         "[MirraOptionalProperty: Used=True, Value=tap]"},
        {studio::MirraOptionalVector2Property({3, 4}).ToString(),
         "[MirraOptionalProperty: Used=True, Value=(3.00, 4.00)]"},
        {studio::MirraOptionalLayerMaskProperty(9).ToString(), "[MirraOptionalProperty: Used=True, Value=9]"},
        {studio::MirraOptionalProperty<MirraUIButtonID>(MirraUIButtonID::Popup_Close).ToString(),
         "[MirraOptionalProperty: Used=True, Value=Popup_Close]"},
        {studio::MirraOptionalIntRangeProperty(1, 5).ToString(),
         "[MirraOptionalProperty: Used=True, Value=[MirraRange: From=1, To=5]]"},
        {studio::MirraOptionalVector3RangeProperty().ToString(),
         "[MirraOptionalProperty: Used=False, Value=]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

// The JSON keys are part of the saved scene format, so renaming m_Used or m_Value would cut
// existing data off from its fields.
TEST(MirraOptionalPropertyTest, SceneDataFillsTheFieldsByName) {
    studio::MirraOptionalFloatProperty pressScale(1.5f);
    EXPECT_EQ(json::ToJson(pressScale), R"({"m_Used":true,"m_Value":1.5})");

    studio::MirraOptionalFloatProperty damping;
    // The holder starts unused, and the load sets flag and value together. The whole number 4 in
    // the JSON is accepted for a float field.
    ASSERT_TRUE(json::FromJsonOverwrite(R"({"m_Used":true,"m_Value":4})", damping).ok());
    EXPECT_TRUE(damping.Used());
    EXPECT_EQ(damping.Value(), 4.0f);

    // Loading writes the field itself and bypasses the setter, which would have dropped the 12
    // because the flag is off. The value then reads 0 until the flag is turned on, and 12 after
    // that.
    auto offButStored = json::FromJson<studio::MirraOptionalIntProperty>(R"({"m_Used":false,"m_Value":12})");
    ASSERT_TRUE(offButStored.ok());
    studio::MirraOptionalIntProperty read = offButStored.value();
    EXPECT_EQ(read.Value(), 0);
    read.set_Used(true);
    EXPECT_EQ(read.Value(), 12);
}

// Textures are created through ObjectRegistry::Current(), so this test runs on the engine fixture
// instead of as a plain TEST.
class MirraOptionalSpriteTest : public hftest::EngineFixture {};

// The two sprites share texture, rectangle and pivot, so only their identity can tell them apart.
TEST_F(MirraOptionalSpriteTest, SpritesCompareByIdentityAndShowTheirName) {
    auto* texture = engine::ObjectRegistry::Current()->Create<engine::Texture2D>(4, 4);
    auto* pressed = engine::Sprite::Create(texture, engine::Rect{0, 0, 2, 2}, engine::Vector2{0.5f, 0.5f});
    auto* twin = engine::Sprite::Create(texture, engine::Rect{0, 0, 2, 2}, engine::Vector2{0.5f, 0.5f});
    // Stops before set_name would dereference a null sprite.
    ASSERT_NE(pressed, nullptr);
    ASSERT_NE(twin, nullptr);
    pressed->set_name("btn_pressed");

    studio::MirraOptionalSpriteProperty withPressed(pressed);
    studio::MirraOptionalSpriteProperty alsoPressed(pressed);
    studio::MirraOptionalSpriteProperty withTwin(twin);
    // A holder that is used but holds no sprite differs from an unused one, although both read as
    // null. The flags alone make them unequal.
    studio::MirraOptionalSpriteProperty none(nullptr);
    studio::MirraOptionalSpriteProperty unused;
    EXPECT_TRUE(withPressed.ValueIsEquals(alsoPressed));
    EXPECT_FALSE(withPressed.ValueIsEquals(withTwin));
    EXPECT_FALSE(withPressed.ValueIsEquals(none));
    EXPECT_TRUE(none.ValueIsEquals(studio::MirraOptionalSpriteProperty(nullptr)));
    EXPECT_FALSE(unused.ValueIsEquals(none));
    EXPECT_EQ(withPressed.ToString(), "[MirraOptionalProperty: Used=True, Value=btn_pressed]");
    EXPECT_EQ(none.ToString(), "[MirraOptionalProperty: Used=True, Value=]");
    EXPECT_EQ(unused.Value().get(), nullptr);
}

// ---- alternative holders ----------------------------------------------------------------------

TEST(MirraAlternativePropertyTest, OnlyTheSideInForceReadsAndTakesWrites) {
    // The string constructor puts the second side in force. The side not in force reads as its
    // empty default: None for the id and "" for the key.
    MirraUIButtonIDProperty property(std::string("Shop"));
    EXPECT_FALSE(property.FirstUsed());
    EXPECT_EQ(property.First(), MirraUIButtonID::None);
    EXPECT_EQ(property.Second(), "Shop");

    // A caller that does not know the side writes both; only the side in force takes it.
    property.set_First(MirraUIButtonID::Common_Ok);
    property.set_Second("Store");
    EXPECT_EQ(property.Second(), "Store");
    // Flipping the side moves no data. It only changes which stored value can be read and written,
    // and the other value waits until its side is in force again.
    property.set_FirstUsed(true);
    EXPECT_EQ(property.First(), MirraUIButtonID::None) << "the write to the first side was dropped";
    EXPECT_EQ(property.Second(), "");
    property.set_First(MirraUIButtonID::Common_Ok);
    // The first side is in force, so this write is lost. Going back to the second side shows
    // "Store" rather than "Ignored".
    property.set_Second("Ignored");
    EXPECT_EQ(property.First(), MirraUIButtonID::Common_Ok);
    property.set_FirstUsed(false);
    EXPECT_EQ(property.Second(), "Store") << "the second side kept its value";
    EXPECT_EQ(property.First(), MirraUIButtonID::None);
    property.set_FirstUsed(true);
    EXPECT_EQ(property.First(), MirraUIButtonID::Common_Ok);

    // The button family's shorthand switches the side before it writes.
    property.SetKey("Back");
    // SetKey and SetID differ from set_Second and set_First: the plain setters are ignored when
    // their side is not in force, while these two make it so and therefore always take effect.
    EXPECT_FALSE(property.UseFirst());
    EXPECT_EQ(property.Key(), "Back");
    property.SetID(MirraUIButtonID::Common_Back);
    EXPECT_TRUE(property.UseFirst());
    EXPECT_EQ(property.ID(), MirraUIButtonID::Common_Back);
    EXPECT_EQ(property.Key(), "");
}

// The argument type picks the side: an id selects the first, a string the second. With no argument
// the first side is in force.
TEST(MirraAlternativePropertyTest, ConstructionPicksTheSide) {
    struct Case {
        const char* what;
        MirraUIButtonIDProperty property;
        bool firstUsed;
        MirraUIButtonID first;
        std::string second;
    };
    const Case cases[] = {
        {"no value", MirraUIButtonIDProperty(), true, MirraUIButtonID::None, ""},
        {"an id", MirraUIButtonIDProperty(MirraUIButtonID::Pause_Play), true, MirraUIButtonID::Pause_Play,
         ""},
        {"a key", MirraUIButtonIDProperty(std::string("Shop")), false, MirraUIButtonID::None, "Shop"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.property.FirstUsed(), c.firstUsed) << c.what;
        EXPECT_EQ(c.property.First(), c.first) << c.what;
        EXPECT_EQ(c.property.Second(), c.second) << c.what;
    }

    // The audio family starts with a real click sound rather than None, so a default-constructed
    // audio property is not an empty one.
    studio::MirraUIButtonAudioProperty click;
    EXPECT_TRUE(click.FirstUsed());
    EXPECT_EQ(click.First(), MirraAudioID::Button_Click_01);
    studio::MirraUIButtonAudioProperty named(std::string("horse_neigh"));
    EXPECT_EQ(named.First(), MirraAudioID::None);
    EXPECT_EQ(named.Second(), "horse_neigh");
}

// The sides in force must match before the values are compared, and whatever is stored on the
// other side has no influence.
TEST(MirraAlternativePropertyTest, EqualityComparesTheSideInForce) {
    MirraUIButtonIDProperty backStoredUnderKey(std::string("Back"));
    // First() reads None from here on, the same as noneId, so the two must be equal despite the
    // leftover text.
    backStoredUnderKey.set_FirstUsed(true); // the first side, id None, in force; "Back" kept aside
    MirraUIButtonIDProperty noneId(MirraUIButtonID::None);
    struct Case {
        const char* what;
        MirraUIButtonIDProperty a;
        MirraUIButtonIDProperty b;
        bool equal;
    };
    // An id and a key never match even when the key spells the id's name, as in Common_Back
    // against "Common_Back". Keys are case-sensitive, and two empty keys are equal.
    const Case cases[] = {
        {"same id", MirraUIButtonIDProperty(MirraUIButtonID::Common_Back),
         MirraUIButtonIDProperty(MirraUIButtonID::Common_Back), true},
        {"other id", MirraUIButtonIDProperty(MirraUIButtonID::Common_Back),
         MirraUIButtonIDProperty(MirraUIButtonID::Common_Ok), false},
        {"id against key", MirraUIButtonIDProperty(MirraUIButtonID::Common_Back),
         MirraUIButtonIDProperty(std::string("Common_Back")), false},
        {"same key", MirraUIButtonIDProperty(std::string("Shop")),
         MirraUIButtonIDProperty(std::string("Shop")), true},
        {"other key", MirraUIButtonIDProperty(std::string("Shop")),
         MirraUIButtonIDProperty(std::string("shop")), false},
        {"both keys absent", MirraUIButtonIDProperty(std::string()), MirraUIButtonIDProperty(std::string()),
         true},
        {"one key absent", MirraUIButtonIDProperty(std::string("Shop")),
         MirraUIButtonIDProperty(std::string()), false},
        {"the side aside is not compared", backStoredUnderKey, noneId, true},
    };
    for (const Case& c : cases) {
        // Both forms run over every row so that the member and the static comparison can't drift
        // apart.
        EXPECT_EQ(c.a.ValueIsEquals(&c.b), c.equal) << c.what;
        EXPECT_EQ(MirraUIButtonIDProperty::ValueIsEquals(&c.a, &c.b), c.equal) << c.what;
    }
    const MirraUIButtonIDProperty back(MirraUIButtonID::Common_Back);
    EXPECT_FALSE(back.ValueIsEquals(nullptr));
    EXPECT_TRUE(MirraUIButtonIDProperty::ValueIsEquals(nullptr, nullptr));
    EXPECT_FALSE(MirraUIButtonIDProperty::ValueIsEquals(nullptr, &back));
}

// The argument names the side the caller needs: true asks for the first, false for the second. The
// guard throws only when that side is not in force, and the message names the side asked for.
TEST(MirraAlternativePropertyTest, ThrowExceptionIfUnusedNamesTheSide) {
    struct Case {
        MirraUIButtonIDProperty property;
        bool askFirst;
        // An empty optional means that no exception is expected, so one comparison covers the
        // silent rows and the throwing ones.
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {MirraUIButtonIDProperty(MirraUIButtonID::Common_Back), true, std::nullopt},
        {MirraUIButtonIDProperty(MirraUIButtonID::Common_Back), false,
         "studio::MirraUIButtonIDProperty: second is NOT used!"},
        {MirraUIButtonIDProperty(std::string("Shop")), false, std::nullopt},
        {MirraUIButtonIDProperty(std::string("Shop")), true,
         "studio::MirraUIButtonIDProperty: first is NOT used!"},
    };
    for (const Case& c : cases) {
        // Reset for each row, and still empty if nothing is thrown. An exception of another type
        // is not caught here and fails the test.
        std::optional<std::string> raised;
        try {
            c.property.ThrowExceptionIfUnused(c.askFirst);
        } catch (const base::FieldAccessException& e) {
            raised = e.what();
        }
        EXPECT_EQ(raised, c.message) << c.property.ToString() << " asked first=" << c.askFirst;
    }
}

// Only the side in force appears in the text, so a value kept on the other side can't be seen
// there. An empty key leaves nothing after "Second=".
TEST(MirraAlternativePropertyTest, TextFormShowsTheSideInForce) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {MirraUIButtonIDProperty(MirraUIButtonID::Common_Back).ToString(),
         "[MirraAlternativeProperty: FirstUsed=True, First=Common_Back]"},
        {MirraUIButtonIDProperty(std::string("Shop")).ToString(),
         "[MirraAlternativeProperty: FirstUsed=False, Second=Shop]"},
        {MirraUIButtonIDProperty(std::string()).ToString(),
         "[MirraAlternativeProperty: FirstUsed=False, Second=]"},
        {studio::MirraUIButtonAudioProperty().ToString(),
         "[MirraAlternativeProperty: FirstUsed=True, First=Button_Click_01]"},
        {studio::MirraUIButtonAudioProperty(MirraAudioID::Bgm_Map).ToString(),
         "[MirraAlternativeProperty: FirstUsed=True, First=Bgm_Map]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(MirraAlternativePropertyTest, SceneDataFillsTheFieldsByName) {
    MirraUIButtonIDProperty property;
    // The load fills both sides at once, which the setters can't do while one side is out of
    // force. The id is saved as its number: 2 reads back as Common_Ok, so renumbering the enum
    // would change the meaning of saved scenes.
    ASSERT_TRUE(
        json::FromJsonOverwrite(R"({"m_FirstUsed":false,"m_First":2,"m_Second":"Shop"})", property).ok());
    EXPECT_EQ(property.Second(), "Shop");
    property.set_FirstUsed(true);
    EXPECT_EQ(property.First(), MirraUIButtonID::Common_Ok);
}

// ---- detectable values ------------------------------------------------------------------------

// Records every reported value of a detectable value.
template <class T>
std::vector<T> ReportsOf(studio::MirraDetectableValue<T>& value, const std::vector<T>& writes) {
    std::vector<T> reports;
    // The callback holds a reference to the local vector, so the subscription must not outlive it.
    // Declared after reports, it is destroyed first, and later calls on the same value start with
    // a fresh listener.
    base::Subscription subscription =
        value.onValueChanged.SubscribeScoped([&reports](T reported) { reports.push_back(reported); });
    for (const T& write : writes) {
        value.set_Value(write);
    }
    return reports;
}

// The holder compares each write with the value it last recorded. DetectChange() returns false
// when the two are in step, which is the state right after construction and after any set_Value.
TEST(MirraDetectableValueTest, ReportsOnlyRealChangesOnce) {
    studio::MirraDetectableIntValue value(3);
    EXPECT_FALSE(value.DetectChange()) << "construction reports nothing";
    EXPECT_EQ(ReportsOf<int>(value, {3}), std::vector<int>{}) << "the same value again reports nothing";
    EXPECT_EQ(ReportsOf<int>(value, {4}), std::vector<int>{4});
    EXPECT_FALSE(value.DetectChange()) << "the change was reported already";
    // The value is already 4, so the first write is silent, 5 is reported, the second 5 is silent,
    // and 3 is reported.
    EXPECT_EQ(ReportsOf<int>(value, {4, 5, 5, 3}), (std::vector<int>{5, 3}));
    EXPECT_EQ(value.Value(), 3);

    studio::MirraDetectableBoolValue flag(false);
    EXPECT_EQ(ReportsOf<bool>(flag, {false, true, true, false}), (std::vector<bool>{true, false}));

    // Without a listener a change is still detected and recorded.
    studio::MirraDetectableIntValue quiet(1);
    quiet.set_Value(2);
    // The write of 2 was recorded while nobody listened, so a listener that joins later is not
    // told about it when 2 is written again.
    EXPECT_EQ(ReportsOf<int>(quiet, {2}), std::vector<int>{});
}

// A write is reported when it lies further from the last recorded value than the error range.
// Being exactly as far away as the range does not count.
TEST(MirraDetectableValueTest, FloatsReportOnlyBeyondTheErrorRange) {
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        float start;
        float errorRange;
        std::vector<float> writes;
        size_t reports;
    };
    // The drift row shows what the distance is measured from. 1.00004 and 1.00008 stay within
    // 0.0001 of 1, 1.00012 exceeds it and becomes the new reference, and 1.00016 is then only
    // 0.00004 away. Measured from the previous write, no step would ever report. The NaN row needs
    // care too, because a plain "greater than" test on a NaN difference is false and would miss
    // it.
    const std::vector<Case> cases = {
        {"within the range", 1.0f, 0.0001f, {1.00005f}, 0},
        {"beyond the range, then the same value", 1.0f, 0.0001f, {1.0002f, 1.0002f}, 1},
        {"1.0001 is just beyond in 32-bit floats", 1.0f, 0.0001f, {1.0001f}, 1},
        {"a difference equal to the range is no change", 0.0f, 0.5f, {0.5f, 0.0f}, 0},
        {"a negative range acts as its magnitude", 1.0f, -0.0001f, {1.00005f, 1.0002f}, 1},
        {"a drift in small steps reports once it exceeds the range",
         1.0f,
         0.0001f,
         {1.00004f, 1.00008f, 1.00012f, 1.00016f},
         1},
        {"a difference that is not a number is a change", 1.0f, 0.0001f, {nan}, 1},
        {"the default range", 1.0f, 0.0001f, {1.00009f, 0.9999f}, 1},
    };
    for (const Case& c : cases) {
        studio::MirraDetectableFloatValue value(c.start, c.errorRange);
        EXPECT_EQ(ReportsOf<float>(value, c.writes).size(), c.reports) << c.what;
    }
    // Without a range argument the holder still has a tolerance: 0.00005 passes silently and
    // 0.0002 is reported.
    studio::MirraDetectableFloatValue byDefault(1.0f);
    EXPECT_EQ(ReportsOf<float>(byDefault, {1.00005f, 1.0002f}), std::vector<float>{1.0002f});
}

TEST(MirraDetectableValueTest, VectorsReportWhenAnyComponentMovesBeyondTheRange) {
    struct Case {
        engine::Vector3 write;
        bool reported;
    };
    const Case cases[] = {
        {{1.00005f, 2.00005f, 2.99995f}, false},
        {{1.0f, 2.0f, 3.01f}, true},
        {{0.9f, 2.0f, 3.0f}, true},
        {{1.0f, 2.0f, 3.0f}, false},
    };
    for (const Case& c : cases) {
        // A new holder for each row keeps the reference at (1, 2, 3), so no row depends on what an
        // earlier one recorded.
        studio::MirraDetectableVector3Value value({1, 2, 3});
        EXPECT_EQ(ReportsOf<engine::Vector3>(value, {c.write}).size(), c.reported ? 1u : 0u)
            << c.write.ToString();
    }
    // The range is applied to each component, not to the distance. The first write moves every
    // component by exactly 0.5 and is silent, although its length is about 0.87; the second moves
    // x by 0.6 and is reported. The negative range again acts as 0.5.
    studio::MirraDetectableVector3Value coarse({0, 0, 0}, -0.5f);
    EXPECT_EQ(ReportsOf<engine::Vector3>(coarse, {{0.5f, -0.5f, 0.5f}, {0.6f, 0, 0}}).size(), 1u);
}

// Shared pointers are compared by identity, so a new object with equal bounds is a change. Strings
// are compared by content, so writing "a" twice reports once.
TEST(MirraDetectableValueTest, ReferencesReportPresenceChanges) {
    auto a = std::make_shared<studio::MirraIntRange>(1, 2);
    auto twin = std::make_shared<studio::MirraIntRange>(1, 2);
    using Ptr = std::shared_ptr<studio::MirraIntRange>;
    struct Case {
        const char* what;
        Ptr start;
        std::vector<Ptr> writes;
        size_t reports;
    };
    const std::vector<Case> cases = {
        {"none over none", nullptr, {nullptr}, 0},
        {"an object over none", nullptr, {a}, 1},
        {"none over an object", a, {nullptr}, 1},
        {"the same object", a, {a}, 0},
        {"a distinct object with the same bounds", a, {twin}, 1},
    };
    for (const Case& c : cases) {
        studio::MirraDetectableValue<Ptr> value(c.start);
        EXPECT_EQ(ReportsOf<Ptr>(value, c.writes).size(), c.reports) << c.what;
    }
    studio::MirraDetectableValue<std::string> text("");
    EXPECT_EQ(ReportsOf<std::string>(text, {"", "a", "a", ""}), (std::vector<std::string>{"a", ""}));
}

// The new value is recorded before listeners are called, and the exception passes through
// set_Value to the caller. The holder is left at 5 and in step, so neither DetectChange() nor a
// second write of 5 calls the listener again.
TEST(MirraDetectableValueTest, AThrowingListenerDoesNotGetTheSameChangeAgain) {
    studio::MirraDetectableIntValue value(0);
    int calls = 0;
    value.onValueChanged.Subscribe([&calls](int) {
        ++calls;
        throw std::runtime_error("listener failed");
    });
    EXPECT_THROW(value.set_Value(5), std::runtime_error);
    EXPECT_EQ(value.Value(), 5);
    EXPECT_FALSE(value.DetectChange()) << "the change was recorded before the listener ran";
    value.set_Value(5);
    EXPECT_EQ(calls, 1);
}

// Writing 15 records it and calls the listener, whose nested write of 10 is recorded and reported
// in turn; 10 is not above 10, so the nesting ends there. If 15 were recorded only after the
// listener returned, the final 10 would look like an unreported change.
TEST(MirraDetectableValueTest, AListenerMayWriteTheValueAgain) {
    studio::MirraDetectableIntValue value(0);
    std::vector<int> reports;
    value.onValueChanged.Subscribe([&](int reported) {
        reports.push_back(reported);
        if (reported > 10) {
            value.set_Value(10); // clamps; detected inside this call
        }
    });
    value.set_Value(15);
    EXPECT_EQ(reports, (std::vector<int>{15, 10}));
    EXPECT_EQ(value.Value(), 10);
    EXPECT_FALSE(value.DetectChange());
}

// A copy takes the current value and the recorded one, so it starts in step and reports nothing by
// itself. The listeners stay with the original, and later writes to either holder leave the other
// alone.
TEST(MirraDetectableValueTest, ACopyTakesTheValuesNotTheListeners) {
    studio::MirraDetectableIntValue original(1);
    int originalCalls = 0;
    original.onValueChanged.Subscribe([&originalCalls](int) { ++originalCalls; });
    original.set_Value(2);
    studio::MirraDetectableIntValue copy = original;
    EXPECT_EQ(copy.Value(), 2);
    EXPECT_FALSE(copy.DetectChange()) << "the copy is in step like its original";
    copy.set_Value(3);
    EXPECT_EQ(originalCalls, 1) << "the copy must not call the original's listeners";
    EXPECT_EQ(original.Value(), 2);
}

// ---- ranges -----------------------------------------------------------------------------------

TEST(MirraRangeTest, BoundsAreKeptAsGivenAndShownInText) {
    // Bounds are neither sorted nor checked against each other, so From may be larger than To.
    // Code that needs an ordered interval has to order the two itself.
    studio::MirraIntRange reversed(5, 1);
    EXPECT_EQ(reversed.From(), 5);
    EXPECT_EQ(reversed.To(), 1);
    reversed.set_From(-2);
    reversed.set_To(-7);
    EXPECT_EQ(reversed.From(), -2);
    EXPECT_EQ(reversed.To(), -7);

    struct Case {
        std::string text;
        std::string expected;
    };
    // Number formats follow the element type: 10.0f prints as 10, vector components get two
    // decimals, and colour channels three.
    const Case cases[] = {
        {studio::MirraIntRange(5, 1).ToString(), "[MirraRange: From=5, To=1]"},
        {studio::MirraFloatRange(10.0f, 20.5f).ToString(), "[MirraRange: From=10, To=20.5]"},
        {studio::MirraVector3Range({0, 1, 2}, {1, 1, 1}).ToString(),
         "[MirraRange: From=(0.00, 1.00, 2.00), To=(1.00, 1.00, 1.00)]"},
        {studio::MirraColorRange(engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 0.5f)).ToString(),
         "[MirraRange: From=RGBA(1.000, 0.000, 0.000, 1.000), To=RGBA(0.000, 0.000, 1.000, 0.500)]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

// JSON writes the float as 10.0, where the text form prints 10. Loading keeps the given order as
// the setters do, so 75 to -20 is not swapped.
TEST(MirraRangeTest, SceneDataFillsTheBoundsByName) {
    studio::MirraFloatRange range(10.0f, 20.0f);
    EXPECT_EQ(json::ToJson(range), R"({"m_From":10.0,"m_To":20.0})");
    ASSERT_TRUE(json::FromJsonOverwrite(R"({"m_From":75,"m_To":-20})", range).ok());
    EXPECT_EQ(range.From(), 75.0f);
    EXPECT_EQ(range.To(), -20.0f);
}

} // namespace
