// The competition's camera clips: one template per clip name, each a legacy animation whose length
// is the shot's duration and a path the driven camera follows (local to the clip's parent, the
// scene's clip root or shake root). The arena shots sweep past the stands; the rider shots circle
// the rider from behind to the front; the shake jitters around its parent.

#include "game/competition/CameraTool.h"
#include "game/world/GameCameraAniControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

#include <string>
#include <vector>

namespace {

using game::CameraClipKey;

// Makes the template object for one shot. The AnimationClip carries only name, length and looping;
// the motion itself is the key list given to GameCameraAniControl, so the last key's time has to
// match the length. Returns null when no engine is current, because the clip is created in that
// engine's registry.
engine::GameObject* BuildCameraClip(const std::string& name, float length, bool loop,
                                    std::vector<CameraClipKey> path) {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr) {
        return nullptr;
    }
    auto* root = engine::GameObject::Create(name);
    auto* clip = engine->registry().Create<engine::AnimationClip>(name, length, loop);
    clip->set_legacy(true);
    if (loop) {
        clip->set_wrapMode(engine::WrapMode::Loop);
    }
    auto* animation = root->AddComponent<engine::Animation>();
    // Creating an instance must not start the shot; playback waits for an explicit request.
    animation->set_playAutomatically(false);
    animation->AddClip(clip);
    animation->set_clip(clip);
    root->AddComponent<game::GameCameraAniControl>()->path = std::move(path);
    return root;
}

// A sweep from one pose to another over the clip's length.
std::vector<CameraClipKey> Sweep(float length, engine::Vector3 fromPos, engine::Vector3 fromRot,
                                 engine::Vector3 toPos, engine::Vector3 toRot) {
    return {{0.0f, fromPos, fromRot}, {length, toPos, toRot}};
}

// Registers variants numbered from 1 to count, so the first format yields names from
// camera@establishing_01 to camera@establishing_05.
void RegisterArenaShots(const char* format, int count, float length, float radius, float height) {
    for (int i = 1; i <= count; ++i) {
        const std::string name = base::Format(format, i);
        // Each variant starts from its own side of the arena.
        const float side = (i % 2 == 0) ? 1.0f : -1.0f;
        // Example with radius 14 and height 7: variant 1 has side -1 and moves from (-14, 7, -14)
        // to (8.4, 5.6, -11.2) while its yaw goes from 30 to 70. Variant 2 starts at x = 14 and
        // turns from 60 to 20.
        const float yaw = 30.0f * static_cast<float>(i);
        // Everything is captured by value, since the builder can run long after the loop's locals
        // are gone. The length feeds both the clip and the sweep's last key, which keeps them
        // equal.
        engine::Templates::Register(name, [name, length, radius, height, side, yaw] {
            return BuildCameraClip(name, length, false,
                                   Sweep(length, {side * radius, height, -radius}, {12.0f, yaw, 0.0f},
                                         {-side * radius * 0.6f, height * 0.8f, -radius * 0.8f},
                                         {10.0f, yaw - side * 40.0f, 0.0f}));
        });
    }
}

// Registers every clip from its constructor. Only the builders are stored at that point; objects
// are made when a builder runs, which is when an engine is needed.
struct CompetitionCameraClipRegistrar {
    CompetitionCameraClipRegistrar() {
        RegisterArenaShots("camera@establishing_{0:D2}", 5, 2.5f, 14.0f, 7.0f);
        RegisterArenaShots("camera@crowd_{0:D2}", 6, 2.0f, 9.0f, 3.0f);
        RegisterArenaShots("camera@establishing_middle_{0:D2}", 5, 2.5f, 20.0f, 9.0f);
        RegisterArenaShots("camera@crowd_middle_{0:D2}", 6, 2.0f, 12.0f, 3.5f);

        // A half circle of radius 5 at a constant height of 2.2: behind the origin, at its side
        // after 1.5 seconds, then in front, with each key's yaw facing the centre.
        engine::Templates::Register(game::CameraTool::AroundAnim, [] {
            return BuildCameraClip(game::CameraTool::AroundAnim, 3.0f, false,
                                   {{0.0f, {0.0f, 2.2f, -5.0f}, {10.0f, 0.0f, 0.0f}},
                                    {1.5f, {5.0f, 2.2f, 0.0f}, {10.0f, -90.0f, 0.0f}},
                                    {3.0f, {0.0f, 2.2f, 5.0f}, {10.0f, 180.0f, 0.0f}}});
        });
        // Stays on the front side throughout, closing in from z = 6 to z = 4 while crossing from x
        // = 2 to x = -1.
        engine::Templates::Register(game::CameraTool::AroundAnim_Start, [] {
            return BuildCameraClip(game::CameraTool::AroundAnim_Start, 4.0f, false,
                                   Sweep(4.0f, {2.0f, 2.0f, 6.0f}, {8.0f, 200.0f, 0.0f}, {-1.0f, 2.4f, 4.0f},
                                         {10.0f, 170.0f, 0.0f}));
        });
        // The three award clips join up: this one ends on the pose where AwardAnim_02 starts, and
        // that one ends where the loop starts. Change a shared pose in both clips, or the picture
        // jumps at the cut.
        engine::Templates::Register(game::CameraTool::AwardAnim_01, [] {
            return BuildCameraClip(game::CameraTool::AwardAnim_01, 2.0f, false,
                                   Sweep(2.0f, {0.0f, 5.0f, 8.0f}, {25.0f, 180.0f, 0.0f}, {0.0f, 3.0f, 5.0f},
                                         {15.0f, 180.0f, 0.0f}));
        });
        engine::Templates::Register(game::CameraTool::AwardAnim_02, [] {
            return BuildCameraClip(game::CameraTool::AwardAnim_02, 2.0f, false,
                                   Sweep(2.0f, {0.0f, 3.0f, 5.0f}, {15.0f, 180.0f, 0.0f}, {1.0f, 1.8f, 3.0f},
                                         {8.0f, 200.0f, 0.0f}));
        });
        // First and last key are the same pose, so the wrap after 6 seconds is not visible; the
        // middle key swings the camera to the opposite side.
        engine::Templates::Register(game::CameraTool::AwardAnim_loop, [] {
            return BuildCameraClip(game::CameraTool::AwardAnim_loop, 6.0f, true,
                                   {{0.0f, {1.0f, 1.8f, 3.0f}, {8.0f, 200.0f, 0.0f}},
                                    {3.0f, {-1.0f, 1.8f, 3.0f}, {8.0f, 160.0f, 0.0f}},
                                    {6.0f, {1.0f, 1.8f, 3.0f}, {8.0f, 200.0f, 0.0f}}});
        });
        // Offsets alternate in sign and fade from 0.08 to 0.03 in x. The zero keys at both ends
        // let the camera leave and regain its parent's pose without a jump.
        engine::Templates::Register(game::CameraTool::ShakeAnim, [] {
            return BuildCameraClip(game::CameraTool::ShakeAnim, 0.5f, false,
                                   {{0.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                                    {0.1f, {0.08f, -0.05f, 0.0f}, {1.0f, 0.0f, 0.5f}},
                                    {0.2f, {-0.07f, 0.06f, 0.0f}, {-1.0f, 0.0f, -0.5f}},
                                    {0.3f, {0.05f, -0.04f, 0.0f}, {0.6f, 0.0f, 0.3f}},
                                    {0.4f, {-0.03f, 0.02f, 0.0f}, {-0.3f, 0.0f, -0.2f}},
                                    {0.5f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}});
        });
    }
};

// Exists only for its constructor's effect; without this object none of the clip names above would
// be registered.
const CompetitionCameraClipRegistrar competitionCameraClipRegistrar;

} // namespace
