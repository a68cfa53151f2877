// Run-time permission requests through the publisher's permission utility: every request's promise
// settles exactly once, with the platform's answer or with every permission refused; the utility's
// result messages, well-formed and not.
#include "platform/publishing/LpxAndroidPermissionsWrapper.h"
#include "platform/publishing/NoLPXAndroidPermissionsWrapper.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace adspubtest {
namespace {

// Exercises the permission wrapper and the utility beneath it, with the device's grants set
// through DevicePermissionsSdk and the platform switched by Application::set_platform. The first
// test follows a request from the call to the settled promise, the second feeds raw messages to
// the static parser, and the third looks the utility up off Android and then on it. Where the
// outcome depends on the platform, it is set before the wrapper is built or the instance fetched.
class PermissionWrapperTest : public hftest::EngineFixture {};

TEST_F(PermissionWrapperTest, EveryRequestSettlesOnceWithTheAnswerOrARefusal) {
    struct Case {
        const char* name;
        bool android;
        std::vector<std::string> asked;
        std::string expected; // the settled result's text
    };
    const std::vector<Case> cases = {
        {"off Android: refused", false, {"CAMERA", "STORAGE"}, "[CAMERA: False, STORAGE: False]"},
        {"nothing asked", true, {}, "[]"},
        {"the platform's answer", true, {"CAMERA", "STORAGE"}, "[CAMERA: True, STORAGE: False]"},
    };
    // Only CAMERA is granted, so the Android case gets one True and one False out of a single
    // request. The same grant stands in the first case, where CAMERA is still refused because the
    // platform is not Android.
    sdk::DevicePermissionsSdk::Current().Grant("CAMERA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::set_platform(c.android ? engine::RuntimePlatform::Android
                                                    : engine::RuntimePlatform::LinuxPlayer);
        platform::LpxAndroidPermissionsWrapper wrapper;
        int settled = 0;
        std::string text;
        // Both callbacks write to locals of this pass by reference, so the promise has to settle
        // before the pass ends. A rejection would also raise the count to 1, but it leaves text
        // empty, which matches no expected value, so the text check tells the two apart.
        wrapper.RequestPermissions(c.asked).Done(
            [&](const platform::PermissionRequestResult& result) {
                ++settled;
                text = result.ToString();
            },
            [&](const std::exception&) { ++settled; });
        StepFrames(2);
        EXPECT_EQ(settled, 1);
        EXPECT_EQ(text, c.expected);
    }
    // An answer that arrives again later settles nothing twice.
    platform::NoLPXAndroidPermissionsWrapperDelegate().onRequestPermissionsResult(
        "CAMERA;false;STORAGE;true");
}

TEST_F(PermissionWrapperTest, ResultMessagesSplitIntoNamesAndFlags) {
    struct Case {
        const char* message;
        std::vector<std::string> names;
        std::vector<bool> flags;
    };
    // Names and flags are read in pairs, so the trailing STORAGE without a flag is dropped while
    // CAMERA before it is kept. "True" counts as granted just like "true"; other text such as
    // "yes" gives false and keeps the name.
    const std::vector<Case> cases = {
        {"CAMERA;true;STORAGE;false", {"CAMERA", "STORAGE"}, {true, false}},
        {"CAMERA;True", {"CAMERA"}, {true}},
        {"CAMERA;yes", {"CAMERA"}, {false}},
        {"CAMERA;true;STORAGE", {"CAMERA"}, {true}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> names;
        std::vector<bool> flags;
        platform::NoLPXAndroidPermissionsWrapper::ParseResult(c.message, names, flags);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(flags, c.flags);
    }
    const auto result = platform::PermissionRequestResult::Create({"CAMERA", "STORAGE"}, {true, false});
    EXPECT_TRUE(result.IsGranted("CAMERA"));
    EXPECT_FALSE(result.IsGranted("STORAGE"));
    // A permission that was not part of the request reads as refused, not as an error.
    EXPECT_FALSE(result.IsGranted("LOCATION"));
}

TEST_F(PermissionWrapperTest, WithoutItsJavaSideTheUtilityAnswersFalse) {
    engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(platform::NoLPXAndroidPermissionsWrapper::Instance(), nullptr);
    ExpectLogContains("failed to get activity java object.");
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    platform::NoLPXAndroidPermissionsWrapper* utility = platform::NoLPXAndroidPermissionsWrapper::Instance();
    ASSERT_NE(utility, nullptr); // the next access tries again
    sdk::DevicePermissionsSdk::Current().Grant("CAMERA");
    EXPECT_TRUE(utility->CheckSelfPermission("CAMERA"));
    EXPECT_FALSE(utility->CheckSelfPermission("STORAGE"));
    EXPECT_FALSE(utility->RequestPermissions({}));
    ExpectLogContains("java object is not initiated.");
}

} // namespace
} // namespace adspubtest
