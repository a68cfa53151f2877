// The wheel's pins tick: every contact on the object with the tick control plays the tick there.

#include "framework/services/sound/SoundManager.h"
#include "game/store/wheels/SpinWheelAudioControl.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/physics/Collision.h"
#include "runtime/inject/InjectionBinder.h"
#include "studio/core/audio/MirraAudio.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Adds no audio entries of its own, so the tick is tested without any set up here.
class WheelAudioTickData : public studio::MirraAudioBaseData {
public:
    void InitAudioDatas() override {}
};

class WheelAudioTickTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The two signals are bound before the first GetInstance of the manager, so they are there
        // when it is built.
        binder_.Bind<fw::SoundManagerReadySignal>().ToSingleton();
        binder_.Bind<fw::PauseGameMusicSignal>().ToSingleton();
        binder_.Bind<fw::SoundManager>().ToSingleton();
        sound_ = binder_.GetInstance<fw::SoundManager>();
        data_ = studio::MirraAudioBaseData::Create<WheelAudioTickData>();
        // The static audio front end gets its services from these lambdas. They capture this
        // fixture, so they must not outlive it.
        studio::MirraAudio::SetServiceResolvers([this] { return sound_; }, [this] { return data_; });
        studio::MirraAudio::set_IsOn(true);
    }
    void TearDown() override {
        // The resolvers go first, so that nobody can ask them for the services released next.
        studio::MirraAudio::SetServiceResolvers({}, {});
        sound_.reset();
        data_.reset();
        EngineFixture::TearDown();
    }
    inject::InjectionBinder binder_;
    std::shared_ptr<fw::SoundManager> sound_;
    std::shared_ptr<WheelAudioTickData> data_;
};

// Contacts are handed in by direct calls, so no physics step is needed.
TEST_F(WheelAudioTickTest, EveryContactPlaysTheTickOnTheWheel) {
    auto* needle = engine::GameObject::Create("Needle");
    auto* tick = needle->AddComponent<game::SpinWheelAudioControl>();
    EXPECT_EQ(needle->GetComponent<engine::AudioSource>(), nullptr) << "silent before any contact";
    tick->OnCollisionEnter(engine::Collision{});
    // The source was absent before the contact, so the tick control must have caused it to be
    // added to its own object.
    auto* source = needle->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->loop());
    ASSERT_NE(source->clip(), nullptr);
    // Without this stop, the last check could pass on the first tick still playing.
    source->Stop();
    tick->OnCollisionEnter(engine::Collision{});
    EXPECT_TRUE(source->isPlaying()) << "the next pin ticks again";
}

} // namespace
