#pragma once
// AnimationViewScene: the scene manager of the animation viewer (scene AnimationView). It plays any
// entry of its animation list on the horse and the girl, side by side or mounted (a group entry,
// with the bridle ends in the girl's hands), through copies of their override controllers whose
// two slot pairs alternate so that every change cross-fades from the previous pair; a slider sets
// the blend time. Both figures wear the global data's basic clothes, rebound onto their own bones.
// A drag turns the camera (pitch clamped to -45..45 degrees) and a pinch moves it along its view
// between -12 and -1.7 in local depth; the camera eases to its target each frame. Owned by the
// engine; it lives with its scene. Outside a development build with the debug settings on it sets
// nothing up and its controls stay off.

#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationClip;
class Animator;
class AnimatorOverrideController;
class Camera;
class Dropdown;
class PointerEventData;
class Slider;
class Text;
class Transform;
} // namespace engine
namespace gestures {
struct PinchGesture;
}
namespace studio {
class PinchGestureSignal;
}
namespace game {
class ComFollowTool;
class ComUiDragOperationControl;
struct ClothesData;
} // namespace game

namespace debugtools {

struct AnimClipData {
    std::string name;
    bool groupAnim = false;
    // Either may be missing.
    engine::Ref<engine::AnimationClip> horseClip;
    engine::Ref<engine::AnimationClip> girlClip;
};

// What an AnimationViewScene holds once it runs; a clone of its template starts without it.
struct AnimationViewSceneRun {
    std::map<std::string, AnimClipData> animDic;
    int curIndex = 1;
    float cameX = 0.0f;
    engine::Vector3 camPos;
};

struct AnimationViewSceneHeld {
    base::EventToken _dragToken = 0;
    std::uint64_t _pinchToken = 0;
    bool _subscribed = false;
    std::vector<engine::Ref<engine::AnimatorOverrideController>> _copies;
};

class AnimationViewScene : public game::GameGenericSceneBase,
                           public base::FreshOnCopyFields<AnimationViewSceneRun>,
                           private base::FreshOnCopyFields<AnimationViewSceneHeld> {
    HF_COMPONENT(AnimationViewScene, "debugtools::AnimationViewScene")

public:
    static constexpr float kMinCameraZ = -12.0f;
    static constexpr float kMaxCameraZ = -1.7f;

    AnimationViewScene() = default;
    AnimationViewScene(const AnimationViewScene& other);
    ~AnimationViewScene() override;

    engine::Ref<engine::Animator> horseAnim;
    engine::Ref<engine::Animator> girlAniml;
    engine::Ref<engine::AnimatorOverrideController> horseAnimOverCtrler;
    engine::Ref<engine::AnimatorOverrideController> girlAnimOverCtrler;
    std::vector<AnimClipData> animDataList;
    engine::Ref<engine::Dropdown> animDropDown;
    engine::Ref<engine::Slider> blendSlider;
    engine::Ref<engine::Text> blendTimeText;
    engine::Ref<game::ComFollowTool> leftBridle;
    engine::Ref<game::ComFollowTool> rightBridle;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftRec;
    engine::Ref<engine::Transform> rightRec;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<game::ComUiDragOperationControl> uiDragOpeCtrl;
    engine::Ref<engine::Transform> camXTrans;
    engine::Ref<engine::Transform> camYTrans;
    float dragScreenThreshold = 10.0f;
    // Found in the game context when not given.
    std::shared_ptr<studio::PinchGestureSignal> pinchSignal;

    void InitRole();
    // Puts the item's skinned meshes on the bones under boneRoot; a missing model does nothing.
    void AddDress(const std::shared_ptr<const game::ClothesData>& cloth, engine::Transform* boneRoot);
    void OnAnimChanged(int index);
    float getBlendTime() const;
    void OnBlendTimeChanged(float value);
    void ProcessDragUi(int dragType, engine::PointerEventData& data);
    void ProcessPinch(const gestures::PinchGesture& pinch);

    void Start() override;
    void Update() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    engine::AnimatorOverrideController* CopyController(engine::Animator* animator);
};

} // namespace debugtools
