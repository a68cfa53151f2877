/*
 * Turns a drag over the horse into a true or false scrubbing signal and drives the tray, dust,
 * loop sound and horse poses along with it. OnMCDragStart checks the water before it opens the
 * drag, OnMCDragMove places the brush and judges the scrubbing by a ray, and Update lets dust and
 * sound run out a little later. Two flags shut out new drags and moves: m_BackRunning while the
 * brush travels back, and isFinish from CleanEnd until the next OnEnable.
 */
#include "game/care/ShowerItemControl.h"

#include "game/care/CleanSceneManager.h"
#include "game/care/ShowerPlayerControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/BuildingType.h"
#include "game/map/SeedPlantTip.h"
#include "game/store/popup/CommonBuyGoodsPopup.h"
#include "game/ui/CommonPopTip.h"
#include "game/ui/CommonPopView.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/ui/MCAction.h"
#include "studio/ui/MirraRay.h"

HF_REGISTER_COMPONENT(game::ShowerItemControl)

namespace game {

void ShowerItemControl::Start() {
    studio::MirraUIDragButton::Start();
    // A manager that is already set wins. Otherwise the object named "SceneManager" and its
    // parents are tried before the costlier search of the whole scene. Both may fail, so users of
    // sceneManager test it for null.
    if (!sceneManager) {
        CleanSceneManager* found = nullptr;
        if (engine::GameObject* holder = engine::GameObject::Find("SceneManager")) {
            found = holder->GetComponentInParent<CleanSceneManager>(true);
        }
        if (found == nullptr) {
            found = engine::Object::FindObjectOfType<CleanSceneManager>(true);
        }
        sceneManager = engine::Ref<CleanSceneManager>(found);
    }
}

void ShowerItemControl::OnEnable() {
    studio::MirraUIDragButton::OnEnable();
    isFinish = false;
}

void ShowerItemControl::InitCost(int pCost) {
    cost = pCost;
    UpdateUI();
}

void ShowerItemControl::UpdateUI() {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    // A wash that costs nothing needs no water in stock.
    waterEnough = cost <= 0 || (goods != nullptr && goods->HasEnoughCount(kWaterName, cost));
    if (engine::Text* label = waterCost.get()) {
        // The placeholders are out of order on purpose: {1} is the colour and {0} the number, so a
        // cost of 5 with enough water gives "<color=#62356C>5</color>".
        label->set_text(base::Format("<color=#{1}>{0}</color>", cost, waterEnough ? kEnoughColor : kShortColor));
    }
}

bool ShowerItemControl::CheckHaveEnoughGoods() {
    // The inventory may have changed since the last frame (a purchase, a pump collected).
    UpdateUI();
    if (waterEnough) {
        return true;
    }
    // An empty tip means there is nothing to say about the pump, so the shortage is met with an
    // offer for the wash's whole cost, not just the part that is lacking.
    const std::string tip = CommonPopTip::CheckBuild(BuildingType::WaterPump);
    if (!tip.empty()) {
        CommonPopView::Create(tip);
    } else {
        base::OrderedMap<std::string, int> need;
        need[kWaterName] = cost;
        CommonBuyGoodsPopup::Create(need);
    }
    return false;
}

engine::Vector3 ShowerItemControl::ScreenToBrushWorld(engine::Vector3 screen) const {
    // An overlay canvas places by pixels; any other draws through a camera, the UI camera first.
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    // A nested canvas is drawn by its root, so the root's render mode and camera are the ones that
    // count.
    if (canvas != nullptr) {
        canvas = canvas->rootCanvas();
    }
    if (canvas != nullptr && canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay) {
        return screen;
    }
    engine::Camera* cam = studio::MirraMainController::UICamera();
    if (cam == nullptr && canvas != nullptr) {
        cam = canvas->worldCamera();
    }
    // With no camera at all the screen point is handed back unchanged, so the brush still gets a
    // position.
    return cam != nullptr ? cam->ScreenToWorldPoint(screen) : screen;
}

// The reverse of ScreenToBrushWorld. Both must choose canvas and camera in the same way, or a
// point taken through one and back through the other would shift.
engine::Vector3 ShowerItemControl::BrushScreenPoint() const {
    const engine::Vector3 world = transform()->position();
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    if (canvas != nullptr) {
        canvas = canvas->rootCanvas();
    }
    if (canvas != nullptr && canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay) {
        return {world.x, world.y, 0.0f};
    }
    engine::Camera* cam = studio::MirraMainController::UICamera();
    if (cam == nullptr && canvas != nullptr) {
        cam = canvas->worldCamera();
    }
    return cam != nullptr ? cam->WorldToScreenPoint(world) : engine::Vector3{world.x, world.y, 0.0f};
}

void ShowerItemControl::OnMCDragStart(engine::PointerEventData& eventData) {
    // The water check comes before the base class sees the drag: after a refusal the base start
    // never runs, and the tray and the horse's pose stay as they are.
    if (!CheckHaveEnoughGoods()) {
        return;
    }
    if (CleanSceneManager* manager = sceneManager.get()) {
        manager->StopFtue1();
    }
    if (isFinish || m_BackRunning) {
        return;
    }
    studio::MirraUIDragButton::OnMCDragStart(eventData);
    MoveTray(kTrayDragY);
    PlayHorse("horse_brush_start");
}

void ShowerItemControl::OnMCDragMove(engine::PointerEventData& eventData) {
    if (!InDrag() || isFinish || m_BackRunning) {
        return;
    }
    const engine::Vector2 p = eventData.position();
    const engine::Vector3 screen{p.x, p.y, 0.0f};
    // The brush follows the pointer before the ray is cast, so it keeps moving even when the
    // pointer is nowhere near the horse.
    DragTrans()->set_position(ScreenToBrushWorld(screen));
    engine::RaycastHit hit;
    // The brush is placed through the UI camera, but the horse is looked for through the main
    // camera, from the same pointer pixel.
    engine::Camera* main = engine::Camera::main();
    if (main == nullptr ||
        !studio::MirraRay::RaycastByScreenPos(main, screen, hit, kRayDistance,
                                              engine::Physics::AllLayers) ||
        hit.collider == nullptr) {
        return;
    }
    // The horse is recognised by the name of the collider's object alone, so that object must keep
    // the name in kHorseColliderName.
    if (hit.collider->gameObject()->name() != kHorseColliderName) {
        OnCleanEvent.Invoke(false);
        StartCountdowns();
        return;
    }
    const engine::Vector3 pos = DragTrans()->position();
    // The distance is taken from the previous move event that hit the horse, not summed up: two
    // steps of 0.06 stay below 0.1 each and do not count, while a single step of 0.12 does.
    if (engine::Vector3::Distance(pos, lastPos) > kScrubDistance) {
        OnCleanEvent.Invoke(true);
        SetDust(true);
        // Scrubbing again calls off both pending stops, so a short pause does not cut the dust or
        // the sound.
        ParticleStopCountDown = false;
        audioIsCountDown = false;
        if (!isPlaying) {
            studio::MirraAudio::PlaySound(kLoopSound, true);
            isPlaying = true;
        }
        if (!haveShowEffect) {
            // The time runs down only in move events that scrub. From 1.0 at 0.02 seconds a frame,
            // the water effect comes after about 50 such events, however long the rests between
            // them.
            intervalTime -= engine::Time::deltaTime();
            if (intervalTime <= 0.0f) {
                ShowWaterEffect();
            }
        }
    } else {
        OnCleanEvent.Invoke(false);
        StartCountdowns();
    }
    // Updated on resting events too, which is what makes the next comparison span one event only.
    lastPos = pos;
}

void ShowerItemControl::OnMCDragEnd(engine::PointerEventData& eventData) {
    studio::MirraUIDragButton::OnMCDragEnd(eventData);
    MoveTray(woodBgPosY);
    // After CleanEnd the tray still goes to its rest height, but the end pose, the false signal
    // and the tutorial restart are skipped, since the wash is already over.
    if (isFinish) {
        return;
    }
    PlayHorse("horse_brush_end");
    OnCleanEvent.Invoke(false);
    if (CleanSceneManager* manager = sceneManager.get()) {
        manager->StopFtue2();
        // An unfinished drag puts the player back at the first hint: the second is stopped and its
        // played flag cleared before the first starts again.
        manager->Ftue2AlreadyPlay = false;
        manager->StartFtue1();
    }
}

// Sends the brush home only if a drag is open and no return is running, so a second call cannot
// start a second coroutine. The event is not read, which lets CleanEnd pass an empty one.
void ShowerItemControl::StopDrag(engine::PointerEventData&) {
    if (!InDrag() || m_BackRunning) {
        return;
    }
    SetDust(false);
    StopLoopSound();
    StartCoroutine(IMoveBackDrag(), "IMoveBackDrag");
}

engine::Routine ShowerItemControl::IMoveBackDrag() {
    m_BackRunning = true;
    // Touch is held from here until the brush has arrived; every way out of this routine added
    // later has to release the hold and clear m_BackRunning, or drags stay refused.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    engine::Transform* t = DragTrans();
    // Kept as a Ref because the brush may be destroyed during the wait; the pointer taken before
    // it must not be used afterwards.
    const engine::Ref<engine::Transform> moving(t);
    // The time grows with the distance, so the speed stays even: 1500 units at 3000 a second take
    // 0.5 seconds.
    const float duration = engine::Vector3::Distance(t->position(), m_StartPos) / kMoveBackSpeed;
    engine::Debug::Log(base::Format("time:{0}", duration));
    studio::MCAction::MoveLocal(t->gameObject(), m_StartLocalPos, duration, tween::Ease::Linear);
    co_yield engine::WaitForSeconds{duration};
    if (engine::Transform* arrived = moving.get()) {
        // Sets the exact start position, whatever small remainder the tween leaves when the wait
        // ends.
        arrived->set_localPosition(m_StartLocalPos);
    }
    hold.Release();
    m_BackRunning = false;
    OnMoveBackFinish();
}

void ShowerItemControl::ShowWaterEffect() {
    haveShowEffect = true;
    if (engine::GameObject* plane = waterPlane.get()) {
        plane->SetActive(false);
    }
    engine::Transform* anchor = transform();
    // Climbs at most three parents and stops early at the top: with only two ancestors the anchor
    // is the root.
    for (int i = 0; i < 3 && anchor->parent() != nullptr; ++i) {
        anchor = anchor->parent();
    }
    SeedPlantTip::Create(kWaterName, anchor, engine::Vector3::zero());
}

// Sets isFinish first so that later drag events are ignored. Dust and sound are stopped here as
// well as in StopDrag, because StopDrag returns early when no drag is open or the brush is already
// on its way back.
void ShowerItemControl::CleanEnd() {
    isFinish = true;
    MoveTray(woodBgPosY);
    SetDust(false);
    StopLoopSound();
    PlayHorse("horse_brush_end");
    engine::PointerEventData none;
    StopDrag(none);
}

void ShowerItemControl::Update() {
    const float dt = engine::Time::deltaTime();
    if (ParticleStopCountDown) {
        timer += dt;
        // The dust goes only when the time is up and it is still showing; the sound below follows
        // the same pattern with its own timer and a longer limit, so the two fade independently.
        if (timer > kDustStopSeconds && dustPlaying()) {
            SetDust(false);
            timer = 0.0f;
            ParticleStopCountDown = false;
        }
    }
    if (audioIsCountDown) {
        audioTimer += dt;
        if (audioTimer > kSoundStopSeconds && isPlaying) {
            StopLoopSound();
            audioTimer = 0.0f;
            audioIsCountDown = false;
        }
    }
    // Refreshed each frame so that the label and the answer of haveEnoughGoods follow changes in
    // stock.
    UpdateUI();
}

void ShowerItemControl::StartCountdowns() {
    ParticleStopCountDown = true;
    audioIsCountDown = true;
}

bool ShowerItemControl::dustPlaying() const {
    engine::GameObject* dust = DustObj.get();
    if (dust == nullptr) {
        return false;
    }
    // Without a particle system on the object itself, being active is all that counts as playing.
    if (auto* particles = dust->GetComponent<engine::ParticleSystem>()) {
        return dust->activeSelf() && particles->isPlaying();
    }
    return dust->activeSelf();
}

void ShowerItemControl::SetDust(bool on) {
    engine::GameObject* dust = DustObj.get();
    if (dust == nullptr) {
        return;
    }
    if (on) {
        dust->SetActive(true);
        // Called for each scrubbing move event, so a system that already plays is left alone and
        // not started anew.
        if (auto* particles = dust->GetComponent<engine::ParticleSystem>(); particles && !particles->isPlaying()) {
            particles->Play();
        }
    } else {
        if (auto* particles = dust->GetComponent<engine::ParticleSystem>()) {
            particles->Stop();
        }
        dust->SetActive(false);
    }
}

void ShowerItemControl::StopLoopSound() {
    // isPlaying pairs each start of the loop with one stop, which makes repeated calls harmless.
    if (isPlaying) {
        studio::MirraAudio::StopSound(kLoopSound);
        isPlaying = false;
    }
}

void ShowerItemControl::MoveTray(float y) {
    if (engine::GameObject* tray = woodBg.get()) {
        studio::MCAction::MoveLocalY(tray, y, kTraySeconds, tween::Ease::OutQuad);
    }
}

void ShowerItemControl::PlayHorse(const char* state) {
    GameRoleControl* horse = nullptr;
    // The holder's horse comes first and the scene manager's roleControl is the fallback; with
    // neither, the pose is skipped.
    if (ShowerPlayerControl* holder = horsePlayerControl.get()) {
        horse = holder->horse0Control.get();
    }
    if (horse == nullptr) {
        if (CleanSceneManager* manager = sceneManager.get()) {
            horse = manager->roleControl.get();
        }
    }
    if (horse != nullptr) {
        horse->PlayAnimState(state);
    }
}

} // namespace game
