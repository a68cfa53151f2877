/*
 * Turns animator parameter names into integer hashes, each computed on the first call of its
 * accessor and kept in a function-local static. Later calls return the stored number without
 * hashing again, and nothing depends on the order in which source files initialise their globals.
 */
#include "game/world/ParamentersHash.h"

#include "runtime/engine/anim/Animator.h"

namespace game {

namespace {
int Hash(const char* name) {
    return engine::Animator::StringToHash(name);
}
} // namespace

int ParamentersHash::moveSpeed() {
    // The string, not the method's name, decides the hash, so it has to match the controller's
    // parameter exactly.
    static const int h = Hash("moveSpeed");
    return h;
}
int ParamentersHash::jumpBlend() {
    static const int h = Hash("jumpBlend");
    return h;
}
int ParamentersHash::shouldStagger() {
    static const int h = Hash("shouldStagger");
    return h;
}
int ParamentersHash::Jumping() {
    static const int h = Hash("Jumping");
    return h;
}
int ParamentersHash::DoJump() {
    static const int h = Hash("DoJump");
    return h;
}
int ParamentersHash::land() {
    static const int h = Hash("land");
    return h;
}
int ParamentersHash::jumpSpeed() {
    static const int h = Hash("jumpSpeed");
    return h;
}
int ParamentersHash::hitState() {
    static const int h = Hash("hitState");
    return h;
}
int ParamentersHash::DoPant() {
    static const int h = Hash("DoPant");
    return h;
}
int ParamentersHash::poseBlend() {
    static const int h = Hash("poseBlend");
    return h;
}
int ParamentersHash::Blend() {
    static const int h = Hash("Blend");
    return h;
}
int ParamentersHash::MoveX() {
    static const int h = Hash("MoveX");
    return h;
}
// Hashes its own string, apart from those of Jumping() and DoJump(), so the three are not
// interchangeable.
int ParamentersHash::Jump() {
    static const int h = Hash("Jump");
    return h;
}
int ParamentersHash::Down() {
    static const int h = Hash("Down");
    return h;
}

} // namespace game
