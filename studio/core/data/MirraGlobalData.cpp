/*
 * Tracks the current and previous scene per instance, while the entered scene and gameplay flag
 * live in one world-wide struct that every instance reads and writes.
 */
#include "studio/core/data/MirraGlobalData.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

namespace {
struct SharedGlobals {
    MirraSceneID enterSceneID = MirraSceneID::None;
    bool gamePlayIsStarted = false;
};
SharedGlobals& Shared() {
    return detail::World<SharedGlobals>();
}
} // namespace

// Leaves the scene to return to and the shared values untouched.
void MirraGlobalData::Init() {
    curSceneID = MirraSceneID::None;
    frontSceneID = MirraSceneID::None;
}

void MirraGlobalData::set_CurSceneID(MirraSceneID id) {
    // Must come before the overwrite, or the old scene is lost. Setting the same id twice makes
    // both fields equal.
    frontSceneID = curSceneID;
    curSceneID = id;
}

void MirraGlobalData::SetSceneIDs(MirraSceneID current, MirraSceneID front) {
    curSceneID = current;
    frontSceneID = front;
}

MirraSceneID MirraGlobalData::EnterSceneID() {
    return Shared().enterSceneID;
}

void MirraGlobalData::set_EnterSceneID(MirraSceneID id) {
    Shared().enterSceneID = id;
}

bool MirraGlobalData::m_GamePlayIsStarted() {
    return Shared().gamePlayIsStarted;
}

void MirraGlobalData::set_GamePlayIsStarted(bool started) {
    Shared().gamePlayIsStarted = started;
}

bool MirraGlobalData::CanShowInterstitialBetweenScene(MirraSceneID previous, MirraSceneID /*next*/) {
    return previous != MirraSceneID::CoverPage;
}

bool MirraGlobalData::IAPButtonShowMainStore(int /*storeId*/) {
    return false;
}

} // namespace studio
