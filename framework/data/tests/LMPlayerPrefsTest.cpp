/*
 * Checks a typed wrapper over the engine's preference store, where the type of the value or
 * default passed in picks the overload. Flags share their storage with integers, and keys reach
 * the engine store unchanged. Failures of the store are logged and swallowed, so callers see no
 * exception.
 */
#include "framework/data/LMPlayerPrefs.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class LMPlayerPrefsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
    }
    void TearDown() override {
        engine::Application::ResetForTests();
        EngineFixture::TearDown();
    }
};

// Exactly 1 reads true. A stored 2 reads false even with a default of true, because the default
// applies to absent keys alone.
TEST_F(LMPlayerPrefsTest, FlagsAreStoredAsOneOrZero) {
    struct Case {
        const char* name;
        int stored; // -1: absent
        bool defaultValue;
        bool expected;
    } cases[] = {
        {"one", 1, false, true},
        {"zero", 0, true, false},
        {"two", 2, true, false},
        {"absent, default true", -1, true, true},
        {"absent, default false", -1, false, false},
    };
    for (const auto& c : cases) {
        // Each case reuses the key "flag", so an absent case needs the previous value gone.
        LMPlayerPrefs::DeleteAll();
        if (c.stored >= 0) {
            LMPlayerPrefs::SetValue("flag", c.stored);
        }
        EXPECT_EQ(LMPlayerPrefs::GetValue("flag", c.defaultValue), c.expected) << c.name;
    }
    LMPlayerPrefs::SetValue("flag", true);
    // An int default selects the integer reading of the same key; getting 1 instead of 7 shows
    // that the flag was really stored.
    EXPECT_EQ(LMPlayerPrefs::GetValue("flag", 7), 1);
    LMPlayerPrefs::SetValue("flag", false);
    EXPECT_EQ(LMPlayerPrefs::GetValue("flag", 7), 0);
}

TEST_F(LMPlayerPrefsTest, ValuesRoundTripWithoutAPrefix) {
    LMPlayerPrefs::SetValue("f", 2.5f);
    LMPlayerPrefs::SetValue("s", "text");
    EXPECT_FLOAT_EQ(LMPlayerPrefs::GetValue("f", 0.0f), 2.5f);
    EXPECT_EQ(LMPlayerPrefs::GetValue("s", ""), "text");
    // Reads through the engine store with the bare key, which would miss the value if the wrapper
    // added a prefix.
    EXPECT_EQ(engine::PlayerPrefs::GetString("s"), "text");
    EXPECT_EQ(LMPlayerPrefs::GetValue("missing", "fallback"), "fallback");
    EXPECT_TRUE(LMPlayerPrefs::HasKey("f"));
    LMPlayerPrefs::DeleteKey("f");
    EXPECT_FALSE(LMPlayerPrefs::HasKey("f"));
}

TEST_F(LMPlayerPrefsTest, StoreFailuresAreLoggedAndLeaveTheEarlierValue) {
    LMPlayerPrefs::SetValue("name", "first");
    // Makes the next set fail, so "second" is dropped and "first" must still be readable.
    engine::PlayerPrefs::FailNextSetForTests();
    EXPECT_NO_THROW(LMPlayerPrefs::SetValue("name", "second"));
    EXPECT_EQ(LMPlayerPrefs::GetValue("name", ""), "first");
    ExpectLogContains("LMPlayerPrefs.SetValue (name) failed");

    engine::PlayerPrefs::FailNextWriteForTests();
    EXPECT_NO_THROW(LMPlayerPrefs::Save());
    ExpectLogContains("LMPlayerPrefs.Save () failed");
}

} // namespace
} // namespace fw
