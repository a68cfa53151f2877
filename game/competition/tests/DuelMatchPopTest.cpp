// The duel's match popup as the player sees it: the player's badge slides in and the search
// indicator stays hidden until it is in, then searches for 2 or 3 whole seconds and gives way to the
// opponent, whose portrait and name grow in; the names, medals and leagues stand in the popup's
// texts; the arena's sounds play on the popup's two sound objects (the ambiance looping).

#include "game/competition/MiniGamePKPopup.h"
#include "game/competition/MiniGameSceneManager.h"
#include "game/competition/MiniGameTournament.h"
#include "game/competition/SeachPKPlayer.h"
#include "game/competition/tests/DuelSupport.h"
#include "game/core/GameAudioData.h"
#include "game/ui/RoleData.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/audio/MirraAudio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Runs the popup inside a real duel scene and reads positions, scales and sound sources as frames
// pass. It adds sounds to the duel stage, plus helpers that open the popup and wait for the
// opponent.
class DuelMatchPopTest : public dueltest::DuelWorldTest {
protected:
    void SetUp() override {
        DuelWorldTest::SetUp();
        // The game's audio table and the arena's two sounds as clips, so that playing them puts a
        // source on their objects.
        audio_ = studio::MirraAudioBaseData::Create<game::GameAudioData>();
        // The sound manager resolver gives null on purpose; the audio table is the one held by
        // this fixture. The second resolver captures the fixture, so it must not outlive it.
        studio::MirraAudio::SetServiceResolvers([] { return std::shared_ptr<fw::SoundManager>(); },
                                                [this] { return audio_; });
        const std::filesystem::path root = tempRoot() / "MatchResources";
        std::filesystem::create_directories(root / "Sounds");
        // A clip is described here by a small json file with its length, frequency and channels,
        // so no real sound data is needed.
        for (const char* clip : {"1.ambiance_loop", "2.ambiance_claps_and_crowd"}) {
            std::ofstream(root / "Sounds" / (std::string(clip) + ".json"))
                << R"({"length": 4, "frequency": 44100, "channels": 2})";
        }
        engine::Resources::set_root(root.string());
    }
    void TearDown() override {
        // The resolvers go first, because one of them reaches into this fixture and would
        // otherwise be left pointing at a destroyed object.
        studio::MirraAudio::SetServiceResolvers({}, {});
        audio_.reset();
        DuelWorldTest::TearDown();
    }

    // Starts the duel and waits up to 2 seconds for the popup. ASSERT cannot be used in a function
    // that returns a value, so a failure comes back as null and the callers check for it.
    game::MiniGamePKPopup* OpenMatch() {
        StartDuel();
        EXPECT_TRUE(StepUntil(
            [&] { return engine::Object::FindObjectOfType<game::MiniGamePKPopup>() != nullptr; }, 2));
        // The popup starts (its sequence with it) on the next frame.
        StepFrames(1);
        return engine::Object::FindObjectOfType<game::MiniGamePKPopup>();
    }
    // Steps one frame at a time, so the caller goes on at most a frame after the opponent appears;
    // this matters for the timings that follow. Steps nothing if the opponent is already shown,
    // and gives false once the limit has passed.
    bool StepUntilShown(game::MiniGamePKPopup* popup, float limitSeconds) {
        for (float passed = 0; !popup->opponentShown; passed += 1.0f / 60) {
            if (passed > limitSeconds) {
                return false;
            }
            StepFrames(1);
        }
        return true;
    }
    // The position relative to the parent, which is what the sliding changes.
    static float X(const engine::Ref<engine::Transform>& t) { return t->localPosition().x; }
    static float Scale(const engine::Component* c) { return c->transform()->localScale().x; }

    std::shared_ptr<game::GameAudioData> audio_;
};

TEST_F(DuelMatchPopTest, TheSearchIndicatorSearchesUntilTheOpponentIsFound) {
    game::MiniGamePKPopup* popup = OpenMatch();
    ASSERT_NE(popup, nullptr);
    // The popup closes and is destroyed during the test, after which the plain pointer may no
    // longer be used. The reference turns false at that point and can still be asked.
    engine::Ref<game::MiniGamePKPopup> alive(popup);
    ASSERT_TRUE(popup->seachPlayer);
    game::SeachPKPlayer* search = popup->seachPlayer.get();
    StepFrames(2);
    // The length of the search is rolled, so the test accepts both values and later waits for the
    // one it got.
    ASSERT_TRUE(popup->searchSeconds == 2 || popup->searchSeconds == 3);
    EXPECT_FALSE(search->searching()) << "hidden while the player's badge comes in";
    // A source appears on the object when a clip is played there, so a null here means that the
    // sound never started.
    auto* loop = popup->BgAudio1->GetComponent<engine::AudioSource>();
    auto* claps = popup->BgAudio2->GetComponent<engine::AudioSource>();
    ASSERT_NE(loop, nullptr) << "the ambiance plays on the first sound object";
    ASSERT_NE(claps, nullptr) << "the claps play on the second sound object";
    EXPECT_TRUE(loop->loop()) << "the ambiance loops";
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(claps->loop()) << "the claps play once";

    // By now the badge is in and the search has begun, but even the shorter search of 2 seconds is
    // not over.
    StepSeconds(1.6f);
    EXPECT_TRUE(search->searching());
    EXPECT_TRUE(search->gameObject()->activeSelf());
    EXPECT_FALSE(popup->opponentShown);

    // Stepping the rolled time on top of the 1.6 seconds passes the end of the search, whether it
    // took 2 or 3.
    StepSeconds(static_cast<float>(popup->searchSeconds));
    EXPECT_FALSE(search->gameObject()->activeSelf()) << "the indicator gives way to the opponent";
    EXPECT_TRUE(popup->opponentShown);
    EXPECT_TRUE(popup->m_opponentHead->gameObject()->activeSelf());
    StepSeconds(2.5f);
    EXPECT_FALSE(alive) << "the popup closed itself";
}

TEST_F(DuelMatchPopTest, BadgesAndPanelsSlideInOverTimeAndTheOpponentGrowsFromNothing) {
    game::MiniGamePKPopup* popup = OpenMatch();
    ASSERT_NE(popup, nullptr);
    engine::Ref<game::MiniGamePKPopup> alive(popup);
    // The sequence started with the popup, a frame or two ago: the badge is on its way.
    StepSeconds(0.2f);
    EXPECT_GT(X(popup->m_playerHead), -1000.0f);
    EXPECT_LT(X(popup->m_playerHead), -250.0f) << "the badge slides, it does not jump";
    EXPECT_FLOAT_EQ(X(popup->m_playerInfo), 500.0f) << "the info panel waits for 1 s";
    // About 0.7 seconds in: the badge has arrived, and the indicator stands at the mirrored place,
    // 250.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(X(popup->m_playerHead), -250.0f);
    EXPECT_FLOAT_EQ(popup->seachPlayer->transform()->localPosition().x, 250.0f);
    // About 1.15 seconds in, shortly after the panel's wait of 1 second, so it has left 500
    // without having reached 190.
    StepSeconds(0.45f);
    EXPECT_GT(X(popup->m_playerInfo), 190.0f) << "the info panel is sliding in";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(X(popup->m_playerInfo), 190.0f);

    engine::RawImage* portrait = popup->OpponentHeadImg.get();
    engine::Text* name = popup->m_opponentName.get();
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(name, nullptr);
    // The opponent's portrait and name stay at scale zero until the search ends, so nothing gives
    // the opponent away early.
    EXPECT_FLOAT_EQ(Scale(portrait), 0.0f);
    EXPECT_FLOAT_EQ(Scale(name), 0.0f);
    // The time of the reveal depends on the rolled search, so the steps after this are counted
    // from the reveal and not from the start.
    ASSERT_TRUE(StepUntilShown(popup, 4.0f));
    // Short enough to catch the growth and the slide under way; half a second later both must be
    // complete.
    StepSeconds(0.15f);
    EXPECT_GT(Scale(portrait), 0.0f) << "the portrait grows in";
    EXPECT_GT(Scale(name), 0.0f);
    EXPECT_LT(X(popup->m_opponentInfo), 110.0f);
    EXPECT_GT(X(popup->m_opponentInfo), -200.0f) << "the opponent's panel slides in";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Scale(portrait), 1.0f);
    EXPECT_FLOAT_EQ(Scale(name), 1.0f);
    EXPECT_FLOAT_EQ(X(popup->m_opponentInfo), 110.0f);
    // 1 s to the versus letters, 1 s more to the panels leaving and the close.
    StepSeconds(1.2f);
    // An ASSERT, because the next line reads through the popup.
    ASSERT_TRUE(alive);
    EXPECT_FLOAT_EQ(X(popup->m_playerInfo), 190.0f);
    StepSeconds(0.6f);
    EXPECT_FALSE(alive) << "the popup closes as the panels leave";
}

TEST_F(DuelMatchPopTest, TheNamesMedalsAndLeaguesStandInThePopupsTexts) {
    game::RoleData girl;
    girl.name = "Ellie";
    // Set before the popup opens, so that the name is there when its texts are filled.
    Record().set_girl0(girl);
    game::MiniGamePKPopup* popup = OpenMatch();
    ASSERT_NE(popup, nullptr);
    const game::MiniGameSceneManager& duel = *scene_;
    // Pairs a text on the popup with what the duel or the tournament record says at this moment,
    // so rolled values need no fixed expectation.
    struct {
        const char* what;
        engine::Text* text;
        std::string shown;
    } cases[] = {
        {"player's name", popup->m_playerName.get(), "Ellie"},
        {"player's medals", popup->m_playerMedals.get(),
         std::to_string(game::MiniGameTournament::Current().curMedalCount())},
        {"player's league", popup->m_playerLeague.get(), "#" + std::to_string(duel.m_PlayRank)},
        {"opponent's name", popup->m_opponentName.get(), duel.m_OpponentData.Name},
        {"opponent's medals", popup->m_opponentMedals.get(), std::to_string(duel.m_OpponentData.TrophiesNum)},
        {"opponent's league", popup->m_opponentLeague.get(), "#" + std::to_string(duel.m_OpponentRank)},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.text, nullptr) << c.what;
        EXPECT_EQ(c.text->text(), c.shown) << c.what;
        // The right words alone are not enough: the text must also belong to this popup, or the
        // player would not see it there.
        EXPECT_TRUE(c.text->transform()->IsChildOf(popup->transform())) << c.what << " stands on the popup";
    }
    // Without this an empty rolled name would match an empty text, and the check above would pass
    // with nothing shown.
    EXPECT_FALSE(duel.m_OpponentData.Name.empty());
}

} // namespace
