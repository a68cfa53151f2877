/*
 * Drives the sound manager through its public calls and reads the outcome from the engine's audio
 * sources, the stored preferences and the log. The main fixture binds the manager and its signals
 * as singletons, so the test, the manager and the pause command work on the same instances. Tests
 * step frames or seconds between calls to let clips run, end or wait. The last group needs no
 * manager: it points the resource root at different folders and checks which sound lists and clip
 * paths come back.
 */
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/ButtonClickBasicSound.h"
#include "framework/services/sound/PauseGameMusicCommand.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "framework/services/sound/SoundMapping.h"
#include "runtime/engine/audio/AudioMixerGroup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventTrigger.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/inject/InjectionBinder.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fw {
namespace {

// Lists of one name make the random pick certain, so a test can look up the source by a fixed path
// such as "Sounds/general_button".
const SoundList kClick{"general_button"};
const SoundList kMusic{"music_a"};
const SoundList kRain{"rain"};

// Gives each test a binder and a manager that is already initialised. The player is reached
// through the static SoundManager::Player(), so the helpers below also see what a second manager
// from Restart() plays.
class SoundManagerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        binder.Bind<SoundManagerReadySignal>().ToSingleton();
        binder.Bind<PauseGameMusicSignal>().ToSingleton();
        binder.Bind<SoundManager>().ToSingleton();
        // The listener is added before the manager is first requested: that request builds the
        // manager and runs its Init, which sends the signal. Added afterwards, it could miss the
        // signal and readyCount would stay 0.
        binder.GetInstance<SoundManagerReadySignal>()->AddListener([this] { ++readyCount; });
        sound = binder.GetInstance<SoundManager>();
    }
    void TearDown() override {
        commands.reset();
        // The mapping outlives the fixture; without this reset the next test could see lists
        // loaded by this one.
        SoundMapping::ResetForTests();
        EngineFixture::TearDown();
    }

    // A second manager after a restart of the process: the preferences are read from disk again.
    std::shared_ptr<SoundManager> Restart() {
        // The reload comes before Init, so the new manager starts from what was written to disk
        // and not from values that were merely set in memory.
        engine::PlayerPrefs::ReloadFromDiskForTests();
        auto fresh = std::make_shared<SoundManager>();
        fresh->Init();
        return fresh;
    }

    SoundManagerPlayer& Player() {
        SoundManagerPlayer* p = SoundManager::Player();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // The source that plays the clip of a path on the layer, or null.
    engine::AudioSource* SourceOf(SoundLayer layer, const std::string& clipPath) {
        // Matches by path alone, so a source that is stopped, paused or muted is found too. The
        // first match wins.
        for (const auto& record : Player().Records(layer)) {
            if (record->_audioClipPath == clipPath) {
                return record->source();
            }
        }
        return nullptr;
    }
    // Counts the sources of both layers together, since they sit on one object; a reused source
    // shows as an unchanged count.
    std::size_t SourceCount() { return Player().gameObject()->GetComponents<engine::AudioSource>().size(); }

    inject::InjectionBinder binder;
    std::unique_ptr<inject::CommandBinder> commands;
    std::shared_ptr<SoundManager> sound;
    int readyCount = 0;
};

TEST_F(SoundManagerTest, InitCreatesOnePersistentPlayerAndSignalsReady) {
    EXPECT_EQ(readyCount, 1);
    engine::GameObject* go = engine::GameObject::Find("SoundManagerPlayer");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<SoundManagerPlayer>(), SoundManager::Player());
    // A second manager finds the same player instead of making another.
    auto second = std::make_shared<SoundManager>();
    second->Init();
    EXPECT_EQ(SoundManager::Player(), go->GetComponent<SoundManagerPlayer>());
    EXPECT_NE(Player().masterMixer(), nullptr);
}

TEST_F(SoundManagerTest, SourcesArePooledPerLayerAndRoutedToTheLayersGroup) {
    sound->PlaySound(kClick, SoundLayer::Main);
    engine::AudioSource* first = SourceOf(SoundLayer::Main, "Sounds/general_button");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(first->playOnAwake());
    ASSERT_NE(first->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(first->outputAudioMixerGroup()->name(), "Main");
    ExpectLogContains("SetAudioGroup to: Main");

    // The same sound again while it plays restarts on its own source: no second copy.
    StepFrames(6);
    sound->PlaySound(kClick, SoundLayer::Main);
    EXPECT_EQ(SourceCount(), 1u);
    // Six frames have passed since the first play, so a position of 0 shows that the clip was
    // started over and not left running.
    EXPECT_EQ(first->time(), 0.0f);

    // Another sound while the first plays needs a second source.
    sound->PlaySound(SoundList{"menu_slide_in"}, SoundLayer::Main);
    EXPECT_EQ(SourceCount(), 2u);

    // Once both are over an idle source is reused, whatever it played before.
    StepSeconds(1.0f);
    sound->PlaySound(kRain, SoundLayer::Main);
    EXPECT_EQ(SourceCount(), 2u);

    // The music layer keeps a pool of its own, routed to "Music".
    sound->PlaySound(kMusic, SoundLayer::Music, true);
    engine::AudioSource* music = SourceOf(SoundLayer::Music, "Sounds/music_a");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->outputAudioMixerGroup()->name(), "Music");
    // Two sources from Main plus one for Music. Main had an idle source at this point, and the
    // music did not borrow it.
    EXPECT_EQ(SourceCount(), 3u);
}

// The two cases differ in what they leave behind. An empty list yields no path, so no record is
// made; a name without a clip still gets a record and a source, whose clip is null and which does
// not count as playing.
TEST_F(SoundManagerTest, EmptyListsAndMissingClipsPlayNothing) {
    sound->PlaySound(SoundList{}, SoundLayer::Main);
    EXPECT_TRUE(Player().Records(SoundLayer::Main).empty());
    sound->PlaySound(SoundList{"no_such_sound"}, SoundLayer::Main);
    engine::AudioSource* s = SourceOf(SoundLayer::Main, "Sounds/no_such_sound");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip(), nullptr);
    EXPECT_FALSE(sound->IsClipPlaying("Sounds/no_such_sound", SoundLayer::Main));
}

TEST_F(SoundManagerTest, StopSoundAndIsClipPlaying) {
    sound->PlaySound(kMusic, SoundLayer::Music, true);
    // Both clips loop on the same layer, so neither ends by itself and stopping one by name must
    // leave the other running.
    sound->PlaySound(kRain, SoundLayer::Music, true);
    EXPECT_TRUE(sound->IsClipPlaying("Sounds/music_a", SoundLayer::Music));
    EXPECT_FALSE(sound->IsClipPlaying("Sounds/music_a", SoundLayer::Main));
    sound->StopSound(kMusic, SoundLayer::Music);
    EXPECT_FALSE(sound->IsClipPlaying("Sounds/music_a", SoundLayer::Music));
    EXPECT_TRUE(sound->IsClipPlaying("Sounds/rain", SoundLayer::Music));
    sound->StopSoundLayer(SoundLayer::Music);
    EXPECT_FALSE(sound->IsClipPlaying("Sounds/rain", SoundLayer::Music));
    // Stopping the layer does not forget its sounds: rain plays again here without another
    // PlaySound.
    sound->StartSoundLayer(SoundLayer::Music);
    EXPECT_TRUE(sound->IsClipPlaying("Sounds/rain", SoundLayer::Music));
}

TEST_F(SoundManagerTest, PlayersMuteIsStoredPerLayerAndSurvivesARestart) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("soundMute/Main"));
    sound->PlaySound(kMusic, SoundLayer::Main, true);
    sound->MuteSoundLayer(SoundLayer::Main);
    // The default of -1 differs from both stored values, 1 for muted and 0 for not muted, so a
    // missing key cannot pass for either. The unmute further down therefore has to write a real 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundMute/Main", -1), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("soundMute/Music"));
    EXPECT_TRUE(SourceOf(SoundLayer::Main, "Sounds/music_a")->mute());

    // Saved at once: a restart of the process restores it; the layer never toggled is not muted.
    auto restarted = Restart();
    EXPECT_TRUE(restarted->IsLayerMuted(SoundLayer::Main));
    EXPECT_TRUE(restarted->IsLayerMuteStored(SoundLayer::Main));
    EXPECT_FALSE(restarted->IsLayerMuted(SoundLayer::Music));

    // A sound started on a muted layer plays, muted.
    restarted->PlaySound(kClick, SoundLayer::Main);
    engine::AudioSource* click = SourceOf(SoundLayer::Main, "Sounds/general_button");
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(click->mute());

    restarted->UnMuteSoundLayer(SoundLayer::Main);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundMute/Main", -1), 0);
    EXPECT_FALSE(click->mute());
}

// Music was muted and Main never touched, yet both keys end up as 0: the calls for all layers
// overwrite each layer's stored switch, whatever it held. A silence that has to end without a
// trace needs the named holds of the next test instead.
TEST_F(SoundManagerTest, UnMuteAllLayersIsThePlayersOwnSwitchForBothLayers) {
    sound->MuteSoundLayer(SoundLayer::Music);
    sound->UnMuteAllLayers();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundMute/Music", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundMute/Main", -1), 0);
    sound->MuteAllLayers();
    EXPECT_TRUE(sound->IsLayerMuteStored(SoundLayer::Music));
    EXPECT_TRUE(sound->IsLayerMuteStored(SoundLayer::Main));
}

TEST_F(SoundManagerTest, TemporaryMutesAreHeldByNameAndNeverStored) {
    sound->PlaySound(kMusic, SoundLayer::Music, true);
    engine::AudioSource* music = SourceOf(SoundLayer::Music, "Sounds/music_a");
    // Two names hold the layer, and "b" asks twice. A single lift of "b" ends both of its
    // requests, so holds behave as a set of names and not as a counter; the music stays muted
    // until "a" is lifted as well.
    sound->MuteSoundLayerFor("a", SoundLayer::Music);
    sound->MuteSoundLayerFor("b", SoundLayer::Music);
    sound->MuteSoundLayerFor("b", SoundLayer::Music);
    EXPECT_TRUE(music->mute());
    // IsLayerMuted covers the holds and the player's own mute together, while IsLayerMuteStored
    // reports the player's choice alone. Here they must disagree.
    EXPECT_TRUE(sound->IsLayerMuted(SoundLayer::Music));
    EXPECT_FALSE(sound->IsLayerMuteStored(SoundLayer::Music));
    sound->UnMuteSoundLayerFor("b", SoundLayer::Music);
    EXPECT_TRUE(music->mute());
    sound->UnMuteSoundLayerFor("a", SoundLayer::Music);
    EXPECT_FALSE(music->mute());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("soundMute/Music"));

    // Lifting the last hold leaves a layer the player muted silent.
    sound->MuteSoundLayer(SoundLayer::Music);
    sound->MuteSoundLayerFor("a", SoundLayer::Music);
    sound->UnMuteSoundLayerFor("a", SoundLayer::Music);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(sound->IsLayerMuted(SoundLayer::Music));
}

// The placements' pause-music request used to run MuteAllLayers/UnMuteAllLayers, so every
// advertisement reset the player's stored sound and music switches to "on".
TEST_F(SoundManagerTest, AfterAnAdvertisementThePlayersOwnMutesAreAsBefore) {
    commands = std::make_unique<inject::CommandBinder>(binder);
    // With this binding each Dispatch runs the command, so the test enters through the signal and
    // never calls the hold functions itself.
    commands->Bind<PauseGameMusicSignal>().To<PauseGameMusicCommand>();
    auto signal = binder.GetInstance<PauseGameMusicSignal>();
    sound->PlaySound(kMusic, SoundLayer::Music, true);
    sound->PlaySound(kRain, SoundLayer::Main, true);
    // The player mutes one layer of the two, so the end of the pause must treat them differently:
    // Main sounds again, while Music stays muted and keeps its stored 1.
    sound->MuteSoundLayer(SoundLayer::Music);

    signal->Dispatch(true);
    EXPECT_TRUE(sound->IsLayerMuted(SoundLayer::Main));
    EXPECT_TRUE(SourceOf(SoundLayer::Main, "Sounds/rain")->mute());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundMute/Main", -1), -1) << "the request stores nothing";
    ExpectLogContains("PauseGameMusicCommand - Attempting to mute game sounds");

    signal->Dispatch(false);
    ExpectLogContains("PauseGameMusicCommand - Attempting to unmute game sounds");
    EXPECT_FALSE(sound->IsLayerMuted(SoundLayer::Main));
    EXPECT_FALSE(SourceOf(SoundLayer::Main, "Sounds/rain")->mute());
    EXPECT_TRUE(sound->IsLayerMuted(SoundLayer::Music));
    EXPECT_TRUE(SourceOf(SoundLayer::Music, "Sounds/music_a")->mute());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundMute/Music", -1), 1);
    // Reads the preferences from disk once more, which shows that the pause did not disturb the
    // saved value either.
    EXPECT_TRUE(Restart()->IsLayerMuted(SoundLayer::Music));
}

TEST_F(SoundManagerTest, SoundsOnAPausedLayerWaitForTheUnpause) {
    sound->PlaySound(kMusic, SoundLayer::Music, true);
    engine::AudioSource* music = SourceOf(SoundLayer::Music, "Sounds/music_a");
    sound->PauseSoundLayer(SoundLayer::Music);
    EXPECT_FALSE(music->isPlaying());

    sound->PlaySound(kRain, SoundLayer::Music);
    engine::AudioSource* rain = SourceOf(SoundLayer::Music, "Sounds/rain");
    ASSERT_NE(rain, nullptr);
    EXPECT_NE(rain, music) << "a paused record is not reused";
    EXPECT_FALSE(rain->isPlaying());
    // Time passes while the layer is paused. Rain is a one-shot, so if the wait used up its length
    // it could not be found playing after the unpause.
    StepSeconds(2.0f);

    sound->UnPauseSoundLayer(SoundLayer::Music);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(rain->isPlaying());
    EXPECT_FALSE(sound->IsLayerPaused(SoundLayer::Music));
    // The pause is not stored.
    EXPECT_FALSE(Restart()->IsLayerPaused(SoundLayer::Music));
}

// Follows one looping clip past its natural length, through an extension and to its end, then
// checks that a sound stopped by hand is forgotten as well. TimedClipCount shows whether the
// player still tracks an end time.
TEST_F(SoundManagerTest, TimedSoundsLoopUntilTheirEndAndCanBeExtended) {
    sound->PlayTimedSound(kClick, SoundLayer::Main, 2.0f);
    engine::AudioSource* s = SourceOf(SoundLayer::Main, "Sounds/general_button");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->loop());
    StepSeconds(1.5f);
    EXPECT_TRUE(s->isPlaying()) << "loops past the clip's length";

    // Again while it runs: extended, not restarted.
    const std::size_t playsBefore = s->calls().size();
    // The clock stands at 1.5 s and the first end lies at 2 s; this request moves the end. At 3 s
    // the sound must still play, and at 4 s it must be over and gone from the timed map.
    sound->PlayTimedSound(kClick, SoundLayer::Main, 2.0f);
    // The source keeps a list of the calls made on it, so an equal size means that the second
    // request did not play it again.
    EXPECT_EQ(s->calls().size(), playsBefore);
    StepSeconds(1.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Player().TimedClipCount(), 1u);
    StepSeconds(1.0f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Player().TimedClipCount(), 0u);

    // A timed sound that stops early leaves the timed map too.
    sound->PlayTimedSound(kRain, SoundLayer::Main, 10.0f);
    sound->StopSound(kRain, SoundLayer::Main);
    // The entry need not vanish inside StopSound itself, so one frame is stepped before counting.
    StepFrames(1);
    EXPECT_EQ(Player().TimedClipCount(), 0u);
}

// A sound waiting for the unpause is not playing, just like one that has finished. The three
// frames give the player the chance to confuse the two; the entry must survive them, or the sound
// would be lost before it was heard.
TEST_F(SoundManagerTest, TimedSoundOnAPausedLayerWaitsInsteadOfEnding) {
    sound->PauseSoundLayer(SoundLayer::Main);
    sound->PlayTimedSound(kRain, SoundLayer::Main, 5.0f);
    StepFrames(3);
    EXPECT_EQ(Player().TimedClipCount(), 1u);
    sound->UnPauseSoundLayer(SoundLayer::Main);
    EXPECT_TRUE(SourceOf(SoundLayer::Main, "Sounds/rain")->isPlaying());
}

// The component hooks itself while it is being added, without a frame step: to the button's click
// if the object has a button, otherwise through an event trigger with one PointerClick entry.
// Invoking the click leaves the Main layer without records although a sound is set.
TEST_F(SoundManagerTest, ClickSoundComponentsHookTheClickAndStaySilent) {
    auto* withButton = engine::GameObject::Create("Ok");
    // The button has to be there before the sound component is added, because that is when the
    // component chooses what to hook.
    auto* button = withButton->AddComponent<engine::Button>();
    withButton->AddComponent<ButtonClickBasicSound>()->sound = kClick;
    EXPECT_EQ(button->onClick().listenerCount(), 1u);
    button->onClick().Invoke();
    EXPECT_TRUE(Player().Records(SoundLayer::Main).empty());

    auto* plain = engine::GameObject::Create("Tile");
    plain->AddComponent<ButtonClickBasicSound>();
    auto* trigger = plain->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->triggers().size(), 1u);
    EXPECT_EQ(trigger->triggers()[0].eventID, engine::EventTriggerType::PointerClick);
}

// Works on the mapping alone, so it needs neither binder nor manager. The reset after each test
// makes the next one look up its asset afresh.
class SoundMappingTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        SoundMapping::ResetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(SoundMappingTest, PrefersTheCustomMappingOverThePlainOne) {
    // Set before the first Map() call: a loaded mapping is kept, so a later change of root would
    // have no effect.
    engine::Resources::set_root((std::filesystem::path(hftest::TestDataDir()) / "CustomResources").string());
    EXPECT_EQ(SoundMapping::Map()->GeneralButtonClick, SoundList{"custom_click"});
}

// The mapping found under the fixture's usual root gives two names for the button click and leaves
// out MatchEndList, which therefore keeps its default. The equal pointers at the end show that the
// second call did not load another asset.
TEST_F(SoundMappingTest, PlainMappingReplacesOnlyTheListsItGives) {
    SoundMapping* map = SoundMapping::Map();
    EXPECT_EQ(map->GeneralButtonClick, (SoundList{"click_a", "click_b"}));
    EXPECT_EQ(map->MatchEndList, SoundList{"match_start"});
    EXPECT_EQ(SoundMapping::Map(), map);
}

TEST_F(SoundMappingTest, WithoutAnAssetTheDefaultsServeAndTheLookupIsRetried) {
    // Nothing is found under the first root, so the defaults answer. Had Map() kept them, the
    // check after the change of root would still see "general_button" instead of "custom_click".
    engine::Resources::set_root((tempRoot() / "empty").string());
    EXPECT_EQ(SoundMapping::Map()->GeneralButtonClick, SoundList{"general_button"});
    engine::Resources::set_root((std::filesystem::path(hftest::TestDataDir()) / "CustomResources").string());
    EXPECT_EQ(SoundMapping::Map()->GeneralButtonClick, SoundList{"custom_click"});
}

TEST_F(SoundMappingTest, ClipPathsComeFromTheSoundsFolderAndCoverTheList) {
    EXPECT_EQ(SoundMapping::GetSoundClipPathForEventType(std::string("x")), "Sounds/x");
    EXPECT_FALSE(SoundMapping::GetSoundClipPathForEventType(SoundList{}).has_value());
    std::set<std::string> seen;
    // The pick is random, so coverage is a matter of odds: with three equally likely names, one
    // given name is missed in all 200 draws with probability (2/3)^200, which is below 1e-35.
    for (int i = 0; i < 200; ++i) {
        seen.insert(*SoundMapping::GetSoundClipPathForEventType(SoundList{"a", "b", "c"}));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Sounds/a", "Sounds/b", "Sounds/c"}));
}

} // namespace
} // namespace fw
