/*
 * Checks optional values and settings assets, where the stored data and the data a reader sees can
 * differ. An optional that is not in use refuses writes but keeps what it held, and the debug
 * settings treat the HUD position the same way. The last test covers platform defaults and signing
 * data read from the environment.
 */
#include "runtime/json/JsonMapper.h"
#include "studio/core/assets/GlobalSettingData.h"
#include "studio/core/assets/MirraDebugSettingsData.h"
#include "studio/core/values/OptionalValue.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

class ValuesTest : public hftest::EngineFixture {};

TEST_F(ValuesTest, OptionalValueGuardsAccessWhileNotInUse) {
    studio::OptionalInt value;
    EXPECT_FALSE(value.InUse());
    EXPECT_EQ(value.Value(), 0);
    value.set_Value(5);
    ExpectLogContains("studio::OptionalInt: NOT in use!");
    value.set_InUse(true);
    // The earlier write was dropped, not postponed, so the value still reads 0 once it is in use.
    EXPECT_EQ(value.Value(), 0);
    value.set_Value(5);
    EXPECT_EQ(value.Value(), 5);
    value.set_InUse(false);
    EXPECT_EQ(value.ToString(), "InUse: False, Value: 5");
}

TEST_F(ValuesTest, OptionalEqualityAndText) {
    studio::OptionalInt a(1), b(2);
    a.set_InUse(false);
    b.set_InUse(false);
    // The stored values 1 and 2 differ, but two optionals that are not in use count as equal.
    EXPECT_TRUE(a.ValueIsEquals(&b));
    b.set_InUse(true);
    EXPECT_FALSE(a.ValueIsEquals(&b));
    EXPECT_FALSE(a.ValueIsEquals(nullptr));
    EXPECT_TRUE(studio::OptionalInt::ValueIsEquals(nullptr, nullptr));

    const float nan = std::nanf("");
    studio::OptionalFloat f1(nan), f2(nan);
    // NaN is not equal to itself under ==, so the comparison has to treat two NaNs as a special
    // case.
    EXPECT_TRUE(f1.ValueIsEquals(&f2));
    EXPECT_EQ(studio::RangeInt(1, 3).ToString(), "(1 <-> 3)");
}

TEST_F(ValuesTest, DebugSettingsReadFromAssetAndSwitchesReadFalse) {
    studio::MirraDebugSettingsData* data = studio::MirraDebugSettingsData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->VirtualODRDownloadTime(), 2.5f);
    EXPECT_FALSE(data->IsOdrEnabled());
    EXPECT_TRUE(data->m_IsGodModeEnabled);
    // The stored switch is true, yet the accessor reads false, so the field and the accessor are
    // not interchangeable.
    EXPECT_FALSE(data->IsGodModeEnabled());
    data->set_FPSHudStartPos({3, 4}); // dropped: the position is not used
    EXPECT_EQ(data->FPSHudStartPos(), (engine::Vector2{0, 0}));
    data->set_IsFPSHudEnabled(true);
    EXPECT_EQ(data->FPSHudStartPos(), (engine::Vector2{0, 0}));
    data->set_FPSHudStartPos({3, 4});
    EXPECT_EQ(data->FPSHudStartPos(), (engine::Vector2{3, 4}));
    data->set_IsFPSHudEnabled(false);
    EXPECT_EQ(data->FPSHudStartPos(), (engine::Vector2{0, 0}));
    data->set_IsFPSHudEnabled(true);
    EXPECT_EQ(data->FPSHudStartPos(), (engine::Vector2{3, 4})) << "kept while not used";
}

TEST_F(ValuesTest, GlobalSettingsPlatformDefaultsCarryNoSigningSecrets) {
    EXPECT_EQ(studio::GlobalSettingData::Instance(), nullptr);
    // Instance() gives null here, so the defaults are read from a local object.
    studio::GlobalSettingData data;
    ASSERT_EQ(data.allPlatformItems.size(), 3u);
    EXPECT_EQ(data.allPlatformItems[0].allowOrientations, 12);
    EXPECT_EQ(data.allPlatformItems[2].allowOrientations, 8);
    EXPECT_EQ(data.allPlatformItems[2].scriptingDefs, "AMAZON");
    // Searching the whole JSON text covers field names as well as values.
    const std::string json = json::ToJson(data);
    EXPECT_EQ(json.find("keystore"), std::string::npos);
    EXPECT_EQ(json.find("marigolds"), std::string::npos);
    // Removed first so that the result does not depend on the machine running the test.
    unsetenv("HF_ANDROID_KEYSTORE_PASS");
    EXPECT_FALSE(studio::SigningSettings::FromEnvironment().keystorePass.has_value());
}
