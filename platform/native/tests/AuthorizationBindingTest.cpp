// Device permissions through the facade on an Android device (the plug-in's stand-in answers) and
// off the device: statuses with the stored requested flags, replaced and unmatched requests, and
// the plug-in's results read defensively.
#include "platform/native/AuthorizationBinding.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/DeviceAuthorizationSdk.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platformtest {
namespace {

using platform::AuthorizationStatus;
using platform::AuthorizationType;

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kCamera = "android.permission.CAMERA";

// Runs each test as an Android device with no stored requested flags. The platform is set before a
// test first asks for the facade, because the answers depend on it; the last test switches it to
// LinuxPlayer first.
class AuthorizationBindingTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        // Stored preferences can outlast a test, and a leftover flag would turn an expected
        // NotDetermined into Denied. The key is therefore deleted both before and after.
        engine::PlayerPrefs::DeleteKey(platform::AndroidAuthorizationBinding::REQUESTED_FLAGS_KEY);
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteKey(platform::AndroidAuthorizationBinding::REQUESTED_FLAGS_KEY);
        engine::Application::ResetForTests();
        hftest::EngineFixture::TearDown();
    }
    // Three frames pass, one more than the two the Android binding takes to initialise, so
    // requests made through the result are not refused for being early.
    platform::AuthorizationBinding& Device() {
        platform::AuthorizationBinding* device = platform::AuthorizationBinding::Instance();
        StepFrames(3);
        return *device;
    }
    sdk::DeviceAuthorizationSdk& Plugin() { return sdk::DeviceAuthorizationSdk::Current(); }
};

// Every answer a request got, in order.
struct Answers {
    std::vector<bool> seen;
    // The callback keeps a pointer to this object, so the object must stay in place and outlive
    // the request. One object may record several requests, as the replacement test does.
    std::function<void(bool)> Record() {
        return [this](bool granted) { seen.push_back(granted); };
    }
};

// Uses the Android binding directly, not the facade, so that the test decides when Initialize runs
// and whether the plug-in is there at that moment.
TEST_F(AuthorizationBindingTest, FailsWithoutThePluginAndInitialisesTwoFramesAfterNamingItsReceiver) {
    Plugin().set_Available(false);
    auto* android = platform::AndroidAuthorizationBinding::Instance();
    std::vector<bool> answers;
    android->Initialize([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    android->RequestAuthorization(AuthorizationType::Camera,
                                  [&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}))
        << "a request without the plug-in is refused at once";
    answers.clear();

    Plugin().set_Available(true);
    // A failed Initialize can be tried again. The receiver name is set within the call, while the
    // answer waits for two frames.
    android->Initialize([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty()) << "not before two frames have ended";
    EXPECT_EQ(Plugin().ReceiverName(), "_Singleton_AndroidAuthorizationBinding");
    StepFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(android->IsInitialized());

    // With automatic answers off the request stays open, so the false seen after the object is
    // destroyed can only come from its destruction.
    Plugin().set_AutoAnswer(false);
    std::vector<bool> waiting;
    android->RequestAuthorization(AuthorizationType::Storage,
                                  [&](bool granted) { waiting.push_back(granted); });
    engine::Object::DestroyImmediate(android->gameObject());
    EXPECT_EQ(waiting, std::vector<bool>{false}) << "a binding that goes answers what still waits";
}

// Walks Storage from NotDetermined to Denied, then checks a permission granted without a request
// and a type that is never asked for.
TEST_F(AuthorizationBindingTest, StatusesFollowTheGrantAndTheStoredRequestedFlag) {
    platform::AuthorizationBinding& device = Device();
    // A type with no Android permission reads as Authorized and needs no request, whatever status
    // the caller passes in.
    EXPECT_EQ(device.GetAuthorizationStatus(AuthorizationType::AppTracking), AuthorizationStatus::Authorized);
    ExpectLogContains("AndroidAuthorizationBinding->ConvertPermissionCode: permission [AppTracking] is NOT "
                      "supported or NO need to check");
    EXPECT_FALSE(device.ShouldRequestAuthorization(AuthorizationType::AppTracking,
                                                   AuthorizationStatus::NotDetermined));

    EXPECT_EQ(device.GetAuthorizationStatus(AuthorizationType::Storage), AuthorizationStatus::NotDetermined);
    EXPECT_TRUE(
        device.ShouldRequestAuthorization(AuthorizationType::Storage, AuthorizationStatus::NotDetermined));

    Answers answers;
    device.RequestAuthorization(AuthorizationType::Storage, answers.Record());
    StepFrames(1);
    EXPECT_EQ(answers.seen, std::vector<bool>{false}) << "the device refuses what nobody granted";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(platform::AndroidAuthorizationBinding::REQUESTED_FLAGS_KEY),
              2097152);
    EXPECT_EQ(device.GetAuthorizationStatus(AuthorizationType::Storage), AuthorizationStatus::Denied);
    // Once denied, asking again depends on the plug-in's rationale flag alone: false means do not
    // ask, true means ask.
    for (bool rationale : {false, true}) {
        Plugin().SetRationale(kStorage, rationale);
        EXPECT_EQ(device.ShouldRequestAuthorization(AuthorizationType::Storage, AuthorizationStatus::Denied),
                  rationale);
    }
    EXPECT_FALSE(
        device.ShouldRequestAuthorization(AuthorizationType::Storage, AuthorizationStatus::Authorized));

    // Camera was never requested, so this shows that a grant held by the device is enough for
    // Authorized without a stored flag.
    sdk::DevicePermissionsSdk::Current().Grant(kCamera);
    EXPECT_EQ(device.GetAuthorizationStatus(AuthorizationType::Camera), AuthorizationStatus::Authorized);
    Answers unsupported;
    device.RequestAuthorization(AuthorizationType::PhotoLibrary, unsupported.Record());
    EXPECT_EQ(unsupported.seen, std::vector<bool>{true}) << "answered at once, nothing asked";
    // The one request is Storage's; PhotoLibrary got its true without reaching the plug-in.
    EXPECT_EQ(Plugin().Requests().size(), 1u);
}

// Only one request waits at a time. The test first replaces Camera by Storage, then sends results
// that must not answer Storage, then the one that must, and last a late repeat.
TEST_F(AuthorizationBindingTest, EveryRequestIsAnsweredOnceAndOnlyAMatchingResultAnswersTheWaitingOne) {
    platform::AuthorizationBinding& device = Device();
    auto* android = platform::AndroidAuthorizationBinding::Instance();
    std::vector<int> reportedCodes;
    // Reports are collected apart from the answers, which shows that a result can be read and
    // reported and still answer nobody.
    auto hook = android->requestPermissionsResultEvent.SubscribeScoped(
        [&](const platform::AndroidAuthorizationBinding::PermissionsResult& r) {
            reportedCodes.push_back(r.requestCode);
        });
    Plugin().set_AutoAnswer(false);

    Answers first;
    Answers second;
    device.RequestAuthorization(AuthorizationType::Camera, first.Record());
    device.RequestAuthorization(AuthorizationType::Storage, second.Record());
    EXPECT_EQ(first.seen, std::vector<bool>{false}) << "the replaced request hears false at once";
    ExpectLogContains(
        "AndroidAuthorizationBinding->RequestAuthorization: previous request [Camera] is waiting, "
        "will replace.");

    struct Message {
        std::string what;
        std::string json;
        // Everything the Storage request has heard up to and including this message, not just what
        // this message added.
        std::vector<bool> answersAfter;
    };
    // A result must carry code 10000 and name the Storage permission to count. In the sixth
    // message Storage stands second, so its answer is the second grant, true, and not Camera's
    // false. The last message finds nothing waiting, so its false is dropped.
    const std::vector<Message> messages = {
        {"another request code",
         R"({"requestCode":100,"permissions":[")" + std::string(kStorage) + R"("],"grantResults":[true]})",
         {}},
        {"another permission",
         R"({"requestCode":10000,"permissions":["android.permission.CAMERA"],"grantResults":[true]})",
         {}},
        {"not JSON", "{requestCode:", {}},
        {"no request code",
         R"({"permissions":[")" + std::string(kStorage) + R"("],"grantResults":[true]})",
         {}},
        {"too long", R"({"requestCode":10000,"pad":")" + std::string(20000, 'x') + "\"}", {}},
        {"the waiting one second",
         R"({"requestCode":10000,"permissions":["android.permission.CAMERA",")" + std::string(kStorage) +
             R"("],"grantResults":[false,true]})",
         {true}},
        {"a late second answer",
         R"({"requestCode":10000,"permissions":[")" + std::string(kStorage) + R"("],"grantResults":[false]})",
         {true}},
    };
    for (const Message& m : messages) {
        Plugin().SendResult(m.json);
        StepFrames(1);
        EXPECT_EQ(second.seen, m.answersAfter) << m.what;
    }
    EXPECT_EQ(first.seen, std::vector<bool>{false}) << "never answered again";
    // Messages one, two, six and seven are reported. The broken text, the one without a code and
    // the overlong one are not, although the overlong one is valid JSON with the right code.
    EXPECT_EQ(reportedCodes, (std::vector<int>{100, 10000, 10000, 10000}))
        << "every readable result is reported";
    // The same value as after Storage alone in the test above, so the false that Camera heard on
    // being replaced stored no flag for it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(platform::AndroidAuthorizationBinding::REQUESTED_FLAGS_KEY),
              2097152)
        << "only the answered type is marked";

    // A caller that asks again from its false answer replaces the request that replaced it.
    Answers third;
    Answers again;
    // The nested request is made while the Storage request below is still being placed. Storage
    // hears false from it, which shows that it was already the waiting request when Camera's
    // callback ran. The order is: third hears false, Camera is asked again, second hears false,
    // and again waits.
    device.RequestAuthorization(AuthorizationType::Camera, [&](bool granted) {
        third.seen.push_back(granted);
        device.RequestAuthorization(AuthorizationType::Camera, again.Record());
    });
    device.RequestAuthorization(AuthorizationType::Storage, second.Record());
    EXPECT_EQ(third.seen, std::vector<bool>{false});
    EXPECT_EQ(second.seen, (std::vector<bool>{true, false})) << "replaced in turn, answered once";
    // Sent for Camera, the type of the nested request; a Storage result here would match nothing.
    Plugin().SendResult(
        R"({"requestCode":10000,"permissions":["android.permission.CAMERA"],"grantResults":[true]})");
    StepFrames(1);
    EXPECT_EQ(again.seen, std::vector<bool>{true}) << "the last request waits and hears its own answer";
}

// The platform must change before Instance() is called, and no frames are stepped, so every answer
// has to come within its call.
TEST_F(AuthorizationBindingTest, OffTheDeviceEverythingIsGrantedAtOnce) {
    engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    platform::AuthorizationBinding* device = platform::AuthorizationBinding::Instance();
    EXPECT_TRUE(device->IsInitialized());
    EXPECT_EQ(device->GetAuthorizationStatus(AuthorizationType::Camera), AuthorizationStatus::Authorized);
    Answers answers;
    device->RequestAuthorization(AuthorizationType::Storage, answers.Record());
    EXPECT_EQ(answers.seen, std::vector<bool>{true});
    // The grants came without the Android plug-in being asked.
    EXPECT_TRUE(Plugin().Requests().empty());
}

} // namespace
} // namespace platformtest
