// The duel's match popup: the search indicator stays hidden until the player's badge is in, then
// searches for 2 or 3 whole seconds and gives way to the opponent; the arena's sounds play on the
// popup's two sound objects.

#include "game/competition/MiniGamePKPopup.h"
#include "game/competition/SeachPKPlayer.h"
#include "game/competition/tests/DuelSupport.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace {

class DuelMatchPopTest : public dueltest::DuelWorldTest {};

TEST_F(DuelMatchPopTest, TheSearchIndicatorSearchesUntilTheOpponentIsFound) {
    StartDuel();
    ASSERT_TRUE(StepUntil([&] { return engine::Object::FindObjectOfType<game::MiniGamePKPopup>() != nullptr; }, 2));
    auto* popup = engine::Object::FindObjectOfType<game::MiniGamePKPopup>();
    engine::Ref<game::MiniGamePKPopup> alive(popup);
    ASSERT_TRUE(popup->seachPlayer);
    game::SeachPKPlayer* search = popup->seachPlayer.get();
    StepFrames(2);
    ASSERT_TRUE(popup->searchSeconds == 2 || popup->searchSeconds == 3);
    EXPECT_FALSE(search->searching()) << "hidden while the player's badge comes in";
    for (engine::GameObject* source : {popup->BgAudio1.get(), popup->BgAudio2.get()}) {
        ASSERT_NE(source, nullptr);
    }
    if (auto* loop = popup->BgAudio1->GetComponent<engine::AudioSource>()) {
        EXPECT_TRUE(loop->loop()) << "the ambiance loops";
    }
    if (auto* claps = popup->BgAudio2->GetComponent<engine::AudioSource>()) {
        EXPECT_FALSE(claps->loop()) << "the claps play once";
    }

    StepSeconds(1.6f);
    EXPECT_TRUE(search->searching());
    EXPECT_TRUE(search->gameObject()->activeSelf());
    EXPECT_FALSE(popup->opponentShown);

    StepSeconds(static_cast<float>(popup->searchSeconds));
    EXPECT_FALSE(search->gameObject()->activeSelf()) << "the indicator gives way to the opponent";
    EXPECT_TRUE(popup->opponentShown);
    EXPECT_TRUE(popup->m_opponentHead->gameObject()->activeSelf());
    StepSeconds(2.5f);
    EXPECT_FALSE(alive) << "the popup closed itself";
}

} // namespace
