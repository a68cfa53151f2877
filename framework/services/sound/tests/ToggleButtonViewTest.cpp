/*
 * Clicks the settings switches and checks together what the view shows, what is stored and whether
 * the button click was played. The fixture builds a context holding the sound manager and a
 * settings model over the test database. Each test then creates a switch object, which registers
 * with that context and receives its services from it, and invokes the button's click event as the
 * input system would.
 */
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/sound/MusicToggleButtonView.h"
#include "framework/services/sound/PauseGameMusicCommand.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "framework/services/sound/SoundToggleButtonView.h"
#include "framework/services/sound/VibrationToggleButtonView.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/inject/Context.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class ToggleButtonViewTest : public testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        root = engine::GameObject::Create("MainContextRoot");
        context = std::make_unique<inject::Context>(root);
        auto& b = context->injectionBinder();
        b.Bind<StartSignal>().ToSingleton();
        b.Bind<StartSceneSignal>().ToSingleton();
        b.Bind<GameStateModel>().ToSingleton();
        b.Bind<SoundManagerReadySignal>().ToSingleton();
        b.Bind<SoundManager>().ToSingleton();
        // The base fixture keeps ownership of the database; the binder gets a pointer that does
        // not delete it.
        b.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        b.Bind<SyncStatesSignal>().ToSingleton();
        b.Bind<SettingsStateModel>().ToSingleton();
        sound = b.GetInstance<SoundManager>();
        settings = b.GetInstance<SettingsStateModel>();
    }
    void TearDown() override {
        // Goes from users to what they use. The binder refers to the database without owning it,
        // so the context, the manager and the settings are let go before the base class tears
        // down.
        engine::Object::DestroyImmediate(root);
        context.reset();
        sound.reset();
        settings.reset();
        GameDbTest::TearDown();
    }

    // A switch object with a button, a label and both icons.
    template <class V> V* Switch() {
        auto* go = engine::GameObject::Create("Switch");
        go->AddComponent<engine::Button>();
        auto* labelObject = engine::GameObject::Create("Label");
        auto* onObject = engine::GameObject::Create("On");
        auto* offObject = engine::GameObject::Create("Off");
        auto* view = go->AddComponent<V>();
        view->_label = labelObject->AddComponent<engine::Text>();
        view->_OnIcon = onObject->AddComponent<engine::Image>();
        view->_OffIcon = offObject->AddComponent<engine::Image>();
        // The frame lets the view register with the context; unregistered, it would lack its
        // services and a click would change no setting.
        StepFrames(1);
        EXPECT_TRUE(view->registeredWithContext());
        // Label and icons are assigned after the view was added, so an Init that ran earlier had
        // nothing to paint. This call makes the starting picture certain.
        view->UpdateLabel();
        return view;
    }
    void Click(engine::Component* view) { view->GetComponent<engine::Button>()->onClick().Invoke(); }
    void ExpectShows(ToggleButtonView* view, const std::string& label, bool on) {
        EXPECT_EQ(view->_label->text(), label);
        EXPECT_EQ(view->_OnIcon->enabled(), on);
        EXPECT_EQ(view->_OffIcon->enabled(), !on);
    }
    // Accepts both names because the test mapping lists two for the button click and one is picked
    // at random. It looks at the records, so it tells that the click was started on the layer, not
    // that it is still sounding.
    bool ClickPlayedOn(SoundLayer layer) {
        for (const auto& r : SoundManager::Player()->Records(layer)) {
            if (r->_audioClipPath == "Sounds/click_a" || r->_audioClipPath == "Sounds/click_b") {
                return true;
            }
        }
        return false;
    }

    engine::GameObject* root = nullptr;
    std::unique_ptr<inject::Context> context;
    std::shared_ptr<SoundManager> sound;
    std::shared_ptr<SettingsStateModel> settings;
};

TEST_F(ToggleButtonViewTest, SoundAndMusicSwitchesStoreThePlayersChoice) {
    for (SoundLayer layer : kSoundLayers) {
        SCOPED_TRACE(ToString(layer));
        // The cast gives both branches a common type; pointers to two sibling classes do not
        // convert to each other.
        ToggleButtonView* view = layer == SoundLayer::Main
                                     ? static_cast<ToggleButtonView*>(Switch<SoundToggleButtonView>())
                                     : Switch<MusicToggleButtonView>();
        const std::string name = layer == SoundLayer::Main ? "SOUND" : "MUSIC";
        ExpectShows(view, name + " ON", true);

        Click(view);
        EXPECT_TRUE(sound->IsLayerMuteStored(layer));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("soundMute/") + ToString(layer), -1), 1);
        ExpectShows(view, name + " OFF", false);

        Click(view);
        EXPECT_FALSE(sound->IsLayerMuteStored(layer));
        EXPECT_TRUE(ClickPlayedOn(layer)) << "the click is heard on the layer just switched on";
        ExpectShows(view, name + " ON", true);
    }
}

TEST_F(ToggleButtonViewTest, AnAdvertisementsQuietDoesNotFlipTheSwitch) {
    auto* view = Switch<SoundToggleButtonView>();
    // Uses the pause command's own name for the hold. The switch reads the stored mute, so it
    // stays on while the layer is silent; the click then stores a mute, which must remain after
    // the hold is lifted.
    sound->MuteSoundLayerFor(PauseGameMusicCommand::kCaller, SoundLayer::Main);
    view->UpdateLabel();
    ExpectShows(view, "SOUND ON", true);
    Click(view);
    sound->UnMuteSoundLayerFor(PauseGameMusicCommand::kCaller, SoundLayer::Main);
    EXPECT_TRUE(sound->IsLayerMuted(SoundLayer::Main)) << "the player's own choice stays";
}

TEST_F(ToggleButtonViewTest, VibrationSwitchFlipsTheSettingsRecord) {
    auto* view = Switch<VibrationToggleButtonView>();
    // A new settings record starts with vibration on. The click sound is looked for on Main, since
    // vibration has no layer of its own.
    ExpectShows(view, "VIBRATE ON", true);
    Click(view);
    EXPECT_FALSE(settings->VibrationOn());
    ExpectShows(view, "VIBRATE OFF", false);
    EXPECT_TRUE(ClickPlayedOn(SoundLayer::Main));
}

} // namespace
} // namespace fw
