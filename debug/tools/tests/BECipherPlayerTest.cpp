// The backend-mode gesture: touches on the screen's zones, the sequence in order, the timeout
// between matching touches, and a wrong touch that restarts or shortens the match.
#include "debug/tools/BECipherPlayer.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <vector>

namespace {

using debugtools::MirraVCSAnchor;

// Sends touch positions to the player on a 1000 x 2000 screen and checks which zone each belongs
// to and whether a run of touches fires the match action. At supplies a pixel for each zone, and
// the expected order is read from DetectSequence, so the cases hold whatever zones it lists. Time
// passes between touches through StepSeconds. The resolution must be set before the first touch,
// because the pixels make sense for that size alone.
class BECipherPlayerTest : public hftest::EngineFixture {
protected:
    // Screen pixels of each zone's middle on a 1000 x 2000 screen.
    static engine::Vector2 At(MirraVCSAnchor anchor) {
        // Y grows upward from the bottom edge, so the upper zones have the large values.
        switch (anchor) {
        case MirraVCSAnchor::UpperLeft: return {50, 1950};
        case MirraVCSAnchor::UpperRight: return {950, 1950};
        case MirraVCSAnchor::LowerRight: return {950, 50};
        case MirraVCSAnchor::LowerLeft: return {50, 50};
        case MirraVCSAnchor::MiddleCenter: return {500, 1000};
        default: return {300, 700}; // between the zones
        }
    }
};

TEST_F(BECipherPlayerTest, TouchesMapToTheirZones) {
    engine::Screen::SetResolution(1000, 2000, true);
    auto* player = engine::GameObject::Create("BE")->AddComponent<debugtools::BECipherPlayer>();
    struct Case {
        float x, y;
        MirraVCSAnchor anchor;
    };
    // The points lie away from the zone middles to test their extent: 70 and 60 pixels off the
    // centre still counts as the centre, while 160 above it does not.
    const Case cases[] = {
        {140, 1720, MirraVCSAnchor::UpperLeft},
        {850, 300, MirraVCSAnchor::LowerRight},
        {570, 1060, MirraVCSAnchor::MiddleCenter},
        {500, 1160, MirraVCSAnchor::None}, // only the centre band: a lone bit is not an anchor
        {300, 700, MirraVCSAnchor::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const auto got = player->GetTouchPoint(c.x, c.y);
        // A touch outside the zones may give a value other than None, so the check is that the
        // result is not part of the sequence.
        if (c.anchor == MirraVCSAnchor::None) {
            EXPECT_NE(got, MirraVCSAnchor::MiddleCenter);
            EXPECT_TRUE(std::find(debugtools::BECipherPlayer::DetectSequence().begin(),
                                  debugtools::BECipherPlayer::DetectSequence().end(),
                                  got) == debugtools::BECipherPlayer::DetectSequence().end());
        } else {
            EXPECT_EQ(got, c.anchor);
        }
    }
}

TEST_F(BECipherPlayerTest, OnlyTheWholeSequenceInTimeOpensThePopup) {
    engine::Screen::SetResolution(1000, 2000, true);
    const auto& seq = debugtools::BECipherPlayer::DetectSequence();
    struct Touch {
        MirraVCSAnchor anchor;
        // Seconds to let pass before this touch.
        float pauseBefore;
    };
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        bool matches;
    };
    // The timeout lies between 1.5 and 2.2 seconds and is measured from touch to touch: the first
    // row takes 4.5 seconds in all and still matches. After a pause that is too long, the sequence
    // has to start again from its first touch. A repeated first touch counts as a new start, so
    // the three that follow complete it.
    const Case cases[] = {
        {"in order with short pauses", {{seq[0], 0}, {seq[1], 1.5f}, {seq[2], 1.5f}, {seq[3], 1.5f}}, true},
        {"a pause over the timeout", {{seq[0], 0}, {seq[1], 1.0f}, {seq[2], 2.2f}, {seq[3], 0.1f}}, false},
        {"the pause, then the whole sequence", {{seq[0], 0}, {seq[1], 2.2f}, {seq[0], 0.1f}, {seq[1], 0.1f},
                                                {seq[2], 0.1f}, {seq[3], 0.1f}}, true},
        {"a touch between the zones", {{seq[0], 0}, {seq[1], 0.1f}, {MirraVCSAnchor::None, 0.1f},
                                       {seq[2], 0.1f}, {seq[3], 0.1f}}, false},
        {"a repeated first touch", {{seq[0], 0}, {seq[0], 0.1f}, {seq[1], 0.1f}, {seq[2], 0.1f},
                                    {seq[3], 0.1f}}, true},
        {"out of order", {{seq[1], 0}, {seq[0], 0.1f}, {seq[2], 0.1f}, {seq[3], 0.1f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each row, so a half-finished match is not carried into the next one.
        auto* player = engine::GameObject::Create("BE")->AddComponent<debugtools::BECipherPlayer>();
        int opened = 0;
        player->OnMatchAction = [&opened] { ++opened; };
        // Lets the player start before it receives touches.
        StepFrames(1);
        for (const Touch& t : c.touches) {
            // A pause of zero steps no time at all.
            if (t.pauseBefore > 0) {
                StepSeconds(t.pauseBefore);
            }
            const engine::Vector2 p = At(t.anchor);
            player->TouchPosition(p.x, p.y);
        }
        EXPECT_EQ(opened > 0, c.matches);
        // The destroyed player is gone after the next frame, before another row creates its own.
        engine::Object::Destroy(player->gameObject());
        StepFrames(1);
    }
}

} // namespace
