#include "game/dress/FashionContestModule.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct FashionContestWorld {
    bool abTestEnable = false;
    FashionContestStanding standing;
};
} // namespace

bool FashionContestModule::ABTestEnable() {
    return studio::detail::World<FashionContestWorld>().abTestEnable;
}

void FashionContestModule::set_ABTestEnable(bool enabled) {
    studio::detail::World<FashionContestWorld>().abTestEnable = enabled;
}

FashionContestStanding& FashionContestModule::Standing() {
    return studio::detail::World<FashionContestWorld>().standing;
}

} // namespace game

HF_REGISTER_COMPONENT(game::FashionContestModule)
