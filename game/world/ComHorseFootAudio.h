#pragma once
// ComHorseFootAudio: the hoof-sound point on one of a horse's hoof bones. The horse's clips call
// Liftoff, Land and Move as the hoof leaves the ground, touches it and slides; each raises its
// event with the hoof object (the riding code follows the hooves through them) and, while both the
// class-wide sound switch `enableSFX` and this hoof's `enableAudio` are on, plays the hoof's audio
// source. Owned by the engine, as a component of the horse template's hoof bones.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

// What a ComHorseFootAudio holds once it runs; a clone of its template starts without it.
struct ComHorseFootAudioRun {
    base::Event<engine::GameObject*> OnLiftoff;
    base::Event<engine::GameObject*> OnLand;
    base::Event<engine::GameObject*> OnMove;
};

class ComHorseFootAudio : public engine::MonoBehaviour, public base::FreshOnCopyFields<ComHorseFootAudioRun> {
    HF_COMPONENT(ComHorseFootAudio, "game::ComHorseFootAudio")
public:
    ComHorseFootAudio() = default;
    // A copy starts without listeners.
    ComHorseFootAudio(const ComHorseFootAudio&) = default;

    // Hoof sounds of every horse; on unless a scene turns them off. Kept per engine world.
    static bool enableSFX();
    static void set_enableSFX(bool enable);

    bool enableAudio = true;

    void Liftoff();
    void Land();
    void Move();

private:
    void PlaySound();
};

} // namespace game
