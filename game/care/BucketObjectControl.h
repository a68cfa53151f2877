#pragma once
// BucketObjectControl: the 3D feed bucket of the feeding flows. The heap grows as the grain
// dispensers pour, the feed takes the texture of the grain mixture and turns while the player stirs
// (GameSignals::RotateStainSignal), and BucketAniPlay plays the feeding animation once per bucket,
// raising GameSignals::FeedSignal. The feed textures and the feed shader (parameters "_diffiuse" and
// "_angle") are art assets set by the scene. A scene view owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

#include <memory>

namespace engine {
class Collider;
class GameObject;
class Texture;
class Transform;
} // namespace engine

namespace game {

class GameGlobalData;

// What the BucketObjectControl holds once it runs; a clone of its template starts without it.
struct BucketObjectControlRun {
    // Gives curActivityType.
    // Found in the game context when the view registers (none without one).
    std::shared_ptr<GameGlobalData> GlobalData;
    // The feeding animation has started.
    bool isTrigger = false;
    // The accumulated turn.
    float originAngles = 0.0f;
};

struct BucketObjectControlHeld {
    inject::ListenerId m_RotateListener = 0;
};

class BucketObjectControl : public fw::GameView,
                            public base::FreshOnCopyFields<BucketObjectControlRun>,
                            private base::FreshOnCopyFields<BucketObjectControlHeld> {
    HF_COMPONENT(BucketObjectControl, "game::BucketObjectControl")
    HF_INJECTABLE(BucketObjectControl, fw::GameView);

public:
    static constexpr const char* kTextureParam = "_diffiuse";
    static constexpr const char* kAngleParam = "_angle";
    // Seconds of one pour's rise of the heap.
    static constexpr float kGainSeconds = 0.3f;
    // The stirred layer rises while its local height is at most this.
    static constexpr float kStirTopY = 0.114f;
    // Seconds of each half of the feeding animation before the bucket hides.
    static constexpr float kFeedAnimHalfSeconds = 2.5f;
    static constexpr int kAppleCount = 20;
    static constexpr float kAppleInterval = 0.15f;
    static constexpr float kAppleSettleSeconds = 5.0f;

    BucketObjectControl() = default;
    BucketObjectControl(const BucketObjectControl& other);

    // The feed of one grain alone and of the named mixtures.
    engine::Ref<engine::Texture> texture01;
    engine::Ref<engine::Texture> texture02;
    engine::Ref<engine::Texture> texture03;
    engine::Ref<engine::Texture> texture0102;
    engine::Ref<engine::Texture> texture0103;
    engine::Ref<engine::Texture> texture0203;
    engine::Ref<engine::Texture> texture010203;
    // The feed heap.
    engine::Ref<engine::GameObject> piectObj;
    float originGainPosY = -0.35f;
    float targetGainPosY = 0.051f;
    float originScale = 0.8f;
    float targetScale = 1.0f;
    // Growth a second of the heap in the continuous variant.
    float addSpeed = 0.1f;
    // The feed surface (skinned mesh) whose material shows the feed.
    engine::Ref<engine::GameObject> rotateObj;
    // The stirred layer (mesh) and two more feed surfaces (skinned mesh, mesh).
    engine::Ref<engine::Transform> otherObj;
    engine::Ref<engine::Transform> other02Obj;
    engine::Ref<engine::Transform> other03Obj;
    float moveYSpeed = 0.8f;
    // Degrees a second of stirring.
    float ratateSpeed = 100.0f;
    engine::Ref<engine::GameObject> appleObj;
    engine::Ref<engine::GameObject> appleParent;
    engine::Ref<engine::Collider> topCollider;

    // The feeding animation, once per bucket: FeedSignal, then the bucket hides after 5 s.
    void BucketAniPlay();
    // The dispenser of grain `type` (0, 1, 2) has poured: the heap rises by one share.
    void PlayGainAnimation(int type);
    // An empty bucket again (a new attempt of the grain game): the heap back at its empty height and
    // scale, its running rise stopped, the stirred layer hidden and the turn undone.
    void ResetHeap();
    // Shows the finished mixture on the feed surfaces.
    void SetPieceTexture();
    // One stirring move.
    void RotatePiece();
    // Continuous growth of the heap, one frame's worth.
    void AddGainAnimation();
    // Fills the bucket with apples.
    engine::Routine SetAppleActive();
    void GenetateApple() {}
    void OnTriggerEnter(engine::Collider*) override {}

    // The feed texture of the current grain mixture; null when no grain is used.
    engine::Texture* MixtureTexture() const;
    // How many grains the current mixture uses.
    int UsedGrainCount() const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine HideAfterFeeding(engine::Ref<engine::GameObject> parent);
};

} // namespace game
