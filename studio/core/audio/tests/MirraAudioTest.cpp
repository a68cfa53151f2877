/*
 * Checks the static MirraAudio facade against a real SoundManager on the test engine. The fixture
 * builds the manager and a small audio table and hands both to the facade through resolver
 * callbacks, so a call on MirraAudio is judged by what the manager's layers and player records
 * then show. Silence has several independent sources, and much of the suite is about how they
 * combine: each named caller's mute, the global and per-layer switches, and the player's stored
 * choice. A layer is heard when none of them holds it. Other cases cover sources on game objects,
 * clip lookup and missing services.
 */
#include "studio/core/audio/MirraAudio.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/inject/CommandBinder.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/audio/MirraAudioMuteCommand.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace studio {
namespace {

using fw::SoundLayer;

// Unlisted is never added to the table below, which gives the tests an id whose lookup fails.
enum class TestAudioID { Click = 1, Theme = 2, Unlisted = 3 };

class TestAudioData : public MirraAudioBaseData {
public:
    // Counts fills, so a test can tell one fill from a refill on every lookup.
    int inits = 0;
    void InitAudioDatas() override {
        ++inits;
        AddAudioData(TestAudioID::Click, {"click_a", "click_b", "click_c"});
        AddAudioData(TestAudioID::Theme, {"theme"});
        // Theme is already listed by the line above, so this entry is refused with a log line and
        // "theme2" is never answered.
        AddAudioData(TestAudioID::Theme, {"theme2"});
    }
};

class MirraAudioTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        binder.Bind<fw::SoundManagerReadySignal>().ToSingleton();
        binder.Bind<fw::PauseGameMusicSignal>().ToSingleton();
        binder.Bind<fw::SoundManager>().ToSingleton();
        sound = binder.GetInstance<fw::SoundManager>();
        data = MirraAudioBaseData::Create<TestAudioData>();
        // The callbacks capture the fixture and read its members when called, so once TearDown has
        // reset those members they yield null, not a stale manager or table.
        MirraAudio::SetServiceResolvers([this] { return sound; }, [this] { return data; });
        // Starts each test from the same switch state, whatever value it held before.
        MirraAudio::set_IsOn(true);
    }
    void TearDown() override {
        // Releases what the test holds while the engine is still up: the command binder, which was
        // built over binder, goes first and the base fixture's teardown comes last.
        commands.reset();
        sound.reset();
        data.reset();
        EngineFixture::TearDown();
    }

    engine::GameObject* Target(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        return go;
    }
    // Asks the manager directly, not the facade, so it still answers while the facade has no
    // resolvers.
    bool Heard(SoundLayer layer) { return !sound->IsLayerMuted(layer); }
    // The player's source on the layer that last played the clip, or null.
    engine::AudioSource* LayerSource(SoundLayer layer, const std::string& name) {
        engine::AudioSource* found = nullptr;
        for (const auto& r : fw::SoundManager::Player()->Records(layer)) {
            // Records keep the resource path, so "theme" is compared as "Sounds/theme". The loop
            // does not stop at a match: with several, the last in record order wins.
            if (r->_audioClipPath == "Sounds/" + name) {
                found = r->source();
            }
        }
        return found;
    }
    int PlayingOn(SoundLayer layer) {
        int n = 0;
        for (const auto& r : fw::SoundManager::Player()->Records(layer)) {
            // A record may have no source, hence the null test before isPlaying. A record that is
            // paused or has no source adds 0.
            n += r->source() != nullptr && r->source()->isPlaying() ? 1 : 0;
        }
        return n;
    }

    inject::InjectionBinder binder;
    std::unique_ptr<inject::CommandBinder> commands;
    std::shared_ptr<fw::SoundManager> sound;
    std::shared_ptr<TestAudioData> data;
};

// Mutes are kept per caller: with Game and LMK both muting Main, lifting LMK's leaves one holder
// and the layer stays silent until Game lifts its own. The source on the target has a mute flag of
// its own, so it is checked beside the manager's layer at each step.
TEST_F(MirraAudioTest, LayerIsHeardOnlyWhenItsLastCallerUnmutes) {
    auto* target = Target("Horse");
    MirraAudio::PlayOnTarget(target, "click_a", true);
    auto* source = target->GetComponent<engine::AudioSource>();

    MirraAudio::MuteSoundLayer(MirraAudio::MUTE_CALLER_GAME, SoundLayer::Main);
    MirraAudio::MuteSoundLayer(MirraAudio::MUTE_CALLER_LMK, SoundLayer::Main);
    EXPECT_FALSE(Heard(SoundLayer::Main));
    EXPECT_TRUE(source->mute());

    MirraAudio::UnMuteSoundLayer(MirraAudio::MUTE_CALLER_LMK, SoundLayer::Main);
    EXPECT_FALSE(Heard(SoundLayer::Main));
    EXPECT_TRUE(source->mute());

    MirraAudio::UnMuteSoundLayer(MirraAudio::MUTE_CALLER_GAME, SoundLayer::Main);
    EXPECT_TRUE(Heard(SoundLayer::Main));
    EXPECT_FALSE(source->mute());
    EXPECT_TRUE(Heard(SoundLayer::Music));
}

// Caller mutes and the global switch used to go through the sound manager's stored mute, so the
// end of an advertisement ("LMK" unmuting) or the switch coming back on cleared the player's own
// sound and music choice.
TEST_F(MirraAudioTest, CallerMutesAndSwitchesLeaveThePlayersStoredMuteAlone) {
    // Goes to the manager itself, which stores the mute as the player's choice. The facade calls
    // that follow must neither clear it nor write one of their own.
    sound->MuteSoundLayer(SoundLayer::Music);

    MirraAudio::MuteAllSoundLayers(MirraAudio::MUTE_CALLER_LMK);
    MirraAudio::UnMuteAllSoundLayers(MirraAudio::MUTE_CALLER_LMK);
    EXPECT_FALSE(Heard(SoundLayer::Music));
    EXPECT_TRUE(Heard(SoundLayer::Main));

    MirraAudio::set_IsOn(false);
    EXPECT_FALSE(Heard(SoundLayer::Main));
    MirraAudio::set_IsOn(true);
    EXPECT_TRUE(Heard(SoundLayer::Main));
    EXPECT_FALSE(Heard(SoundLayer::Music));

    // The default of -1 tells a key that was never written from a stored 0, so Main reading -1
    // proves that nothing was saved for it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundMute/Music", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("soundMute/Main", -1), -1) << "the facade stores nothing";
    // Dropping the in-memory values and starting a second manager shows that the choice reached
    // the disk and survives a restart.
    engine::PlayerPrefs::ReloadFromDiskForTests();
    fw::SoundManager restarted;
    restarted.Init();
    EXPECT_TRUE(restarted.IsLayerMuteStored(SoundLayer::Music));
}

TEST_F(MirraAudioTest, SwitchedOffSoundStaysOffWhateverTheCallersDo) {
    MirraAudio::set_IsOn(false);
    // The predicate answers, layer by layer, whether this caller mutes it. False for both
    // withdraws Game's mutes, yet the global switch alone keeps the layers silent.
    MirraAudio::RefreshAllMuteSoundLayers(MirraAudio::MUTE_CALLER_GAME, [](SoundLayer) { return false; });
    EXPECT_FALSE(Heard(SoundLayer::Main));
    EXPECT_FALSE(Heard(SoundLayer::Music));

    MirraAudio::set_IsOn(true);
    MirraAudio::RefreshAllMuteSoundLayers(MirraAudio::MUTE_CALLER_GAME,
                                          [](SoundLayer layer) { return layer == SoundLayer::Music; });
    EXPECT_FALSE(Heard(SoundLayer::Music));
    EXPECT_TRUE(Heard(SoundLayer::Main));
    EXPECT_TRUE(MirraAudio::IsMutedBy("Game", SoundLayer::Music));

    // The per-layer switch is separate from both the global one and the callers' mutes: Main goes
    // silent here although the global switch is on and Game does not mute it.
    MirraAudio::Instance()->SetLayerEnable(SoundLayer::Main, false);
    EXPECT_FALSE(Heard(SoundLayer::Main));
    EXPECT_FALSE(MirraAudio::Instance()->GetLayerEnable(SoundLayer::Main));
    MirraAudio::Instance()->SetLayerEnable(SoundLayer::Main, true);
    EXPECT_TRUE(Heard(SoundLayer::Main));
}

TEST_F(MirraAudioTest, GlobalSwitch) {
    struct Case {
        const char* name;
        bool from;
        bool to;
        bool heard;
    };
    const Case cases[] = {
        {"on to on changes nothing", true, true, true},
        {"on to off mutes both layers", true, false, false},
        {"off to on makes both heard", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting state explicitly, so no row depends on how the previous one ended.
        MirraAudio::set_IsOn(c.from);
        MirraAudio::set_IsOn(c.to);
        EXPECT_EQ(MirraAudio::IsOn(), c.to);
        EXPECT_EQ(Heard(SoundLayer::Main), c.heard);
        EXPECT_EQ(Heard(SoundLayer::Music), c.heard);
    }
}

TEST_F(MirraAudioTest, TargetsFollowTheirLayersMute) {
    auto* horse = Target("Horse");
    MirraAudio::MuteSoundLayer(MirraAudio::MUTE_CALLER_GAME, SoundLayer::Main);
    MirraAudio::PlayOnTarget(horse, "click_a");
    // A play refused by a muted layer leaves no trace: no AudioSource is added to the object and
    // the object does not join the target set.
    EXPECT_EQ(horse->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_TRUE(MirraAudio::Targets().empty());

    // The background variant checks Music, which is heard.
    MirraAudio::PlayBGOnTarget(horse, "theme", true);
    auto* source = horse->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_EQ(MirraAudio::Targets(), std::vector<engine::GameObject*>{horse});

    // Stops are subject to the same layer: the Main stop is refused while Main is muted.
    MirraAudio::StopOnTarget(horse);
    EXPECT_TRUE(source->isPlaying());
    MirraAudio::StopBGOnTarget(horse);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_TRUE(MirraAudio::Targets().empty());
}

TEST_F(MirraAudioTest, ASecondClipReplacesTheFirstAndTheSameClipRestarts) {
    auto* horse = Target("Horse");
    MirraAudio::PlayOnTarget(horse, "click_a");
    auto* source = horse->GetComponent<engine::AudioSource>();
    engine::AudioClip* first = source->clip();
    ASSERT_NE(first, nullptr);
    MirraAudio::PlayOnTarget(horse, "theme", true);
    EXPECT_NE(source->clip(), first);
    EXPECT_EQ(source->clip()->name(), "theme");
    EXPECT_TRUE(source->loop());

    // Lets playback move on from 0; without this step the time check below would pass even if the
    // clip had not restarted.
    StepSeconds(1.0f);
    MirraAudio::PlayOnTarget(horse, "theme", true);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(source->clip()->name(), "theme");

    // A clip that does not exist plays nothing and leaves the source as it was.
    MirraAudio::PlayOnTarget(horse, "no_such_clip");
    EXPECT_EQ(source->clip()->name(), "theme");
    // No expectation follows these two calls: a null target and an empty clip name only have to
    // return without failing.
    MirraAudio::PlayOnTarget(nullptr, "theme");
    MirraAudio::PlayOnTarget(horse, "");
}

TEST_F(MirraAudioTest, DestroyedTargetsDropOutOfTheSet) {
    auto* horse = Target("Horse");
    auto* dog = Target("Dog");
    MirraAudio::PlayOnTarget(horse, "theme", true);
    MirraAudio::PlayOnTarget(dog, "theme", true);
    EXPECT_EQ(MirraAudio::Targets().size(), 2u);

    engine::Object::Destroy(horse);
    // The destroy has to take effect before the set is read, hence the frame step. From here on
    // horse must not be touched, and the mute and pause calls below must reach dog alone.
    StepFrames(1);
    EXPECT_EQ(MirraAudio::Targets(), std::vector<engine::GameObject*>{dog});
    MirraAudio::MuteSoundLayer(MirraAudio::MUTE_CALLER_LMK, SoundLayer::Main);
    EXPECT_TRUE(dog->GetComponent<engine::AudioSource>()->mute());
    MirraAudio::UnMuteSoundLayer(MirraAudio::MUTE_CALLER_LMK, SoundLayer::Main);
    MirraAudio::PauseAll(true);
    EXPECT_FALSE(dog->GetComponent<engine::AudioSource>()->isPlaying());
    MirraAudio::PauseAll(false);
    EXPECT_TRUE(dog->GetComponent<engine::AudioSource>()->isPlaying());

    engine::Object::Destroy(dog);
    StepFrames(1);
    // Runs over a set whose last object has been destroyed, so it has to cope with having no live
    // target.
    MirraAudio::StopAll();
    EXPECT_TRUE(MirraAudio::Targets().empty());
}

TEST_F(MirraAudioTest, TargetSoundOfTheObjectsOwnClip) {
    auto* bell = Target("Bell");
    // Unlike PlayOnTarget, which adds a source when there is none, this call takes no clip name
    // and relies on the source and clip the object already has.
    MirraAudio::PlayTargetSound(bell);
    EXPECT_TRUE(MirraAudio::Targets().empty()) << "no source: nothing";
    auto* source = bell->AddComponent<engine::AudioSource>();
    source->set_clip(engine::Resources::Load<engine::AudioClip>("Sounds/theme"));
    MirraAudio::PlayTargetSound(bell, true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(MirraAudio::Targets().size(), 1u);
    MirraAudio::StopTargetSound(bell);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(MirraAudio::Targets().empty());
}

TEST_F(MirraAudioTest, BackgroundMusicIsOneTrackAtATime) {
    MirraAudio::PlayBgMusic("theme");
    // The id resolves to "theme" as well, so the by-name and by-id calls ask for the same clip.
    // The count must be 1, not 2.
    MirraAudio::PlayBgMusic(TestAudioID::Theme);
    EXPECT_EQ(PlayingOn(SoundLayer::Music), 1);
    EXPECT_TRUE(LayerSource(SoundLayer::Music, "theme")->loop());
    // Pausing keeps the track: the count drops to 0 and returns to 1 on resume without another
    // play call.
    MirraAudio::PauseBgMusic(true);
    EXPECT_EQ(PlayingOn(SoundLayer::Music), 0);
    MirraAudio::PauseBgMusic(false);
    EXPECT_EQ(PlayingOn(SoundLayer::Music), 1);
    MirraAudio::StopBgMusic();
    EXPECT_EQ(PlayingOn(SoundLayer::Music), 0);
}

TEST_F(MirraAudioTest, EffectsPlayOnMainByNameOrId) {
    MirraAudio::PlaySound("theme");
    MirraAudio::PlaySound(TestAudioID::Click);
    EXPECT_EQ(PlayingOn(SoundLayer::Main), 2);
    // Click resolves to one of click_a, click_b or click_c, never "theme", so stopping by name
    // leaves exactly the click playing whichever was picked. The call without a name then stops
    // the rest.
    MirraAudio::StopSound("theme");
    EXPECT_EQ(PlayingOn(SoundLayer::Main), 1);
    MirraAudio::StopSound();
    EXPECT_EQ(PlayingOn(SoundLayer::Main), 0);
    // An id the table lacks hands the manager an empty name: a silent record, nothing heard.
    MirraAudio::PlaySound(TestAudioID::Unlisted);
    EXPECT_EQ(PlayingOn(SoundLayer::Main), 0);
}

TEST_F(MirraAudioTest, AudioTableAnswersEachNameOfAnIdAndFillsOnce) {
    std::set<std::string> seen;
    // Each lookup may answer a different name of the id, so the test collects 200 answers and
    // expects all three names, and nothing else, among them.
    for (int i = 0; i < 200; ++i) {
        seen.insert(data->GetAudioName(TestAudioID::Click));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"click_a", "click_b", "click_c"}));
    EXPECT_EQ(data->GetAudioName(TestAudioID::Theme), "theme") << "an id is added once";
    EXPECT_EQ(data->GetAudioName(TestAudioID::Unlisted), "");
    // More than 200 lookups, one of them for an absent id, still leave a single fill: a miss does
    // not trigger another.
    EXPECT_EQ(data->inits, 1);
    // The 2 is the numeric value of TestAudioID::Theme, whose second entry was refused.
    ExpectLogContains("audio id 2 is already in the table");

    // Built without Create (as an injector would): the subclass's table is filled on first use.
    TestAudioData plain;
    EXPECT_EQ(plain.GetAudioName(TestAudioID::Theme), "theme");
    EXPECT_EQ(plain.inits, 1);
}

TEST_F(MirraAudioTest, PauseMusicRequestMutesForLmkOnly) {
    commands = std::make_unique<inject::CommandBinder>(binder);
    // From here a dispatch runs the command with the signal's bool injected as mute: true mutes
    // for LMK, false lifts that mute.
    commands->Bind<fw::PauseGameMusicSignal>().To<MirraAudioMuteCommand>();
    auto signal = binder.GetInstance<fw::PauseGameMusicSignal>();
    // Muted before the request arrives, so the final check can show that LMK's unmute does not
    // lift a mute held by Game.
    MirraAudio::MuteSoundLayer(MirraAudio::MUTE_CALLER_GAME, SoundLayer::Music);
    signal->Dispatch(true);
    EXPECT_TRUE(MirraAudio::IsMutedBy("LMK", SoundLayer::Main));
    EXPECT_FALSE(Heard(SoundLayer::Main));
    signal->Dispatch(false);
    EXPECT_FALSE(MirraAudio::IsMutedBy("LMK", SoundLayer::Main));
    EXPECT_TRUE(Heard(SoundLayer::Main));
    EXPECT_FALSE(Heard(SoundLayer::Music)) << "the game's own mute stays";
}

TEST_F(MirraAudioTest, WithoutServicesEveryCallDoesNothing) {
    MirraAudio::SetServiceResolvers({}, {});
    auto* horse = Target("Horse");
    MirraAudio::PlayBgMusic("theme");
    MirraAudio::PlaySound(TestAudioID::Click);
    // This mute and the switch below cannot reach a manager yet, but the facade remembers both;
    // the second half of the test depends on it.
    MirraAudio::MuteAllSoundLayers("Game");
    MirraAudio::set_IsOn(false);
    MirraAudio::PlayOnTarget(horse, "theme");
    MirraAudio::StopAll();
    EXPECT_EQ(PlayingOn(SoundLayer::Music), 0);
    EXPECT_TRUE(Heard(SoundLayer::Main));

    // Asked again on the next use once they can be had; the mutes asked for meanwhile then hold.
    MirraAudio::SetServiceResolvers([this] { return sound; }, [this] { return data; });
    MirraAudio::PlayBgMusic("theme");
    // Playing and heard are separate: the track runs on the Music layer while that layer is muted.
    EXPECT_EQ(PlayingOn(SoundLayer::Music), 1);
    EXPECT_FALSE(Heard(SoundLayer::Music));
    // Two things hold the layers silent by now, Game's mute and the switch. Lifting the first is
    // not enough; sound returns only after the second.
    MirraAudio::UnMuteAllSoundLayers("Game");
    EXPECT_FALSE(Heard(SoundLayer::Main)) << "the switch is still off";
    MirraAudio::set_IsOn(true);
    EXPECT_TRUE(Heard(SoundLayer::Main));
    EXPECT_TRUE(Heard(SoundLayer::Music));
}

} // namespace
} // namespace studio
