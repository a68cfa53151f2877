#include "online/contest/game/FCNakamaKey.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct NakamaKeyWorld {
    std::string userId;
};
} // namespace

const std::string& FCNakamaKey::UserID() {
    return studio::detail::World<NakamaKeyWorld>().userId;
}

void FCNakamaKey::set_UserID(std::string id) {
    studio::detail::World<NakamaKeyWorld>().userId = std::move(id);
}

} // namespace online
