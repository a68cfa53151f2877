/*
 * Plays horse and girl animation clips picked from a dropdown, with an adjustable blend time and a
 * camera moved by drag and pinch. Start copies both animator controllers, fills the controls from
 * animDataList and dresses the figures; each choice then goes through OnAnimChanged, which puts
 * the clips into the copies and cross-fades to them. Pinches move the target camPos, and Update
 * eases the camera towards it. The signal listeners and the controller copies belong to this
 * component and are given up in Unsubscribe and OnDestroy.
 */
#include "debug/tools/AnimationViewScene.h"

#include "game/core/ClothesData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/ui/ComFollowTool.h"
#include "game/ui/ComUiDragOperationControl.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Mesh.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/gestures/PinchRecognizer.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraFingerGestureSignals.h"

#include <algorithm>

HF_REGISTER_COMPONENT(debugtools::AnimationViewScene)

namespace debugtools {

namespace {

void AnimationViewSceneShow(engine::Animator* animator, bool shown) {
    if (animator != nullptr) {
        animator->gameObject()->SetActive(shown);
    }
}

void AnimationViewScenePlace(engine::Animator* animator, engine::Vector3 localPosition) {
    if (animator != nullptr) {
        animator->transform()->set_localPosition(localPosition);
    }
}

void AnimationViewSceneFollow(game::ComFollowTool* end, engine::Transform* target, engine::Vector3 offset) {
    if (end != nullptr) {
        end->followTrans = target;
        end->offset = offset;
    }
}

} // namespace

AnimationViewScene::AnimationViewScene(const AnimationViewScene&) = default;

AnimationViewScene::~AnimationViewScene() = default;

// Gives the animator an override controller of its own, so that swapping clips does not alter the
// controller it came with. Returns null, and leaves the animator alone, when there is no animator,
// engine or base controller.
engine::AnimatorOverrideController* AnimationViewScene::CopyController(engine::Animator* animator) {
    engine::Engine* engine = engine::Engine::Current();
    if (animator == nullptr || engine == nullptr) {
        return nullptr;
    }
    // If the animator already uses an override controller, the copy is built on the controller
    // beneath it and takes over its overrides; otherwise the current controller itself is the
    // base.
    auto* source = dynamic_cast<engine::AnimatorOverrideController*>(animator->runtimeAnimatorController());
    engine::RuntimeAnimatorController* base =
        source != nullptr ? source->runtimeAnimatorController() : animator->runtimeAnimatorController();
    if (base == nullptr) {
        return nullptr;
    }
    auto* copy = engine->registry().Create<engine::AnimatorOverrideController>(base);
    if (source != nullptr) {
        copy->ApplyOverrides(source->GetOverrides());
    }
    animator->set_runtimeAnimatorController(copy);
    // Remembered so that OnDestroy can free it from the registry.
    _copies.emplace_back(copy);
    return copy;
}

void AnimationViewScene::Start() {
    game::GameGenericSceneBase::Start();
    // Stopping here skips the subscriptions, the controller copies, the dropdown and the clothes
    // alike.
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        engine::Debug::LogError(
            "AnimationViewScene->Start: the viewer needs a development build with the debug "
            "settings on; its controls stay off");
        return;
    }
    if (!mainCam) {
        mainCam = engine::Camera::main();
    }
    // The target starts at the camera's present position, so Update does not move the camera
    // before the first pinch.
    if (mainCam) {
        camPos = mainCam->transform()->localPosition();
    }
    if (!pinchSignal) {
        pinchSignal = studio::MirraRoot::TryGetInstance<studio::PinchGestureSignal>();
    }
    // Guards against subscribing twice, which would overwrite the tokens needed to remove the
    // first listeners.
    if (!_subscribed) {
        if (uiDragOpeCtrl) {
            _dragToken = uiDragOpeCtrl->dragEvent.Subscribe(
                [this](int type, engine::PointerEventData& data) { ProcessDragUi(type, data); });
        }
        if (pinchSignal) {
            _pinchToken = pinchSignal->AddListener(
                [this](const gestures::PinchGesture& pinch) { ProcessPinch(pinch); });
        }
        _subscribed = true;
    }

    // Must precede InitRole, whose closing OnAnimChanged call writes clips into these copies.
    horseAnimOverCtrler = CopyController(horseAnim.get());
    girlAnimOverCtrler = CopyController(girlAniml.get());

    std::vector<std::string> names;
    for (const AnimClipData& data : animDataList) {
        // Clips are looked up by name, so of two entries with the same name the later one is
        // played for both options.
        animDic[data.name] = data;
        names.push_back(data.name);
    }
    if (animDropDown) {
        animDropDown->ClearOptions();
        animDropDown->AddOptions(names);
        // Set before the listener is added, so this does not start an animation; InitRole starts
        // the first one once the figures are dressed.
        animDropDown->set_value(0);
        animDropDown->onValueChanged().AddListener([this](int index) { OnAnimChanged(index); });
    }
    if (blendSlider) {
        blendSlider->onValueChanged().AddListener([this](float value) { OnBlendTimeChanged(value); });
        blendSlider->set_value(20.0f);
        // Called directly as well, so the label is filled in even if setting the value raised no
        // change event.
        OnBlendTimeChanged(blendSlider->value());
    }
    InitRole();
}

// Dresses each figure in the basic clothes listed for its role, then starts the first animation.
// Without global data or a list for the role the figure stays as it is, and the animation still
// starts.
void AnimationViewScene::InitRole() {
    std::shared_ptr<game::GameGlobalData> global = GlobalData();
    if (global) {
        const std::pair<game::RoleType, engine::Animator*> figures[] = {
            {game::RoleType::Horse_0, horseAnim.get()}, {game::RoleType::Girl_0, girlAniml.get()}};
        for (const auto& [type, animator] : figures) {
            auto it = global->roleBasicCloths.find(type);
            if (animator == nullptr || it == global->roleBasicCloths.end()) {
                continue;
            }
            for (const std::string& id : it->second) {
                AddDress(game::GameAssetsControl::getClothData(id), animator->transform());
            }
        }
    }
    OnAnimChanged(0);
}

// Attaches a clothing model to a figure's skeleton. The model is instantiated only as a source:
// each of its skinned meshes is rebuilt as a new child of boneRoot, tied to the figure's bones of
// the same names, and the instance is then destroyed. Cloth without a model name or a registered
// template is skipped.
void AnimationViewScene::AddDress(const std::shared_ptr<const game::ClothesData>& cloth,
                                  engine::Transform* boneRoot) {
    if (!cloth || boneRoot == nullptr || cloth->model.empty() || !engine::Templates::Has(cloth->model)) {
        return;
    }
    engine::GameObject* prefab = engine::Templates::Load(cloth->model);
    if (prefab == nullptr) {
        return;
    }
    engine::GameObject* model = engine::Object::Instantiate(prefab);
    // Collected before the new parts are created, so the objects added for this cloth are not
    // candidates for the name match.
    std::vector<engine::Transform*> bones =
        boneRoot->gameObject()->GetComponentsInChildren<engine::Transform>(true);
    for (engine::SkinnedMeshRenderer* skin :
         model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        std::vector<engine::Ref<engine::Transform>> matched;
        for (const engine::Ref<engine::Transform>& bone : skin->bones()) {
            engine::Transform* found = nullptr;
            if (bone) {
                auto it = std::find_if(bones.begin(), bones.end(),
                                       [&](engine::Transform* t) { return t->name() == bone->name(); });
                found = it != bones.end() ? *it : nullptr;
            }
            // A bone without a match is kept as a null entry, because the mesh's skin weights
            // refer to bones by index and dropping one would shift those after it.
            matched.emplace_back(found);
        }
        engine::Mesh* mesh = skin->sharedMesh();
        auto* part =
            engine::GameObject::Create(mesh != nullptr ? mesh->name() : skin->gameObject()->name(), boneRoot);
        // The part sits exactly on boneRoot, with no offset, rotation or scaling of its own.
        part->transform()->set_localPosition(engine::Vector3::zero());
        part->transform()->set_localRotation(engine::Quaternion::identity());
        part->transform()->set_localScale(engine::Vector3::one());
        auto* rebound = part->AddComponent<engine::SkinnedMeshRenderer>();
        rebound->set_sharedMesh(mesh);
        rebound->set_bones(std::move(matched));
        rebound->set_updateWhenOffscreen(true);
        std::vector<engine::Material*> materials;
        // The same material list goes to each mesh of the cloth; a path that loads nothing adds no
        // entry.
        for (const std::string& path : cloth->materials) {
            if (auto* material = engine::Resources::Load<engine::Material>(path)) {
                materials.push_back(material);
            }
        }
        rebound->set_sharedMaterials(materials);
    }
    engine::Object::Destroy(model);
}

// Plays the entry now shown in the dropdown. The index is ignored: the name comes from the caption
// text or, if there is no caption, from the selected option, and is looked up in animDic. An
// unknown name leaves the current animation, the slots and the figures' positions untouched.
void AnimationViewScene::OnAnimChanged(int index) {
    (void)index;
    std::string caption;
    if (animDropDown) {
        if (animDropDown->captionText() != nullptr) {
            caption = animDropDown->captionText()->text();
        } else if (animDropDown->value() >= 0 &&
                   animDropDown->value() < static_cast<int>(animDropDown->options().size())) {
            caption = animDropDown->options()[static_cast<std::size_t>(animDropDown->value())].text;
        }
    }
    auto it = animDic.find(caption);
    if (it == animDic.end()) {
        return;
    }
    const AnimClipData& data = it->second;
    // Two pairs of slots take turns. With curIndex 0 the clips go into loop000 and loop001 and the
    // fade goes to loop000; the next choice uses loop010 and loop011. The pair that is still
    // fading out thus keeps its clips while the new ones come in.
    const char* first = curIndex != 0 ? "loop010" : "loop000";
    const char* second = curIndex != 0 ? "loop011" : "loop001";
    if (horseAnimOverCtrler) {
        horseAnimOverCtrler->Set(first, data.horseClip.get());
        horseAnimOverCtrler->Set(second, data.horseClip.get());
    }
    if (girlAnimOverCtrler) {
        girlAnimOverCtrler->Set(first, data.girlClip.get());
        girlAnimOverCtrler->Set(second, data.girlClip.get());
    }
    // Flipped once for both figures, so they stay on the same pair; first still names the pair
    // just filled and is the target of the fade below.
    curIndex = (curIndex + 1) % 2;

    const bool showHorse = static_cast<bool>(data.horseClip);
    const bool showGirl = static_cast<bool>(data.girlClip);
    // A figure without a clip in this entry is hidden. This comes before the fade, because the
    // check there skips animators that are not active.
    AnimationViewSceneShow(horseAnim.get(), showHorse);
    AnimationViewSceneShow(girlAniml.get(), showGirl);
    const float blend = getBlendTime();
    for (engine::Animator* animator : {horseAnim.get(), girlAniml.get()}) {
        if (animator != nullptr && animator->isActiveAndEnabled() && animator->isInitialized()) {
            animator->CrossFadeInFixedTime(first, blend);
        }
    }

    // In a group animation the two figures share one origin, and the bridle ends follow the hands
    // with offsets mirrored in x.
    if (data.groupAnim) {
        AnimationViewSceneFollow(leftBridle.get(), leftHand.get(), {-0.04f, -0.02f, 0.07f});
        AnimationViewSceneFollow(rightBridle.get(), rightHand.get(), {0.04f, -0.02f, 0.07f});
        AnimationViewScenePlace(girlAniml.get(), engine::Vector3::zero());
        AnimationViewScenePlace(horseAnim.get(), engine::Vector3::zero());
        return;
    }
    // Otherwise the bridle ends follow the leftRec and rightRec points, which are put back at
    // fixed places mirrored about x = 0.
    AnimationViewSceneFollow(leftBridle.get(), leftRec.get(), engine::Vector3::zero());
    AnimationViewSceneFollow(rightBridle.get(), rightRec.get(), engine::Vector3::zero());
    if (leftRec) {
        leftRec->set_localPosition({-0.111f, 1.374f, 0.2826f});
    }
    if (rightRec) {
        rightRec->set_localPosition({0.111f, 1.374f, 0.2826f});
    }
    // Two figures that do not act together stand one unit apart, at x = 0.5 and x = -0.5; a single
    // one stands in the middle.
    if (showHorse && showGirl) {
        AnimationViewScenePlace(girlAniml.get(), {0.5f, 0.0f, 0.0f});
        AnimationViewScenePlace(horseAnim.get(), {-0.5f, 0.0f, 0.0f});
    } else {
        AnimationViewScenePlace(girlAniml.get(), engine::Vector3::zero());
        AnimationViewScenePlace(horseAnim.get(), engine::Vector3::zero());
    }
}

// The blend time in seconds. A whole-number slider is read as a fraction of its maximum, so 20 of
// 100 gives 0.2; other sliders give the seconds directly. A missing slider or a zero maximum gives
// 0.
float AnimationViewScene::getBlendTime() const {
    if (!blendSlider) {
        return 0.0f;
    }
    if (blendSlider->wholeNumbers()) {
        return blendSlider->maxValue() != 0.0f ? blendSlider->value() / blendSlider->maxValue() : 0.0f;
    }
    return blendSlider->value();
}

void AnimationViewScene::OnBlendTimeChanged(float value) {
    (void)value;
    if (blendTimeText) {
        blendTimeText->set_text(base::Format("{0}s", getBlendTime()));
    }
}

void AnimationViewScene::ProcessDragUi(int dragType, engine::PointerEventData& data) {
    (void)dragType;
    const float dt = engine::Time::deltaTime();
    // The pitch is kept in cameX and limited there, so the clamp does not depend on the form in
    // which localEulerAngles returns the angle. From 44, a step of 3 ends at 45 rather than 47.
    // The yaw below has no such limit.
    cameX = std::clamp(cameX - data.delta().y * dt * dragScreenThreshold, -45.0f, 45.0f);
    if (camXTrans) {
        engine::Vector3 euler = camXTrans->localEulerAngles();
        euler.x = cameX;
        camXTrans->set_localEulerAngles(euler);
    }
    if (camYTrans) {
        engine::Vector3 euler = camYTrans->localEulerAngles();
        euler.y += data.delta().x * dt * dragScreenThreshold;
        camYTrans->set_localEulerAngles(euler);
    }
}

void AnimationViewScene::ProcessPinch(const gestures::PinchGesture& pinch) {
    if (!mainCam) {
        return;
    }
    engine::Transform* cam = mainCam->transform();
    engine::Vector3 forward = cam->forward();
    // camPos is a local position, so the viewing direction is brought into the parent's space
    // before the two are added; without a parent the world direction already fits.
    if (engine::Transform* parent = cam->parent()) {
        forward = parent->InverseTransformDirection(forward);
    }
    // A Delta of 10 in a frame of 0.02 s moves the target 10 * 0.02 * 5 = 1 unit along the view. A
    // step that would leave the z range is dropped whole, including its x and y parts, instead of
    // being cut off at the limit.
    const engine::Vector3 next = camPos + forward * (pinch.Delta * engine::Time::deltaTime() * 5.0f);
    if (next.z >= kMinCameraZ && next.z <= kMaxCameraZ) {
        camPos = next;
    }
}

void AnimationViewScene::Update() {
    // Also tied to the subscription, so the camera is no longer moved after Unsubscribe.
    if (!mainCam || !_subscribed) {
        return;
    }
    engine::Transform* cam = mainCam->transform();
    // Covers a share of the remaining distance per frame: 0.02 s gives 0.06, or 6 percent. The cap
    // at 1 keeps a frame longer than a third of a second from overshooting the target.
    const float t = std::min(engine::Time::deltaTime() * 3.0f, 1.0f);
    cam->set_localPosition(engine::Vector3::Lerp(cam->localPosition(), camPos, t));
}

// May be called repeatedly: RemoveListeners and OnDestroy both use it, and after the first call
// the flag makes the next one return at once. A token of 0 stands for no subscription.
void AnimationViewScene::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    if (uiDragOpeCtrl && _dragToken != 0) {
        uiDragOpeCtrl->dragEvent.Unsubscribe(_dragToken);
    }
    if (pinchSignal && _pinchToken != 0) {
        pinchSignal->RemoveListener(_pinchToken);
    }
    _dragToken = 0;
    _pinchToken = 0;
    _subscribed = false;
}

void AnimationViewScene::RemoveListeners() {
    Unsubscribe();
    game::GameGenericSceneBase::RemoveListeners();
}

void AnimationViewScene::OnDestroy() {
    // The listeners capture this component, so they are removed before the rest is torn down.
    Unsubscribe();
    if (engine::Engine* engine = engine::Engine::Current()) {
        // The copies were created in the engine's registry and are freed there by handle; without
        // a current engine the list is just cleared.
        for (const auto& copy : _copies) {
            if (copy) {
                engine->registry().Free(copy->handle());
            }
        }
    }
    _copies.clear();
    game::GameGenericSceneBase::OnDestroy();
}

} // namespace debugtools
