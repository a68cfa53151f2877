#include "online/contest/game/FCPlayerDataControl.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct UploadState {
    int uploads = 0;
};
} // namespace

void FCPlayerDataControl::UploadProfileRoleData() {
    ++studio::detail::World<UploadState>().uploads;
}

int FCPlayerDataControl::UploadCount() {
    return studio::detail::World<UploadState>().uploads;
}

} // namespace online
