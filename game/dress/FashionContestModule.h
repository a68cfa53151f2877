#pragma once
// FashionContestModule: the fashion contest's sub-module of the game's start module. The engine owns
// the component; it lives until the start module removes it. Whether the contest is switched on and
// the player's own contest standing are kept per engine world, so screens read them without the
// module object.

#include "studio/core/modules/MirraModuleBase.h"

#include <cstdint>

namespace game {

// The player's own contest score and likes, as last read from the contest server.
struct FashionContestStanding {
    std::int64_t result_point = 0;
    int total_contests = 0;
    int total_likes = 0;
    // Likes per contest entered, in whole numbers; 0 with no contest.
    int GetAwesome() const { return total_contests > 0 ? total_likes / total_contests : 0; }
};

class FashionContestModule : public studio::MirraModuleBase {
    HF_COMPONENT(FashionContestModule, "game::FashionContestModule")
    HF_INJECTABLE(FashionContestModule, studio::MirraModuleBase);

public:
    FashionContestModule() = default;
    FashionContestModule(const FashionContestModule& other) : studio::MirraModuleBase(other) {}

    // The contest is switched on (its A/B test group); off until set.
    static bool ABTestEnable();
    static void set_ABTestEnable(bool enabled);
    static FashionContestStanding& Standing();
};

} // namespace game
