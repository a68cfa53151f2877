#pragma once
// DrawGesturesTip: where the trick prompt's shapes are shown, in front of the shape camera: up to two
// shape models (DrawTipModelControl), each under its own root placed at a reference-screen position
// (a screen 768 high). A scene component owned by the engine; the trick game and the prompt use it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

#include <string>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

class DrawTipModelControl;

// What a DrawGesturesTip holds once it runs; a clone of its template starts without it.
struct DrawGesturesTipRun {
    engine::Ref<DrawTipModelControl> m_TipModel_01;
    engine::Ref<DrawTipModelControl> m_TipModel_02;
};

class DrawGesturesTip : public engine::MonoBehaviour, public base::FreshOnCopyFields<DrawGesturesTipRun> {
    HF_COMPONENT(DrawGesturesTip, "game::DrawGesturesTip")

public:
    static constexpr float kReferenceHeight = 768.0f;
    static constexpr float kRootDepth = 0.5f;

    DrawGesturesTip() = default;
    DrawGesturesTip(const DrawGesturesTip&) = default;

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Transform> m_TipRoot_01;
    engine::Ref<engine::Transform> m_TipRoot_02;
    bool m_IntroMode = false;
    engine::Vector2 pos01{200.0f, 160.0f};
    engine::Vector2 pos02{200.0f, 380.0f};

    void Start() override;

    // The world width and height the camera sees at the screen depth of a point z in front of it.
    static engine::Vector2 GetSceneSize(const engine::Camera& camera, float z);
    void InitPos();
    void InitIntroMode();
    // Slot 1 or 2: that slot's shape becomes the model at path; other slots do nothing.
    void SetIcon(const std::string& path, const std::string& key, int slot);
    void SetIconState(float fraction);
    void CompleteModel(const std::string& key);
    void PlayMiss();
    void DestoryTipMode();
    bool ShowAnimationFinished() const;

private:
    engine::Vector2 SceneSize() const;
};

} // namespace game
