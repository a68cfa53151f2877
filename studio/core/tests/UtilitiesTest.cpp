/*
 * Pins down the edge cases of small helpers for JSON parameters, collections, random ids, text,
 * rays, transforms and waits. The first tests work on plain values and need no engine; the scene
 * tests use the engine fixture, because they create objects and step frames. Host is an empty
 * component that gives those tests something to add, find and run coroutines on.
 */
#include "studio/core/util/CollectionUtil.h"
#include "studio/core/util/JsonUtil.h"
#include "studio/core/util/ObjectUtil.h"
#include "studio/core/util/RayUtil.h"
#include "studio/core/util/TextModifier.h"
#include "studio/core/util/TransformUtil.h"
#include "studio/core/util/WaitUtil.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/core/MonoBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace utiltest {
// The gap between 0 and 3 tells an enum's number apart from its position: Pear is 3, not 1.
enum class Fruit { Apple = 0, Pear = 3 };
HF_JSON_ENUM(Fruit, Apple, Pear)

class Host : public engine::MonoBehaviour {
    HF_COMPONENT(Host, "utiltest::Host")
};
} // namespace utiltest
HF_REGISTER_COMPONENT(utiltest::Host)

using utiltest::Fruit;

TEST(JsonUtilTest, ParamsConvertOrReportFailure) {
    studio::ParamDictionary d = json::Tree::parse(R"({"n":"12","word":"abc","f":2.5,"b":true,"none":null,
        "when":"2024-03-01T10:00:00Z","span":"1:30:00","fruit":"Pear","num":3})");
    struct IntCase {
        std::string key;
        int value;
        bool ok;
    };
    // Text that holds a number converts, and so do floats and booleans: 2.5 rounds up to 3 and
    // true gives 1. Other text, a missing key and a JSON null report failure.
    for (const auto& c : std::vector<IntCase>{{"n", 12, true},
                                              {"word", 0, false},
                                              {"missing", 0, false},
                                              {"none", 0, false},
                                              {"f", 3, true},
                                              {"b", 1, true}}) {
        // Starts at -1 so that the zeros expected for failures prove the call writes its output
        // even when it returns false.
        int v = -1;
        EXPECT_EQ(studio::JsonUtil::GetParamInt(&d, c.key, v), c.ok) << c.key;
        EXPECT_EQ(v, c.value) << c.key;
    }
    base::DateTime when;
    EXPECT_TRUE(studio::JsonUtil::GetParamDateTime(&d, "when", when));
    base::TimeSpan span;
    EXPECT_TRUE(studio::JsonUtil::GetParamTimeSpan(&d, "span", span));
    EXPECT_EQ(span, base::TimeSpan::FromMinutes(90));
    EXPECT_FALSE(studio::JsonUtil::GetParamTimeSpan(&d, "word", span));
    Fruit fruit = Fruit::Apple;
    EXPECT_TRUE(studio::JsonUtil::GetParamEnum(&d, "fruit", fruit));
    EXPECT_EQ(fruit, Fruit::Pear);
    EXPECT_TRUE(studio::JsonUtil::GetParamEnum(&d, "num", fruit));
    // The failed read overwrites fruit with Apple, the zero value, so a caller cannot count on the
    // old value surviving.
    EXPECT_FALSE(studio::JsonUtil::GetParamEnum(&d, "word", fruit));
    EXPECT_EQ(fruit, Fruit::Apple);
    EXPECT_EQ(studio::JsonUtil::GetParamInt(nullptr, "n"), 0);
}

TEST(JsonUtilTest, AddParamStoresFlagsAndEnumsAsNumbers) {
    studio::ParamDictionary d = json::Tree::object();
    studio::JsonUtil::AddParam(d, "flag", true);
    studio::JsonUtil::AddParam(d, "fruit", Fruit::Pear);
    studio::JsonUtil::AddParam(d, "empty", std::string());
    studio::JsonUtil::AddParam(d, "name", std::string("a"));
    // With false as the last argument an existing key is kept, so name stays a. The empty string
    // above is not stored at all.
    studio::JsonUtil::AddParam(d, "name", std::string("b"), false);
    EXPECT_EQ(json::Dump(d), R"({"flag":1,"fruit":3,"name":"a"})");
}

TEST(CollectionUtilTest, DictionariesKeepFirstAndMathWraps) {
    // Key a occurs twice; the entry holding 1 stays and the one holding 3 is dropped, giving two
    // entries.
    const std::vector<std::pair<std::string, int>> values{{"a", 1}, {"b", 2}, {"a", 3}};
    auto map = studio::DictionaryUtil::Create<std::string>(
        &values, [](const auto& v) { return std::optional<std::string>(v.first); });
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->size(), 2u);
    EXPECT_EQ(map->at("a").second, 1);
    // 540 - 360 = 180 and -190 + 360 = 170. Both ends of the range are left as they are: 180 does
    // not turn into -180, nor -180 into 180.
    EXPECT_EQ(studio::MathUtil::WrapAngle(540.0f), 180.0f);
    EXPECT_EQ(studio::MathUtil::WrapAngle(-190.0f), 170.0f);
    EXPECT_EQ(studio::MathUtil::WrapAngle(-180.0f), -180.0f);
}

TEST(CollectionUtilTest, NonRepeatRandomCyclesWithoutRepeats) {
    for (int seed = 0; seed < 20; ++seed) {
        base::Random random(seed);
        studio::NonRepeatRandom r(3, &random);
        std::set<int> first{r.RandomId(), r.RandomId(), r.RandomId()};
        EXPECT_EQ(first, (std::set<int>{0, 1, 2}));
        int previous = -1;
        // Thirty more draws span ten cycles of three, so this also catches an id that ends one
        // cycle and starts the next. previous begins at -1, which is no valid id.
        for (int i = 0; i < 30; ++i) {
            const int id = r.RandomId();
            EXPECT_NE(id, previous);
            previous = id;
        }
        base::Random random2(seed);
        studio::NonRepeatRandom two(2, &random2);
        int a = two.RandomId();
        // With two ids, never repeating means strict alternation.
        for (int i = 0; i < 6; ++i) {
            const int b = two.RandomId();
            EXPECT_NE(a, b);
            a = b;
        }
    }
    EXPECT_EQ(studio::NonRepeatRandom(0).RandomId(), -1);
    EXPECT_EQ(studio::NonRepeatRandom(1).RandomId(), 0);
}

TEST(TextModifierTest, LineModsWriteBeforesThenReplacementsThenAfters) {
    studio::TextModifier m("[Build]");
    m.ReadFromString("a\r\nkey=1\nb");
    // Both patterns match key=1. That line becomes B1, B2, then R2, then A1, A2; the first entry's
    // empty replacement adds nothing, and the carriage return after a is gone from the output.
    const std::vector<studio::TextModifier::LineMod> mods{{"key", "B1", "A1", ""}, {"=", "B2", "A2", "R2"}};
    EXPECT_TRUE(m.ModifyLines(&mods));
    EXPECT_EQ(m.WriteToString(), "a\nB1\nB2\nR2\nA1\nA2\nb\n");
    const std::vector<studio::TextModifier::LineMod> all{{"", "", "#", ""}};
    EXPECT_TRUE(m.ModifyLines(&all));
    const std::vector<studio::TextModifier::TextMod> none{{"zzz", "y"}};
    EXPECT_FALSE(m.ModifyTexts(&none));
    const std::vector<studio::TextModifier::TextMod> one{{"R2", "X"}};
    EXPECT_TRUE(m.ModifyTexts(&one));
}

TEST(RayUtilTest, PointOnPlaneOrNonFiniteWhenParallel) {
    // From height 10 the ray drops 1 for each 1 it advances in z, so it meets y = 0 at z = 10.
    engine::Ray down({0, 10, 0}, {0, -1, 1});
    const engine::Vector3 p = studio::RayUtil::GetWorldPosByY(down, 0);
    EXPECT_NEAR(p.z, 10.0f, 1e-4);
    // A level ray at height 1 never meets y = 0, so callers must check for non-finite coordinates
    // before using the point.
    engine::Ray flat({0, 1, 0}, {1, 0, 0});
    EXPECT_FALSE(std::isfinite(studio::RayUtil::GetWorldPosByY(flat, 0).x));
}

class SceneUtilTest : public hftest::EngineFixture {};

TEST_F(SceneUtilTest, PlacementOptionsAndComponents) {
    auto* parent = engine::GameObject::Create("Parent");
    // The parent is moved, scaled and turned so that local and world values differ and a mix-up
    // between them shows.
    parent->transform()->set_position({5, 0, 0});
    parent->transform()->set_localScale({2, 2, 2});
    parent->transform()->set_rotation(engine::Quaternion::Euler({0, 90, 0}));
    auto* tpl = engine::GameObject::Create("Tpl");
    tpl->transform()->set_localPosition({1, 2, 3});

    auto* reset =
        studio::ObjectUtil::Instantiate(tpl, parent->transform(), studio::TransformUtil::StayOption::Reset);
    EXPECT_EQ(reset->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(reset->transform()->localScale(), engine::Vector3::one());
    auto* local =
        studio::ObjectUtil::Instantiate(tpl, parent->transform(), studio::TransformUtil::StayOption::Local);
    EXPECT_EQ(local->transform()->localPosition(), (engine::Vector3{1, 2, 3}));

    auto* made = studio::ObjectUtil::InstantiateOrCreate<utiltest::Host>(
        "no/such/template", parent->transform(), studio::TransformUtil::StayOption::Local);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_EQ(studio::ObjectUtil::GetOrAddComponent<utiltest::Host>(made), made);
    EXPECT_EQ(studio::ObjectUtil::GetOrAddComponent(made->gameObject(), "utiltest::Nope"), nullptr);
    ExpectLogContains("GameObjectUtil->GetOrAddComponent: component [utiltest::Nope] can NOT be added.");

    const float z = local->transform()->position().z;
    // Works on world z, which the turned and scaled parent makes different from the child's local
    // z of 3.
    studio::TransformUtil::AddPosZ(local->transform(), 1.5f);
    EXPECT_NEAR(local->transform()->position().z, z + 1.5f, 1e-4);
    // The children get the layer while the parent itself keeps 0.
    studio::TransformUtil::SetChildLayer(parent->transform(), 5);
    EXPECT_EQ(parent->layer(), 0);
    EXPECT_EQ(local->layer(), 5);
}

TEST_F(SceneUtilTest, WaitsCountFrameEndsAndConditions) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<utiltest::Host>();
    int zero = 0, two = 0, func = 0;
    // Zero frames means the callback runs inside StartCoroutine, before any frame is stepped.
    host->StartCoroutine(studio::WaitUtil::WaitForFrame(0, [&] { ++zero; }));
    EXPECT_EQ(zero, 1);
    host->StartCoroutine(studio::WaitUtil::WaitForFrame(2, [&] { ++two; }));
    // The function says whether to keep waiting, so false ends the wait at once.
    host->StartCoroutine(studio::MirraWait::WaitForFunc([] { return false; }, [&] { ++func; }));
    EXPECT_EQ(func, 1);
    StepFrames(1);
    EXPECT_EQ(two, 0);
    StepFrames(1);
    EXPECT_EQ(two, 1);
    StepFrames(3);
    EXPECT_EQ(two, 1);
}
