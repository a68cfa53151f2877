#pragma once
// ParamentersHash: the animator parameters the avatars' controllers share, as the hashes the
// animators take. Class-wide and read-only; computed on first use.

namespace game {

struct ParamentersHash {
    static int moveSpeed();
    static int jumpBlend();
    static int shouldStagger();
    static int Jumping();
    static int DoJump();
    static int land();
    static int jumpSpeed();
    static int hitState();
    static int DoPant();
    static int poseBlend();
    static int Blend();
    static int MoveX();
    static int Jump();
    static int Down();
};

} // namespace game
