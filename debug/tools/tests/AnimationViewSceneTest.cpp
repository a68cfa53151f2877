// The animation viewer: its entries played through alternating slot pairs, who is shown and where
// each stands, the blend time, the camera's drag, pinch bounds and easing, the clothes rebound onto
// the figure's own bones, and nothing set up outside a development build with the debug settings on.
#include "debug/tools/AnimationViewScene.h"
#include "debug/tools/tests/PrototypeTestSupport.h"
#include "game/core/ClothesData.h"
#include "game/ui/ComFollowTool.h"
#include "game/ui/ComUiDragOperationControl.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Mesh.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/gestures/PinchRecognizer.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace prototypetest {

using debugtools::AnimationViewScene;
using debugtools::AnimClipData;

// Builds the animation viewer by hand from bare objects, clips made in memory and a controller
// read from inline JSON, then changes entries, drags, pinches and adds clothes. SetUp makes the
// controller and clips that Viewer wires into the scene, and Viewer returns once the scene has run
// a frame. Picking a dropdown entry puts its clips into the slots of an override controller, which
// Slot reads back, while Local gives a figure's place on the stage. A test that changes the gate
// must do so before calling Viewer.
class AnimationViewSceneTest : public PrototypeDebugFixture {
protected:
    void SetUp() override {
        PrototypeDebugFixture::SetUp();
        controller_ = engine().registry().Create<engine::AnimatorController>();
        // The four loop clips are slots to be overridden, in two pairs: loop000 with loop001, and
        // loop010 with loop011. Each state has the name of its clip, so the name of the playing
        // state tells which slot is in use.
        engine::AnimatorController::ReadJson(nlohmann::json::parse(R"({
            "clips": [{"name": "loop000", "length": 1, "loop": true}, {"name": "loop001", "length": 1, "loop": true},
                      {"name": "loop010", "length": 1, "loop": true}, {"name": "loop011", "length": 1, "loop": true}],
            "layers": [{"defaultState": "idle", "states": [{"name": "idle", "loop": true},
                {"name": "loop000", "clip": "loop000"}, {"name": "loop001", "clip": "loop001"},
                {"name": "loop010", "clip": "loop010"}, {"name": "loop011", "clip": "loop011"}]}]})"),
                                             *controller_);
        // These names are the keys that Viewer looks up. A key missing here would silently give a
        // null clip, which the viewer takes as a figure that is not shown.
        for (const char* name : {"horse@trot", "girl@wave", "girl@ride", "horse@ride"}) {
            clips_[name] = engine().registry().Create<engine::AnimationClip>(name, 1.0f, true);
        }
    }
    void TearDown() override {
        // Freed before the base teardown, while the engine's registry can still be used.
        engine().registry().Free(controller_->handle());
        PrototypeDebugFixture::TearDown();
    }
    // Both figures get the same base controller. The viewer has to put overrides of its own on
    // top, or a clip set for the horse would also reach the girl.
    engine::Animator* Figure(const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* animator = go->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(controller_);
        return animator;
    }
    engine::Transform* Child(const char* name, engine::Transform* parent) {
        return engine::GameObject::Create(name, parent)->transform();
    }
    AnimationViewScene* Viewer() {
        auto* go = engine::GameObject::Create("Viewer");
        // Inactive while it is wired, so the viewer does not wake with its references still unset.
        go->SetActive(false);
        auto* scene = go->AddComponent<AnimationViewScene>();
        engine::Transform* stage = Child("Stage", go->transform());
        scene->horseAnim = Figure("Horse", stage);
        scene->girlAniml = Figure("Girl", stage);
        // Each entry holds a name, the mounted flag, the horse's clip and the girl's clip. A null
        // clip hides that figure, and the position in this list is the dropdown value the tests
        // select.
        scene->animDataList = {{"trot", false, clips_["horse@trot"], nullptr},
                               {"wave", false, nullptr, clips_["girl@wave"]},
                               {"ride", true, clips_["horse@ride"], clips_["girl@ride"]},
                               {"side", false, clips_["horse@trot"], clips_["girl@wave"]}};
        scene->animDropDown = Child("Drop", go->transform())->gameObject()->AddComponent<engine::Dropdown>();
        scene->blendSlider = Child("Blend", go->transform())->gameObject()->AddComponent<engine::Slider>();
        // The slider counts hundredths of a second: a value of 20 is shown as "0.2s".
        scene->blendSlider->set_wholeNumbers(true);
        scene->blendSlider->set_maxValue(100.0f);
        scene->blendTimeText =
            Child("BlendText", go->transform())->gameObject()->AddComponent<engine::Text>();
        scene->leftBridle = Child("LeftBridle", stage)->gameObject()->AddComponent<game::ComFollowTool>();
        scene->rightBridle = Child("RightBridle", stage)->gameObject()->AddComponent<game::ComFollowTool>();
        // The bridle ends can follow two sets of targets: the hands under the girl or the rest
        // points under the horse.
        scene->leftHand = Child("LeftHand", scene->girlAniml->transform());
        scene->rightHand = Child("RightHand", scene->girlAniml->transform());
        scene->leftRec = Child("LeftRec", scene->horseAnim->transform());
        scene->rightRec = Child("RightRec", scene->horseAnim->transform());
        // Yaw and pitch sit on separate nested nodes with the camera innermost, so a sideways drag
        // and an up-and-down drag each turn their own node.
        engine::Transform* yaw = Child("CamY", go->transform());
        engine::Transform* pitch = Child("CamX", yaw);
        scene->camYTrans = yaw;
        scene->camXTrans = pitch;
        auto* cam = Child("Camera", pitch)->gameObject()->AddComponent<engine::Camera>();
        // The starting depth of -5 is what the pinch and easing numbers below count from.
        cam->transform()->set_localPosition({0.0f, 1.0f, -5.0f});
        scene->mainCam = cam;
        scene->uiDragOpeCtrl =
            Child("Drag", go->transform())->gameObject()->AddComponent<game::ComUiDragOperationControl>();
        go->SetActive(true);
        // After this frame the first entry is already playing.
        StepFrames(1);
        return scene;
    }
    // Gives the clip put into a slot, or null while the slot has no override.
    static engine::AnimationClip* Slot(const engine::Ref<engine::AnimatorOverrideController>& c,
                                       const char* slot) {
        return (*c)[slot];
    }
    static engine::Vector3 Local(const engine::Ref<engine::Animator>& a) {
        return a->transform()->localPosition();
    }

    // Held by the engine's registry, not by this pointer, and therefore freed by handle in
    // TearDown.
    engine::AnimatorController* controller_ = nullptr;
    std::map<std::string, engine::AnimationClip*> clips_;
};

TEST_F(AnimationViewSceneTest, TheFirstEntryPlaysAtStartAndEachChangeUsesTheOtherSlotPair) {
    AnimationViewScene* scene = Viewer();
    ASSERT_EQ(scene->animDropDown->options().size(), 4u);
    EXPECT_EQ(scene->animDropDown->options()[2].text, "ride");
    EXPECT_EQ(scene->blendTimeText->text(), "0.2s") << "20 on a whole-number slider up to 100";
    ASSERT_TRUE(scene->horseAnimOverCtrler);
    EXPECT_NE(scene->horseAnimOverCtrler.get(),
              dynamic_cast<engine::AnimatorOverrideController*>(controller_));
    // The first entry goes into the loop010 pair, and its one horse clip fills both slots. The
    // other pair stays empty until the entry is changed.
    EXPECT_EQ(Slot(scene->horseAnimOverCtrler, "loop010"), clips_["horse@trot"]);
    EXPECT_EQ(Slot(scene->horseAnimOverCtrler, "loop011"), clips_["horse@trot"]);
    EXPECT_EQ(Slot(scene->horseAnimOverCtrler, "loop000"), nullptr);
    EXPECT_EQ(scene->curIndex, 0);

    // Setting the value raises the dropdown's change event, which loads entry 3 into the loop000
    // pair.
    scene->animDropDown->set_value(3);
    EXPECT_EQ(Slot(scene->horseAnimOverCtrler, "loop000"), clips_["horse@trot"]);
    EXPECT_EQ(Slot(scene->girlAnimOverCtrler, "loop001"), clips_["girl@wave"]);
    // Half a second is longer than the 0.2 s blend, so the new state has become the current one by
    // then.
    StepSeconds(0.5f);
    EXPECT_TRUE(scene->girlAniml->GetCurrentAnimatorStateInfo(0).IsName("loop000"));
    // The third entry returns to the loop010 pair and replaces its clips. The loop000 pair is
    // still playing, so swapping clips there would cut off the pose being blended from.
    scene->animDropDown->set_value(2);
    EXPECT_EQ(Slot(scene->girlAnimOverCtrler, "loop010"), clips_["girl@ride"]) << "never the same pair twice";
    EXPECT_EQ(scene->curIndex, 0);
}

TEST_F(AnimationViewSceneTest, WhoIsShownDecidesWhereTheFiguresAndTheBridleEndsStand) {
    AnimationViewScene* scene = Viewer();
    struct Case {
        int entry;
        bool horse, girl;
        float horseX, girlX;
        bool inHands;
    };
    // Viewer opens on entry 0, so starting with entry 1 makes every row a real change of value.
    // The side-by-side row comes before the mounted one, which shows that both figures are moved
    // back to zero and do not keep the half-unit offset.
    const Case cases[] = {
        {1, false, true, 0.0f, 0.0f, false}, // no horse clip: the girl alone at local zero
        {0, true, false, 0.0f, 0.0f, false}, // the horse alone
        {3, true, true, -0.5f, 0.5f, false}, // side by side
        {2, true, true, 0.0f, 0.0f, true},   // mounted: the bridle in the girl's hands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        scene->animDropDown->set_value(c.entry);
        EXPECT_EQ(scene->horseAnim->gameObject()->activeSelf(), c.horse);
        EXPECT_EQ(scene->girlAniml->gameObject()->activeSelf(), c.girl);
        EXPECT_FLOAT_EQ(Local(scene->horseAnim).x, c.horseX);
        EXPECT_FLOAT_EQ(Local(scene->girlAniml).x, c.girlX);
        // The follow target is compared by identity: the hand when mounted, otherwise the rest
        // point on the horse, even when the horse is hidden.
        EXPECT_EQ(scene->leftBridle->followTrans.get(),
                  c.inHands ? scene->leftHand.get() : scene->leftRec.get());
        EXPECT_FLOAT_EQ(scene->rightBridle->offset.x, c.inHands ? 0.04f : 0.0f);
        // The rest points matter while the bridle follows them, so their positions are checked in
        // those rows alone.
        if (!c.inHands) {
            EXPECT_FLOAT_EQ(scene->leftRec->localPosition().x, -0.111f);
            EXPECT_FLOAT_EQ(scene->rightRec->localPosition().y, 1.374f);
        }
    }
}

TEST_F(AnimationViewSceneTest, TheCameraTurnsWithinItsPitchLimitsAndPinchesOnlyWithinItsDepthRange) {
    AnimationViewScene* scene = Viewer();
    engine::PointerEventData drag;
    // The sideways 6 turns the camera by 1 degree, while the 600 is far enough to run into the
    // pitch limit of 45.
    drag.set_delta({6.0f, -600.0f});
    scene->uiDragOpeCtrl->OnDrag(drag);
    EXPECT_FLOAT_EQ(scene->cameX, 45.0f);
    EXPECT_NEAR(scene->camYTrans->localEulerAngles().y, 1.0f, 1e-3f);

    // The pinches run in order and each starts from the depth left by the one before. 12 moves the
    // depth by 1, from -5 to -4. At that rate 60 and -600 would end outside the range, and they
    // are dropped whole instead of being cut to the limit. -12 then leads back to -5.
    const struct {
        float delta;
        float z;
    } pinches[] = {{12.0f, -4.0f}, {60.0f, -4.0f}, {-600.0f, -4.0f}, {-12.0f, -5.0f}};
    for (const auto& p : pinches) {
        SCOPED_TRACE(p.delta);
        gestures::PinchGesture pinch;
        pinch.Delta = p.delta;
        scene->ProcessPinch(pinch);
        EXPECT_NEAR(scene->camPos.z, p.z, 1e-3f);
    }
    // Sets the target depth directly. The camera itself moves toward it when frames are stepped.
    scene->camPos.z = -8.0f;
    const float before = scene->mainCam->transform()->localPosition().z;
    StepFrames(1);
    // One frame closes a twentieth of the remaining gap: from -5 toward -8 the camera reaches
    // -5.15.
    EXPECT_NEAR(scene->mainCam->transform()->localPosition().z, before + (-8.0f - before) * 0.05f, 1e-3f);
    // Since each frame covers a share of what is left, the last bit takes long: a gap of 3 needs
    // about 156 frames to fall below 0.001.
    StepSeconds(5.0f);
    EXPECT_NEAR(scene->mainCam->transform()->localPosition().z, -8.0f, 1e-3f);
}

TEST_F(AnimationViewSceneTest, ClothesAreReboundOntoTheFiguresOwnBones) {
    AnimationViewScene* scene = Viewer();
    engine::Transform* root = scene->girlAniml->transform();
    // The figure's neck is nested under its spine and inactive, while the model below has its
    // bones side by side. Bones must therefore be matched by name through the whole hierarchy, not
    // by path.
    engine::Transform* spine = Child("spine", root);
    engine::Transform* neck = Child("neck", spine);
    neck->gameObject()->SetActive(false);
    // The model can be instantiated under this name for as long as the object lives, so it has to
    // outlast the AddDress calls.
    hftest::ScopedTemplate model("top_test", [] {
        auto* top = engine::GameObject::Create("top_test");
        auto* part = engine::GameObject::Create("part", top->transform());
        auto* skin = part->AddComponent<engine::SkinnedMeshRenderer>();
        auto* mesh = engine::Mesh::Create();
        // The dressed part is looked up below by this mesh name, not by the name of the object
        // that carried the mesh.
        mesh->set_name("top_mesh");
        skin->set_sharedMesh(mesh);
        // The figure has no bone named tail, which makes the third entry the unmatched case.
        skin->set_bones({engine::GameObject::Create("spine", top->transform())->transform(),
                         engine::GameObject::Create("neck", top->transform())->transform(),
                         engine::GameObject::Create("tail", top->transform())->transform()});
        return top;
    });
    auto cloth = std::make_shared<game::ClothesData>();
    cloth->model = "top_test";
    cloth->materials = {"Materials/none"};
    scene->AddDress(cloth, root);
    engine::Transform* dressed = root->Find("top_mesh");
    ASSERT_NE(dressed, nullptr);
    auto* skin = dressed->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones().size(), 3u);
    EXPECT_EQ(skin->bones()[0].get(), spine);
    EXPECT_EQ(skin->bones()[1].get(), neck) << "inactive bones are matched too";
    // An unmatched bone keeps its place as null. The mesh's weights refer to bones by index, so
    // leaving it out would shift every bone after it.
    EXPECT_EQ(skin->bones()[2].get(), nullptr);
    EXPECT_TRUE(skin->updateWhenOffscreen());
    EXPECT_TRUE(skin->sharedMaterials().empty()) << "a missing material is skipped";
    EXPECT_EQ(dressed->localPosition(), engine::Vector3::zero());

    cloth->model = "no_such_model";
    scene->AddDress(cloth, root);
    // The frame lets the destruction of the instantiated model take effect before the scene is
    // searched.
    StepFrames(1);
    for (engine::SkinnedMeshRenderer* left :
         engine::Object::FindObjectsOfType<engine::SkinnedMeshRenderer>(true)) {
        EXPECT_EQ(left->transform(), dressed)
            << "the instantiated model is gone and a missing model adds nothing";
    }
}

TEST_F(AnimationViewSceneTest, OutsideADevelopmentBuildTheViewerSetsNothingUp) {
    // The development build is off while the debug settings stay on, which shows that the settings
    // alone are not enough. The gate is set before Viewer because the setup happens when the scene
    // is activated.
    SetGate(false, true);
    AnimationViewScene* scene = Viewer();
    EXPECT_TRUE(scene->animDropDown->options().empty());
    EXPECT_FALSE(scene->horseAnimOverCtrler);
    engine::PointerEventData drag;
    // The same upward distance turns the camera to its limit in the camera test, so a pitch of 0
    // here means the drag is not handled.
    drag.set_delta({0.0f, -600.0f});
    scene->uiDragOpeCtrl->OnDrag(drag);
    EXPECT_FLOAT_EQ(scene->cameX, 0.0f);
}

} // namespace prototypetest
