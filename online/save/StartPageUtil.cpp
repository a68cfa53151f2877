#include "online/save/StartPageUtil.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct StartPageState {
    bool skip = false;
};
} // namespace

bool StartPageUtil::SkipStartPage() {
    return studio::detail::World<StartPageState>().skip;
}

void StartPageUtil::set_SkipStartPage(bool skip) {
    studio::detail::World<StartPageState>().skip = skip;
}

engine::Routine StartPageUtil::WaitForStartDataSync() {
    co_return;
}

} // namespace online
