/*
 * Checks audio sources, the listener's pause and volume, and mixer groups against clips and mixers
 * loaded from the test data folder. SetUp loads two clips and makes one source, which most checks
 * then drive by stepping frames with StepSeconds. As nothing is audible, results are read from
 * isPlaying, time and the recorded calls. The expected times depend on the lengths of the clip
 * files, so changing those files changes the outcomes.
 */
#include "runtime/engine/audio/AudioListener.h"
#include "runtime/engine/audio/AudioMixer.h"
#include "runtime/engine/audio/AudioMixerGroup.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/AudioClip.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AudioTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::ResetForTests(HF_TEST_DATA_DIR);
        click = Resources::Load<AudioClip>("Audio/click");
        theme = Resources::Load<AudioClip>("Audio/theme");
        // A fatal failure here makes gtest skip the test body, so no test runs with a null clip or
        // source.
        ASSERT_TRUE(click && theme);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Resources::ResetForTests();
        EngineFixture::TearDown();
    }

    AudioClip* click = nullptr;
    AudioClip* theme = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, PlayingEndsAfterTheClipsLength) {
    // Each row plays click for stepSeconds of frame time and then checks isPlaying. With pitch 2,
    // 0.3 s of frames covers 0.6 s of the clip, past its 0.5 s end; the looping row runs through
    // the clip six times in 3 s.
    struct Case {
        const char* name;
        float pitch;
        bool loop;
        float timeScale;
        float stepSeconds;
        bool playingAfter;
    };
    // click is 0.5 s long.
    const Case cases[] = {
        {"still playing just before the end", 1.0f, false, 1.0f, 0.4f, true},
        {"done at its length", 1.0f, false, 1.0f, 0.5f, false},
        {"double pitch ends in half the time", 2.0f, false, 1.0f, 0.3f, false},
        {"a looping clip goes on", 1.0f, true, 1.0f, 3.0f, true},
        {"audio ignores the time scale", 1.0f, false, 0.0f, 0.6f, false},
    };
    for (const Case& c : cases) {
        Time::set_timeScale(c.timeScale);
        source->set_clip(click);
        source->set_pitch(c.pitch);
        source->set_loop(c.loop);
        source->Play();
        EXPECT_TRUE(source->isPlaying()) << c.name;
        StepSeconds(c.stepSeconds, 0.05f);
        EXPECT_EQ(source->isPlaying(), c.playingAfter) << c.name;
        // The looping row is still playing here and would otherwise run on into the next one.
        source->Stop();
    }
    // The last row left the scale at 0.
    Time::set_timeScale(1.0f);
}

TEST_F(AudioTest, PauseDelayAndOneShotsShiftTheEnd) {
    source->set_clip(click);
    source->Play();
    StepSeconds(0.25f, 0.05f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Two seconds is four times the clip's length, so the position would not still be 0.25 if the
    // pause let time through.
    StepSeconds(2.0f, 0.1f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    // 0.25 s played before the pause plus 0.3 s now makes 0.55 s, just past the end.
    StepSeconds(0.3f, 0.05f);
    EXPECT_FALSE(source->isPlaying());

    source->PlayDelayed(1.0f);
    EXPECT_TRUE(source->isPlaying()); // waiting counts as playing
    // The first 1.0 s is used up by the delay, which leaves 0.2 s of the clip played.
    StepSeconds(1.2f, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    StepSeconds(0.4f, 0.1f);
    EXPECT_FALSE(source->isPlaying());

    // The main clip has already ended, so only the one-shot keeps isPlaying true; theme must last
    // longer than 1.5 s and no longer than 2.1 s.
    source->PlayOneShot(theme, 0.5f);
    StepSeconds(1.5f, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(source->isPlaying());

    // Clips that ran out by themselves add no Stop entry.
    const std::vector<AudioSourceCall> expected{{"Play", "click", 0},
                                                {"Pause", "click", 0},
                                                {"UnPause", "click", 0},
                                                {"PlayDelayed", "click", 1.0f},
                                                {"PlayOneShot", "theme", 0.5f}};
    EXPECT_EQ(source->calls(), expected);
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    auto* ui = GameObject::Create("UI")->AddComponent<AudioSource>();
    ui->set_ignoreListenerPause(true);
    for (AudioSource* s : {source, ui}) {
        s->set_clip(click);
        s->Play();
    }
    AudioListener::set_pause(true);
    StepSeconds(1.0f, 0.1f);
    // A source held by the listener still reports that it is playing, unlike one stopped by its
    // own Pause.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(ui->isPlaying());
    AudioListener::set_pause(false);
    // The held source has its whole 0.5 s left, so 0.6 s is enough to finish it.
    StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(source->isPlaying());

    AudioListener::set_volume(3.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysOnEnable) {
    source->set_clip(theme);
    source->Play();
    source->set_enabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->set_enabled(true); // playOnAwake is on by default
    EXPECT_TRUE(source->isPlaying());
    source->set_playOnAwake(false);
    // Deactivating the object stops the source too, and with playOnAwake off nothing starts it
    // again.
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->set_volume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioTest, MixerGroupsAreFoundByName) {
    AudioMixer* mixer = Resources::Load<AudioMixer>("Audio/MainMixer");
    ASSERT_NE(mixer, nullptr);
    // The second match is named by its path, Master/SFX/UI, so a group below SFX is found as well.
    const std::vector<AudioMixerGroup*> sfx = mixer->FindMatchingGroups("SFX");
    ASSERT_EQ(sfx.size(), 2u);
    EXPECT_EQ(sfx[0]->name(), "SFX");
    EXPECT_EQ(sfx[1]->path(), "Master/SFX/UI");
    EXPECT_EQ(sfx[0]->audioMixer(), mixer);
    EXPECT_EQ(mixer->outputAudioMixerGroup()->name(), "Master");
    EXPECT_EQ(mixer->FindMatchingGroups("Voice").size(), 0u);

    source->set_outputAudioMixerGroup(sfx[1]);
    EXPECT_EQ(source->outputAudioMixerGroup(), sfx[1]);

    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("SFXVolume", value));
    EXPECT_EQ(value, -10.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_FALSE(mixer->SetFloat("NotExposed", 1.0f));
    // Clearing drops the -80 set above, and the parameter reads 0 again.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);

    EXPECT_EQ(Resources::Load<AudioMixer>("Audio/BrokenMixer"), nullptr);
    ExpectLogContains("\"groups\" list");
}

} // namespace
} // namespace engine
