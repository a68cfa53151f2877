/*
 * Checks how localisation views fill text, image and logo widgets from a key and the current
 * language. Most tests build an object, set the view's fields, step a frame so the view starts,
 * then read the widget back. Later updates come from enabling the object again, calling OnLocalize
 * directly or dispatching the update signal. The language and the Android locale source are set
 * through static calls, so the fixture sets the language before each test and clears the locale
 * source after it.
 */
#include "framework/kernel/injection/KernelSignals.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/inject/Context.h"
#include "studio/core/localization/GameLogoUILocalize.h"
#include "studio/core/localization/GameUILocalizeView.h"
#include "studio/core/localization/MirraLanguageSetting.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/localization/MirraLocalizeView.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace studio {
namespace {

class LocalizeViewTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MirraLocalization::SetLanguage("language_en");
    }
    void TearDown() override {
        // The source is static and would otherwise carry the logo test's last locale into the next
        // test.
        MirraLanguageSetting::set_AndroidLocaleSource({});
        EngineFixture::TearDown();
    }
    // A label object holding a text widget with the given text and a view of type V.
    template <class V> V* Label(const std::string& text, const std::string& key = {}) {
        auto* go = engine::GameObject::Create("Label");
        go->AddComponent<engine::Text>()->set_text(text);
        // The key is assigned after the view is added. This works because the view does nothing
        // until its first frame, so callers must also finish setting fields before StepFrames.
        auto* view = go->AddComponent<V>();
        view->key = key;
        return view;
    }
    std::string TextOf(engine::Component* c) { return c->GetComponent<engine::Text>()->text(); }
};

TEST_F(LocalizeViewTest, ShowsTheKeysTextOnStartAndWhenEnabledAgain) {
    auto* view = Label<GameUILocalizeView>("placeholder", "hello");
    EXPECT_EQ(TextOf(view), "placeholder") << "nothing before the view starts";
    StepFrames(1);
    EXPECT_EQ(TextOf(view), "Hello phone");

    // Changing the language does not touch the label here; enabling the object again does. No
    // frame is stepped before the check, so the update has to happen inside SetActive itself.
    MirraLocalization::SetLanguage("language_fr");
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_EQ(TextOf(view), "Bonjour mobile");
}

TEST_F(LocalizeViewTest, AnEmptyKeyIsTakenFromTheTextAndKept) {
    auto* view = Label<GameUILocalizeView>("hello");
    StepFrames(1);
    EXPECT_EQ(TextOf(view), "Hello phone");
    // Once localised, the text reads "Hello phone", which is no longer the key. The view must have
    // stored "hello" for the later French pass to find its entry.
    EXPECT_EQ(view->key, "hello");
    MirraLocalization::SetLanguage("language_fr");
    view->OnLocalize();
    EXPECT_EQ(TextOf(view), "Bonjour mobile");
}

// The key of a combined view is a pattern that translators and scene authors write by hand.
TEST_F(LocalizeViewTest, CombinedTexts) {
    struct Case {
        const char* name;
        const char* pattern;
        std::vector<std::string> subKeys;
        const char* shown;
    };
    // Sub-keys are localised first and then placed by index: with {"hello", "short_row"}, {1}
    // gives "Mobile English" and {0} gives "Hello phone". In "{{{0}}}" the outer pairs stand for
    // single braces around the value of {0}. A pattern that cannot be filled is shown exactly as
    // written.
    const Case cases[] = {
        {"two sub-keys in their places", "{1} / {0}", {"hello", "short_row"}, "Mobile English / Hello phone"},
        {"escaped braces", "{{{0}}}", {"hello"}, "{Hello phone}"},
        {"an unclosed brace shows the pattern", "Level {0", {"hello"}, "Level {0"},
        {"a stray closing brace shows the pattern", "Go } {0}", {"hello"}, "Go } {0}"},
        {"too few sub-keys shows the pattern", "{0} and {1}", {"hello"}, "{0} and {1}"},
        {"not a number shows the pattern", "{zero}", {"hello"}, "{zero}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text starts empty, so a pattern seen on the label was written by the view and is not
        // left over from the setup.
        auto* view = Label<GameUILocalizeView>("", c.pattern);
        view->useCombieTxt = true;
        view->subKeys = c.subKeys;
        StepFrames(1);
        EXPECT_EQ(TextOf(view), c.shown);
    }
    // Falling back to the pattern must also leave a message in the log, so a mistyped pattern can
    // be found.
    ExpectLogContains("\"Level {0\" is not a valid format");
}

// A handler added before the first localisation waits for it, so early goes 0, 1, 2. One added
// afterwards runs during AddOnLocalized, so late is already 1 without another pass, then 2.
// Removal by token stops it there.
TEST_F(LocalizeViewTest, LocalizedHandlersRunAfterEachLocalisationAndAtOnceWhenLate) {
    auto* view = Label<GameUILocalizeView>("", "hello");
    int early = 0;
    view->AddOnLocalized([&early] { ++early; });
    EXPECT_EQ(early, 0);
    StepFrames(1);
    EXPECT_EQ(early, 1);
    int late = 0;
    const auto token = view->AddOnLocalized([&late] { ++late; });
    EXPECT_EQ(late, 1);
    view->OnLocalize();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 2);
    view->RemoveOnLocalized(token);
    view->OnLocalize();
    EXPECT_EQ(late, 2);
}

TEST_F(LocalizeViewTest, AKeyWhosesTextIsAPictureLocalizesAnImage) {
    auto* go = engine::GameObject::Create("Flag");
    auto* image = go->AddComponent<engine::Image>();
    auto* view = go->AddComponent<GameUILocalizeView>();
    view->key = "img_flag";
    MirraLocalization::SetLanguage("language_fr");
    StepFrames(1);
    // ASSERT rather than EXPECT, because the next line dereferences the sprite and must not run
    // when there is none.
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name(), "flag_fr");
    EXPECT_EQ(go->GetComponent<engine::RectTransform>()->sizeDelta().x, 6.0f);

    // A key whose text names no picture leaves the image as it was.
    view->key = "hello";
    view->OnLocalize();
    EXPECT_EQ(image->sprite()->name(), "flag_fr");
}

TEST_F(LocalizeViewTest, MediatedViewFollowsTheUpdateSignal) {
    auto* rootObject = engine::GameObject::Create("ContextRoot");
    inject::Context context(rootObject);
    // The bindings are made before the view exists, so that they are in place when it starts and
    // its listener is attached. The singleton binding makes the instance fetched here the same
    // signal the view listens to, which the listener counts rely on.
    context.injectionBinder().Bind<fw::StartSignal>().ToSingleton();
    context.injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
    context.injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
    context.injectionBinder().Bind<MirraLanguageUpdateSingal>().ToSingleton();
    auto update = context.injectionBinder().GetInstance<MirraLanguageUpdateSingal>();

    auto* view = Label<MirraLocalizeView>("", "hello");
    StepFrames(1);
    EXPECT_EQ(TextOf(view), "Hello phone");
    EXPECT_EQ(update->listenerCount(), 1u);

    MirraLanguageSetting::SetLanguage(MirraLanguage::French);
    // The label follows when the signal is dispatched, without another frame or a direct call to
    // OnLocalize.
    update->Dispatch();
    EXPECT_EQ(TextOf(view), "Bonjour mobile");

    // Destroying the view must take its listener off the signal, or a later dispatch would reach a
    // dead object.
    engine::Object::DestroyImmediate(view->gameObject());
    EXPECT_EQ(update->listenerCount(), 0u);
    engine::Object::DestroyImmediate(rootObject);
}

TEST_F(LocalizeViewTest, LogoFollowsTheDeviceOnly) {
    auto* english = engine::Resources::Load<engine::Sprite>("Flags/flag_en");
    auto* chinese = engine::Resources::Load<engine::Sprite>("Flags/flag_fr");
    struct Case {
        const char* locale;
        bool chinese;
    };
    const Case cases[] = {
        {"zh_CN", true}, {"zh_HK", true}, {"zh_TW", true}, {"ja_JP", false}, {"fr_FR", false}};
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    // The language setting stays Chinese for every case, so the English logo for ja_JP and fr_FR
    // shows that the setting has no say and the device locale decides.
    MirraLanguageSetting::SetLanguage(MirraLanguage::ChineseSimplified);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The lambda captures its own copy of the string because it stays installed after this
        // pass of the loop ends.
        const std::string locale = c.locale;
        MirraLanguageSetting::set_AndroidLocaleSource([locale] { return locale; });
        auto* go = engine::GameObject::Create("Logo");
        auto* logo = go->AddComponent<GameLogoUILocalize>();
        logo->m_Image = go->AddComponent<engine::Image>();
        logo->m_English = english;
        logo->m_Chinese = chinese;
        StepFrames(1);
        // Compares sprite pointers, so the logo must show the very object it was given.
        EXPECT_EQ(logo->m_Image->sprite().get(), c.chinese ? chinese : english);
    }
}

} // namespace
} // namespace studio
