// The stand-ins of the native dialog plug-in and of the system's secure random source.
#include "runtime/sdk/NativeDialogSdk.h"
#include "runtime/sdk/SecureRandomSource.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace sdktest {

class NativeStandInsTest : public hftest::EngineFixture {};

TEST_F(NativeStandInsTest, ToastsAreRecordedInOrderPerEngineWorld) {
    auto& dialog = sdk::NativeDialogSdk::Current();
    dialog.ShowToast("one");
    dialog.ShowToast("two", sdk::NativeDialogSdk::ToastDuration::Long);
    ASSERT_EQ(dialog.Toasts().size(), 2u);
    EXPECT_EQ(dialog.Toasts()[1].message, "two");
    EXPECT_EQ(dialog.Toasts()[1].duration, sdk::NativeDialogSdk::ToastDuration::Long);
    // The restart replaces the service, so the old reference is not used again.
    RestartEngine();
    EXPECT_TRUE(sdk::NativeDialogSdk::Current().Toasts().empty()) << "a new process shows none yet";
}

TEST_F(NativeStandInsTest, ScriptedBytesComeFirstThenTheSystemsOwn) {
    auto& source = sdk::SecureRandomSource::Current();
    source.QueueBytes({7, 8});
    // Six bytes are asked for and two are queued: 7 and 8 come first, and the system supplies the
    // other four. The read count goes up by one per call, not per byte.
    const auto bytes = source.GetBytes(6);
    ASSERT_EQ(bytes.size(), 6u);
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[1], 8);
    EXPECT_EQ(source.readCount(), 1);

    // The set drops duplicates, so four entries mean four different draws. With 16 random bytes
    // each, a repeat by chance is practically impossible.
    std::set<std::vector<std::uint8_t>> draws;
    for (int i = 0; i < 4; ++i) {
        draws.insert(source.GetBytes(16));
    }
    EXPECT_EQ(draws.size(), 4u) << "unscripted reads are not repeated";
}

} // namespace sdktest
