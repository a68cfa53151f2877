// The native services on an Android device (the plug-in's stand-in answers by message) and in the
// editor: alert answers by index and exactly once, the editor alert's layout, codes and preference
// strings, the common plug-in off the device, and the gallery routines' answers.
#include "platform/native/NativeBinding.h"
#include "platform/native/MirraCommonAndroid.h"
#include "platform/native/MirraNative.h"
#include "platform/native/MirraNativePlugins.h"
#include "platform/native/VexaAlertView.h"
#include "platform/native/VexaNativeBinding.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "runtime/sdk/CommonPluginSdk.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "runtime/sdk/NativeAlertSdk.h"
#include "runtime/sdk/PackageQuerySdk.h"
#include "runtime/sdk/PhotoGallerySdk.h"
#include "runtime/sdk/ShareSheetSdk.h"
#include "runtime/sdk/StudioNativePluginSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platformtest {

// An empty component whose only use is to run coroutines: the routines under test need a live
// MonoBehaviour to be started on, and Host() supplies one.
class NativeRoutineHost : public engine::MonoBehaviour {
    HF_COMPONENT(NativeRoutineHost, "platformtest::NativeRoutineHost")
};

namespace {

class NativeBindingTest : public hftest::EngineFixture {
protected:
    // The platform set by a test is global to the application, so it is put back before the base
    // teardown; otherwise the next test would start on the platform this one chose.
    void TearDown() override {
        engine::Application::ResetForTests();
        hftest::EngineFixture::TearDown();
    }
    // Sets the platform before asking for the instance, so the binding is used under the platform
    // the test wants. The result is dereferenced at once, so Instance() must not be null here.
    platform::NativeBinding& OnDevice(engine::RuntimePlatform where) {
        engine::Application::set_platform(where);
        return *platform::NativeBinding::Instance();
    }
    // Makes a new object on each call, so routines started in different loop passes do not share a
    // host.
    NativeRoutineHost* Host() {
        return engine::GameObject::Create("Host")->AddComponent<NativeRoutineHost>();
    }
};

// Collects the indices an alert answers with, in order, so that one comparison checks both the
// value and the number of answers.
struct Clicks {
    std::vector<int> seen;
    std::function<void(int)> Record() {
        // The callback holds a pointer to this object, so a Clicks must stay in place and outlive
        // the alert that was given its recorder.
        return [this](int index) { seen.push_back(index); };
    }
};

TEST_F(NativeBindingTest, AnAndroidAlertAnswersThePressedButtonsIndexOnce) {
    platform::NativeBinding& native = OnDevice(engine::RuntimePlatform::Android);
    auto& plugin = sdk::StudioNativePluginSdk::Current();
    struct Case {
        std::string other;
        std::string third;
        std::string press; // empty: cancel
        int index;
    };
    // The index counts only the buttons that exist. "Later" answers 1 when the other button is
    // empty, but 2 when "No" stands before it. "Maybe" matches no button, so it answers -1, just
    // as a cancel does.
    const std::vector<Case> cases = {
        {"", "", "OK", 0},           {"", "", "", -1},        {"", "Later", "Later", 1},
        {"No", "Later", "Later", 2}, {"No", "", "Maybe", -1},
    };
    for (const Case& c : cases) {
        Clicks clicks;
        native.ShowAlertView("Title", "Message", "OK", c.other, c.third, clicks.Record());
        ASSERT_FALSE(plugin.Alerts().empty());
        EXPECT_EQ(plugin.Alerts().back().thirdButton, c.third) << "the empty buttons pass as they came";
        if (c.press.empty()) {
            plugin.CancelAlert();
        } else {
            plugin.PressAlertButton(c.press);
        }
        // This further press comes after the alert has been answered. Since seen is compared with
        // a one-element list, a second answer would fail the case even if its index were right.
        plugin.PressAlertButton("OK");
        StepFrames(1);
        EXPECT_EQ(clicks.seen, std::vector<int>{c.index})
            << c.other << "/" << c.third << " pressed " << c.press;
    }

    Clicks replaced;
    Clicks latest;
    native.ShowAlertView("First", "", "OK", "", "", replaced.Record());
    native.ShowAlertView("Second", "", "OK", "", "", latest.Record());
    // No frame is stepped between the second ShowAlertView and this check, so the cancel has to
    // arrive within the call itself.
    EXPECT_EQ(replaced.seen, std::vector<int>{-1}) << "a replaced alert hears a cancel at once";
    plugin.PressAlertButton("OK");
    StepFrames(1);
    EXPECT_EQ(latest.seen, std::vector<int>{0});
    // The press on "OK" belongs to the second alert, so the replaced one must still hold its
    // single -1.
    EXPECT_EQ(replaced.seen, std::vector<int>{-1});
}

TEST_F(NativeBindingTest, CodesAndPreferenceStringsComeFromThePluginOrTheEditorSettings) {
    auto& plugin = sdk::StudioNativePluginSdk::Current();
    plugin.set_CountryCode("DE");
    plugin.set_LanguageCode("de");
    platform::NativeBinding& android = OnDevice(engine::RuntimePlatform::Android);
    EXPECT_EQ(android.GetCountryCode(), "DE");
    EXPECT_EQ(android.GetLanguageCode(), "de");
    EXPECT_EQ(android.GetScreenScaleFactor(), 1.0f);
    android.NativeSetString("uid", "u-1");
    // No file name was passed to NativeSetString, so the value must land under the default FILE;
    // reading it back through the binding then has to find the same entry.
    EXPECT_EQ(plugin.Files().at(platform::NativeBinding::FILE).at("uid"), "u-1");
    EXPECT_EQ(android.NativeGetString("uid"), "u-1");
    android.OpenAppSettings();
    EXPECT_EQ(plugin.SettingsOpened(), 1);
}

TEST_F(NativeBindingTest, TheEditorAnswersDefaultsKeepsStringsInThePrefsAndShowsOneAlertAtATime) {
    // A player platform other than a device is enough to reach the editor's answers; the test does
    // not need to run inside an editor.
    platform::NativeBinding& editor = OnDevice(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(editor.GetCountryCode(), "US");
    EXPECT_EQ(editor.GetLanguageCode(), "en");
    editor.NativeSetString("uid", "u-2", "ignored");
    // The third argument must have no effect: the value is looked up under the bare key "uid".
    EXPECT_EQ(engine::PlayerPrefs::GetString("uid"), "u-2");
    editor.OpenAppSettings();
    ExpectLogContains("OpenAppSettings: only available on the devices.");

    Clicks first;
    Clicks second;
    editor.ShowAlertView("Reset", "Sure?", "OK", "Cancel", "", first.Record());
    // The first alert is still open here. The second gets -1 without a frame being stepped, and
    // the first must stay usable, which the later press on its button proves.
    editor.ShowAlertView("Again", "", "OK", "", "", second.Record());
    EXPECT_EQ(second.seen, std::vector<int>{-1}) << "refused while one shows, and answered";
    StepFrames(1);
    engine::GUIRecorder::Get().PressButton("Cancel");
    StepFrames(2);
    // "Cancel" is the second button of the first alert, hence index 1. The list has one element,
    // so the refused alert did not disturb the first one's answer.
    EXPECT_EQ(first.seen, std::vector<int>{1});
    EXPECT_EQ(engine::GameObject::Find("VexaAlertView"), nullptr) << "the alert is gone";
    EXPECT_FALSE(platform::VexaNativeBinding::Instance()->AlertViewIsShowing());
}

TEST_F(NativeBindingTest, TheEditorAlertLayoutOnALandscapeScreen) {
    // The expected view is half the screen height, 1080 / 2 = 540, and 4:3 in shape, 540 * 4 / 3 =
    // 720 wide. Centred, that gives x = (1920 - 720) / 2 = 600 and y = (1080 - 540) / 2 = 270.
    const auto layout = platform::VexaAlertView::ComputeLayout(1920, 1080, 2);
    EXPECT_FLOAT_EQ(layout.view.x, 600);
    EXPECT_FLOAT_EQ(layout.view.y, 270);
    EXPECT_FLOAT_EQ(layout.view.width, 720);
    EXPECT_FLOAT_EQ(layout.view.height, 540);
    // The message takes 0.9 of the view's width (720 * 0.9 = 648) and 0.6 of its height (540 * 0.6
    // = 324).
    EXPECT_FLOAT_EQ(layout.message.width, 648);
    EXPECT_FLOAT_EQ(layout.message.height, 324);
    ASSERT_EQ(layout.buttons.size(), 2u);
    // The row fills the view evenly: a margin of 43.2, a button of 302.4, a gap of 28.8, a second
    // button of 302.4 and a margin of 43.2 add up to 720. The first button therefore starts at 600
    // + 43.2 = 643.2 and the second at 974.4. These values have no exact float form, so a
    // tolerance is used.
    EXPECT_NEAR(layout.buttons[0].width, 302.4, 1e-3);
    EXPECT_NEAR(layout.buttons[0].height, 86.4, 1e-3);
    EXPECT_NEAR(layout.buttons[0].x, 643.2, 1e-3);
    EXPECT_NEAR(layout.buttons[1].x, 974.4, 1e-3);
    EXPECT_NEAR(layout.buttons[1].y, 709.2, 1e-3);
    EXPECT_EQ(layout.fontSize, 43);
    // On a tall screen the width is the limit. Half the height would be 1000, and 4:3 of that
    // about 1333, wider than the screen; the expected view is 0.8 of the width, 800, with a height
    // of 800 * 3 / 4 = 600.
    const auto portrait = platform::VexaAlertView::ComputeLayout(1000, 2000, 1);
    EXPECT_FLOAT_EQ(portrait.view.width, 800);
    EXPECT_FLOAT_EQ(portrait.view.height, 600);
}

TEST_F(NativeBindingTest, TheCommonPluginAnswersOnlyOnAndroid) {
    sdk::CommonPluginSdk::Current().set_CurrentLanguage("fr-FR");
    sdk::PackageQuerySdk::Current().SetInstalled("com.example.app", true);
    struct Case {
        engine::RuntimePlatform platform;
        std::string language;
        bool installed;
    };
    for (const Case& c : {Case{engine::RuntimePlatform::LinuxPlayer, "en-US", false},
                          Case{engine::RuntimePlatform::Android, "fr-FR", true}}) {
        engine::Application::set_platform(c.platform);
        EXPECT_EQ(platform::MirraCommonAndroid::GetCurrentLanguage(), c.language);
        EXPECT_EQ(platform::MirraCommonAndroid::IsAppInstalled("com.example.app"), c.installed);
    }
}

TEST_F(NativeBindingTest, TheNativeAlertRunsOneActionAndACancelCountsAsTheOtherButtonWhenThereIsOne) {
    struct Case {
        std::string other;
        std::string expected;
    };
    auto& alerts = sdk::NativeAlertSdk::Current();
    // With no other button a cancel runs the first action; with "Local" as the other button the
    // same cancel runs the second.
    for (const Case& c : {Case{"", "first"}, Case{"Local", "second"}}) {
        std::vector<std::string> ran;
        // The actions capture ran by reference, so the routine has to finish inside this loop
        // pass, before ran goes out of scope.
        Host()->StartCoroutine(platform::MirraNative::ShowAlertView(
            "Title", "Message", "Remote", [&] { ran.push_back("first"); }, c.other,
            [&] { ran.push_back("second"); }));
        // The routine gets a frame to open its alert before the cancel. Alerts from earlier passes
        // may still be listed, so the last index is the one to cancel.
        StepFrames(1);
        ASSERT_TRUE(alerts.Cancel(alerts.Alerts().size() - 1));
        StepFrames(2);
        EXPECT_EQ(ran, std::vector<std::string>{c.expected}) << "other button \"" << c.other << "\"";
    }
}

TEST_F(NativeBindingTest, TheGalleryRoutinesAlwaysAnswerOnce) {
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    struct Case {
        std::string what;
        std::string path;
        bool grant;
        bool saved;
    };
    // An empty path fails even with the permission granted, and a good path fails without it; only
    // the two together save the video.
    const std::vector<Case> cases = {
        {"no file", "", true, false},
        {"refused", "/data/clip.mp4", false, false},
        {"granted", "/data/clip.mp4", true, true},
    };
    for (const Case& c : cases) {
        auto& permissions = sdk::DevicePermissionsSdk::Current();
        c.grant ? permissions.Grant("android.permission.WRITE_EXTERNAL_STORAGE")
                : permissions.Revoke("android.permission.WRITE_EXTERNAL_STORAGE");
        // Recorded calls add up over the cases, so each pass compares against the count it started
        // with: one more when saved, none otherwise.
        const std::size_t before = sdk::PhotoGallerySdk::Current().calls().size();
        std::vector<bool> answers;
        Host()->StartCoroutine(platform::MirraNativePlugins::SaveVideoToGallary(
            c.path, "clip", [&](bool ok) { answers.push_back(ok); }));
        StepSeconds(1.5f);
        EXPECT_EQ(answers, std::vector<bool>{c.saved}) << c.what;
        const auto& calls = sdk::PhotoGallerySdk::Current().calls();
        EXPECT_EQ(calls.size(), before + (c.saved ? 1 : 0)) << c.what;
        if (c.saved) {
            EXPECT_EQ(calls.back().folder, "video");
            // With a start position of 0, rfind can match only at the very beginning, so this
            // tests the prefix and leaves the rest of the title open.
            EXPECT_EQ(calls.back().title.rfind("Tintor__", 0), 0u) << calls.back().title;
        }
    }
    // The storage permission is still granted from the last case above, yet the expected answer is
    // false, and it must come exactly once.
    std::vector<bool> image;
    Host()->StartCoroutine(platform::MirraNativePlugins::SaveImageToGallary(
        "/data/p.png", [&](bool ok) { image.push_back(ok); }));
    StepFrames(2);
    EXPECT_EQ(image, std::vector<bool>{false}) << "the picture routine answers too";
}

TEST_F(NativeBindingTest, SharingAsksForTheAppOutsideTheMacEditorAndHandsTheVideoToInstagram) {
    // The app counts as installed in both cases, so the false on OSXEditor comes from the platform
    // alone.
    sdk::PackageQuerySdk::Current().SetInstalled(platform::MirraNativePlugins::InstagramPackage, true);
    struct Case {
        engine::RuntimePlatform platform;
        bool available;
    };
    for (const Case& c :
         {Case{engine::RuntimePlatform::OSXEditor, false}, Case{engine::RuntimePlatform::Android, true}}) {
        engine::Application::set_platform(c.platform);
        EXPECT_EQ(
            platform::MirraNativePlugins::isAppAvailable(platform::MirraNativePlugins::InstagramPackage),
            c.available);
    }
    // The platform is still Android here, left by the last case of the loop.
    platform::MirraNativePlugins::ShareToInstagram("Look!", "/data/clip.mp4");
    const auto& calls = sdk::ShareSheetSdk::Current().calls();
    // An assertion rather than an expectation, because the lines below index the first call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].targetPackage, platform::MirraNativePlugins::InstagramPackage);
    EXPECT_EQ(calls[0].link, "File:///data/clip.mp4");
    EXPECT_EQ(calls[0].type, "video/*");
    EXPECT_EQ(calls[0].text, "Look!");
}

} // namespace
} // namespace platformtest

HF_REGISTER_COMPONENT(platformtest::NativeRoutineHost)
