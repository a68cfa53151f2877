#pragma once
// MiniGameVSView: the versus letters of the duel's match popup: shown with their animation and
// sound, shrunk away at once when the popup leaves; the animation's end raises VSShowEndEvent (the
// scene then shows the split-screen line). Headless, the animation's end event comes kShowSeconds
// after the show. Part of the match popup's template; owned by the engine.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace game {

// What a MiniGameVSView holds once it runs; a clone of its template starts without it.
struct MiniGameVSViewRun {
    base::Event<> VSShowEndEvent;
    bool shown = false;
    float letterScale = 1;
};

class MiniGameVSView : public engine::MonoBehaviour, public base::FreshOnCopyFields<MiniGameVSViewRun> {
    HF_COMPONENT(MiniGameVSView, "game::MiniGameVSView")
public:
    static constexpr float kShowSeconds = 0.5f;

    MiniGameVSView() = default;
    MiniGameVSView(const MiniGameVSView&) = default;

    // The animator (this object's when not set) and the two letters.
    engine::Ref<engine::Animator> VSAni;
    engine::Ref<engine::Image> VImg, SImg;

    void InitVS();
    void ShowVS();
    void HideVS();
    // The animation's end.
    void ShowEnd();

private:
    engine::Routine PlayVS();
    engine::GameObject* AnimatorObject();
};

} // namespace game
