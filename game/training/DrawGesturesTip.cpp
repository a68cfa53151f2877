/*
 * Places the tip roots in front of a camera and keeps up to two shape models, one per slot. Start
 * sets the root positions from the size of the view at kRootDepth, by intro mode or by the
 * reference positions. SetIcon then fills a slot, SetIconState drives both models, and finishing a
 * key, a miss or a clear destroys them.
 */
#include "game/training/DrawGesturesTip.h"

#include "game/training/DrawTipModelControl.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

#include <cmath>

HF_REGISTER_COMPONENT(game::DrawGesturesTip)

namespace game {

namespace {

void DestroyTipModel(engine::Ref<DrawTipModelControl>& model) {
    if (DrawTipModelControl* control = model.get()) {
        engine::Object::Destroy(control->gameObject());
    }
}

float ScreenAspect() {
    const float height = static_cast<float>(engine::Screen::height());
    return height > 0.0f ? static_cast<float>(engine::Screen::width()) / height : 1.0f;
}

} // namespace

void DrawGesturesTip::Start() {
    if (m_IntroMode) {
        InitIntroMode();
    } else {
        InitPos();
    }
}

// Finds the visible area z ahead of the camera: the point there gives the depth, and two opposite
// screen corners at that depth give the width. Height follows from the screen ratio, so a width of
// 4 on a 1000 by 2000 screen gives 8. The width is the x difference alone, which assumes that the
// camera's right lies along world x.
engine::Vector2 DrawGesturesTip::GetSceneSize(const engine::Camera& camera, float z) {
    const engine::Transform* view = camera.transform();
    const engine::Vector3 ahead = view->position() + view->forward() * z;
    const float depth = camera.WorldToScreenPoint(ahead).z;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Vector3 a = camera.ScreenToWorldPoint(engine::Vector3(0.0f, 0.0f, depth));
    const engine::Vector3 b = camera.ScreenToWorldPoint(engine::Vector3(width, height, depth));
    const float w = std::fabs(b.x - a.x);
    return {w, width > 0.0f ? w * height / width : 0.0f};
}

engine::Vector2 DrawGesturesTip::SceneSize() const {
    const engine::Camera* camera = m_Camera.get();
    return camera ? GetSceneSize(*camera, kRootDepth) : engine::Vector2(0.0f, 0.0f);
}

void DrawGesturesTip::InitPos() {
    const engine::Vector2 size = SceneSize();
    const float a = ScreenAspect() * kReferenceHeight;
    // Maps reference units, a wide and kReferenceHeight high, to the view. pos.x of 0, a / 2 and a
    // gives half the width, 0 and minus half; pos.y of 0 gives minus half the height.
    const auto place = [&](engine::Transform* root, engine::Vector2 pos) {
        if (root) {
            root->set_localPosition(engine::Vector3(size.x * (a / 2.0f - pos.x) / a,
                                                    size.y * (kReferenceHeight / 2.0f - pos.y) / -kReferenceHeight,
                                                    kRootDepth));
        }
    };
    place(m_TipRoot_01.get(), pos01);
    place(m_TipRoot_02.get(), pos02);
}

void DrawGesturesTip::InitIntroMode() {
    const engine::Vector2 size = SceneSize();
    const float a = ScreenAspect() * kReferenceHeight;
    if (engine::Transform* root = m_TipRoot_01.get()) {
        root->set_localPosition(engine::Vector3(size.x * 314.0f / a, 0.0f, kRootDepth));
    }
}

void DrawGesturesTip::SetIcon(const std::string& path, const std::string& key, int slot) {
    if (slot != 1 && slot != 2) {
        return;
    }
    // The old model goes before its slot is reused, or it would stay in the scene with no ref to
    // it here.
    engine::Ref<DrawTipModelControl>& model = slot == 1 ? m_TipModel_01 : m_TipModel_02;
    DestroyTipModel(model);
    engine::Transform* root = slot == 1 ? m_TipRoot_01.get() : m_TipRoot_02.get();
    model = engine::Ref<DrawTipModelControl>(DrawTipModelControl::Create(path, key, root ? root : transform()));
}

void DrawGesturesTip::SetIconState(float fraction) {
    for (engine::Ref<DrawTipModelControl>* model : {&m_TipModel_01, &m_TipModel_02}) {
        if (DrawTipModelControl* control = model->get()) {
            control->SetIconState(fraction);
        }
    }
}

void DrawGesturesTip::CompleteModel(const std::string& key) {
    for (engine::Ref<DrawTipModelControl>* model : {&m_TipModel_01, &m_TipModel_02}) {
        // Both slots may hold the same key; then both models go.
        if (DrawTipModelControl* control = model->get(); control && control->m_ModelName == key) {
            DestroyTipModel(*model);
        }
    }
}

void DrawGesturesTip::PlayMiss() {
    DestroyTipModel(m_TipModel_01);
    DestroyTipModel(m_TipModel_02);
}

void DrawGesturesTip::DestoryTipMode() {
    DestroyTipModel(m_TipModel_01);
    DestroyTipModel(m_TipModel_02);
}

// Looks at slot 1 alone; an empty slot counts as not finished.
bool DrawGesturesTip::ShowAnimationFinished() const {
    const DrawTipModelControl* control = m_TipModel_01.get();
    return control && control->Finished();
}

} // namespace game
