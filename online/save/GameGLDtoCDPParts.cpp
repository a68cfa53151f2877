/*
 * Holds one registered pointer in a function-local static, so it already exists, as null, when
 * Register runs during static initialisation.
 */
#include "online/save/GameGLDtoCDPParts.h"

namespace online {

namespace {
GameGLDtoCDPParts*& RegisteredParts() {
    static GameGLDtoCDPParts* parts = nullptr;
    return parts;
}
} // namespace

GameGLDtoCDPParts* GameGLDtoCDPParts::Get() {
    return RegisteredParts();
}

void GameGLDtoCDPParts::Register(GameGLDtoCDPParts* parts) {
    RegisteredParts() = parts;
}

} // namespace online
