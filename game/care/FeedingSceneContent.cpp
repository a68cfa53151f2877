/*
 * Creates the feeding scene's objects in code and points the manager's references at them. Awake
 * starts Build, which makes the camera, the 3D world, the canvas panel and the bars, and runs Wire
 * last. Wire finds the objects by their path under the root, so a name given while building and
 * the path looked up later must change together. The manager can call Wire again from its own
 * Start if it was not there when the content woke.
 */
#include "game/care/FeedingSceneContent.h"

#include "game/care/BucketAniEvent.h"
#include "game/care/BucketObjectControl.h"
#include "game/care/BucketView.h"
#include "game/care/FeedFtueHandAni.h"
#include "game/care/FeedGuideControl.h"
#include "game/care/FeedHorseListItemView.h"
#include "game/care/FeedHorseView.h"
#include "game/care/FeedPlanView.h"
#include "game/care/FeedingSceneManager.h"
#include "game/progress/hud/UISatisfactionControl.h"
#include "game/ui/SceneUiCanvas.h"
#include "game/progress/hud/UiHorsePowerControl.h"
#include "game/progress/hud/UiRiderPowerControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/BoxCollider2D.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(game::FeedingSceneContent)

namespace game {

namespace {

// A null parent gives an object with no parent. Pass rect for objects laid out on the canvas,
// since the layout code below fetches their RectTransform and uses it unchecked.
engine::GameObject* Make(const std::string& name, engine::GameObject* parent, bool rect = false) {
    auto* go = engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
    if (rect) {
        go->AddComponent<engine::RectTransform>();
    }
    return go;
}

template <class T> engine::Ref<T> RefOf(T* value) { return engine::Ref<T>(value); }

// The panel's layout on the scene's screen canvas, in the UI's reference units from the bottom edge.
constexpr engine::Vector2 kBucketSize{320.0f, 320.0f};
constexpr float kBucketY = 760.0f;
constexpr float kListY = 420.0f;
constexpr float kListOffsetX = 70.0f;

} // namespace

// An existing main camera wins and nothing is made. Otherwise the new camera stands 10 units in
// front of the origin, where BuildDropTarget puts the trough.
void FeedingSceneContent::BuildCamera(engine::GameObject* root) {
    if (engine::Camera::main() != nullptr) {
        return;
    }
    engine::GameObject* cam = Make("SceneCamera", root);
    cam->set_tag("MainCamera");
    cam->transform()->set_position(engine::Vector3(0, 0, -10));
    cam->AddComponent<engine::Camera>();
}

// The name comes from BucketView's constant, while Wire spells the same object as "BucketBox" in
// its paths, so the two must stay equal. With unscaled parents the box reaches from -2 to 2
// across, -1.5 to 1.5 in height and -1 to 1 in depth, which puts its near face 9 units from a
// camera at z -10.
engine::GameObject* FeedingSceneContent::BuildDropTarget(engine::GameObject* parent) {
    // Straight ahead of the scene camera: a drop in the middle of the screen hits it.
    engine::GameObject* box = Make(BucketView::kTroughName, parent);
    box->transform()->set_position(engine::Vector3(0, 0, 0));
    box->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(4, 3, 2));
    return box;
}

// A bar is added only when its class has no instance yet, so bars already in the scene are kept.
// riderPower chooses between two bars: true asks for the rider's, false for the horse's, never
// both. The Hud object is made even when it ends up holding no bar.
void FeedingSceneContent::BuildBars(engine::GameObject* root, bool riderPower, bool satisfaction) {
    engine::GameObject* hud = Make("Hud", root);
    if (UiXpControl::instance() == nullptr) {
        hud->AddComponent<UiXpControl>();
    }
    if (riderPower && UiRiderPowerControl::instance() == nullptr) {
        hud->AddComponent<UiRiderPowerControl>();
    }
    if (!riderPower && UiHorsePowerControl::instance() == nullptr) {
        hud->AddComponent<UiHorsePowerControl>();
    }
    if (satisfaction && UISatisfactionControl::instance() == nullptr) {
        hud->AddComponent<UISatisfactionControl>();
    }
}

engine::GameObject* FeedingSceneContent::BuildCanvas(engine::GameObject* root) {
    engine::GameObject* canvas = Make("Canvas", root);
    SceneUiCanvas::Make(canvas);
    return canvas;
}

// Assembles the panel from the plan list, the bucket and the guide, in that order, because the
// guide takes references from the finished bucket. The guide's bowlPos is left unset here, since
// the bowl belongs to the 3D world; Build fills it in afterwards.
FeedHorseView* FeedingSceneContent::BuildPanel(engine::GameObject* parent, int buildingType) {
    engine::GameObject* panel = Make("FeedPanel", parent, true);
    // The panel covers its parent; the bucket stands in the lower half with the food list below it.
    auto* panelRect = panel->GetComponent<engine::RectTransform>();
    panelRect->set_anchorMin(engine::Vector2::zero());
    panelRect->set_anchorMax(engine::Vector2::one());
    panelRect->set_sizeDelta(engine::Vector2::zero());
    auto* view = panel->AddComponent<FeedHorseView>();

    engine::GameObject* plan = Make("PlanList", panel, true);
    plan->AddComponent<engine::Animator>();
    auto* planView = plan->AddComponent<FeedPlanView>();
    planView->content = RefOf(Make("Content", plan, true)->transform());
    view->PlanList = RefOf(plan);

    engine::GameObject* bucketObject = Make("BucketView", panel, true);
    bucketObject->AddComponent<engine::Image>();
    SceneUiCanvas::Place(bucketObject, kBucketSize, {0.5f, 0.0f}, {0.0f, kBucketY});
    auto* bucket = bucketObject->AddComponent<BucketView>();
    // The int parameter lets callers pass a building type without the enum in the header; it is
    // cast back without a range check, so pass a real BuildingType value.
    bucket->relateBuildingType = static_cast<BuildingType>(buildingType);
    engine::GameObject* board = Make("Board", bucketObject, true);
    board->AddComponent<engine::Animator>();
    bucket->Board = RefOf(board);
    // Named by the list item's constant, so both classes use one spelling.
    engine::GameObject* picture = Make(FeedHorseListItemView::kBucketName, bucketObject, true);
    picture->GetComponent<engine::RectTransform>()->set_sizeDelta(kBucketSize);
    picture->AddComponent<engine::Animator>();
    // The trigger area has the same 320 by 320 size as the picture. Resize both together, or the
    // bucket reacts in a different place from where it shows.
    auto* bucketArea = picture->AddComponent<engine::BoxCollider2D>();
    bucketArea->set_isTrigger(true);
    bucketArea->set_size(kBucketSize);
    picture->AddComponent<BucketAniEvent>()->buView = RefOf(bucket);
    bucket->BucketObj = RefOf(picture);
    engine::GameObject* food = Make("FoodImage", picture, true);
    bucket->food_img = RefOf(food->AddComponent<engine::Image>());
    engine::GameObject* listParent = Make("ListParent", panel, true);
    // The list stands 70 units left of its parent's point (BucketView::InitUis): centred below the bucket.
    auto* listRect = listParent->GetComponent<engine::RectTransform>();
    // Equal anchors and a zero size make this parent a point instead of a box, measured from the
    // middle of the panel's bottom edge. The list then lands at 70 - 70 = 0, the centre line.
    listRect->set_anchorMin({0.5f, 0.0f});
    listRect->set_anchorMax({0.5f, 0.0f});
    listRect->set_sizeDelta(engine::Vector2::zero());
    listRect->set_anchoredPosition({kListOffsetX, kListY});
    bucket->scrollListParent = RefOf(listParent->transform());
    view->bucketView = RefOf(bucket);

    engine::GameObject* guideObject = Make("Guide", panel, true);
    auto* guide = guideObject->AddComponent<FeedGuideControl>();
    engine::GameObject* hand = Make("Hand", guideObject, true);
    // The guide's hand shows the way and takes no touch.
    hand->AddComponent<engine::Image>()->set_raycastTarget(false);
    guide->ani = RefOf(hand->AddComponent<FeedFtueHandAni>());
    guide->hand = RefOf(hand);
    // The hand starts hidden. The guide holds references to the object and to its animation, so it
    // can still reach both.
    hand->SetActive(false);
    // Copied from the bucket, so the bucket's list parent has to be set before this line.
    guide->scrollerListPos = bucket->scrollListParent;
    guide->buckePos = RefOf(bucketObject->transform());
    guide->bucketView = RefOf(bucket);
    view->GuideControl = RefOf(guide);
    return view;
}

void FeedingSceneContent::Build(engine::GameObject* root, FeedingSceneManager* manager) {
    BuildCamera(root);
    engine::GameObject* world = Make("Feeding3D", root);
    engine::GameObject* trough = BuildDropTarget(world);
    engine::GameObject* bowl = Make("BowlPos", trough);

    // Hidden until ShowWin swaps the heap for it. Its five pieces are added by Wire, not here.
    engine::GameObject* troughFood = Make("TroughFood", trough);
    troughFood->SetActive(false);
    engine::GameObject* heap = Make("FoodHeap", trough);
    heap->AddComponent<engine::Animator>();

    // StartActivity clones this inactive template and activates the copy. The bucket object must
    // stay the first child, because OnFeedAni takes its control from child 0.
    engine::GameObject* bucketTemplate = Make("BucketTemplate", world);
    Make("BucketObject", bucketTemplate)->AddComponent<BucketObjectControl>();
    bucketTemplate->SetActive(false);

    engine::GameObject* pour = Make("PourParticle", world);
    // ShowWin stops the particle systems of the first four children, so a fifth one added here
    // would not be stopped by it.
    for (int i = 0; i < 4; ++i) {
        Make("Particle" + std::to_string(i), pour)->AddComponent<engine::ParticleSystem>();
    }
    pour->SetActive(false);
    engine::GameObject* smoke = Make("PourSmoke", world);
    smoke->SetActive(false);
    Make("RoleRoot", world);
    Make("XpPos", root);
    Make("EnergyPos", root);

    // The feeding house's level is the one that unlocks foods in this scene.
    FeedHorseView* panel = BuildPanel(BuildCanvas(root), static_cast<int>(BuildingType::FeedingHouse));
    if (panel->GuideControl) {
        panel->GuideControl->bowlPos = RefOf(bowl->transform());
    }
    BuildBars(root, false, true);

    Wire(root, manager);
}

// Looks each object up by path and overwrites the manager's reference, with null when the path is
// not found. Running it twice gives the same result, since pieces made the first time are found by
// name the second time.
void FeedingSceneContent::Wire(engine::GameObject* root, FeedingSceneManager* manager) {
    if (root == nullptr || manager == nullptr) {
        return;
    }
    auto find = [root](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = root->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    };
    engine::GameObject* troughFood = find("Feeding3D/BucketBox/TroughFood");
    manager->buket = RefOf(find("Feeding3D/BucketTemplate"));
    manager->disapearPropbj = RefOf(troughFood);
    // The first run creates Piece0 to Piece4 under the trough food. They are not hidden themselves
    // but stay out of sight with their inactive parent, and appear together once that is shown.
    // Without trough food the five references become null.
    for (size_t i = 0; i < manager->disapearPropbjArr.size(); ++i) {
        engine::Transform* piece = troughFood != nullptr ? troughFood->transform()->Find("Piece" + std::to_string(i)) : nullptr;
        if (piece == nullptr && troughFood != nullptr) {
            piece = Make("Piece" + std::to_string(i), troughFood)->transform();
        }
        manager->disapearPropbjArr[i] = RefOf(piece != nullptr ? piece->gameObject() : nullptr);
    }
    manager->gainPiece = RefOf(find("Feeding3D/BucketBox/FoodHeap"));
    manager->pourParticle = RefOf(find("Feeding3D/PourParticle"));
    manager->pourSmokeParticle = RefOf(find("Feeding3D/PourSmoke"));
    engine::GameObject* roleRoot = find("Feeding3D/RoleRoot");
    manager->roleRoot = RefOf(roleRoot != nullptr ? roleRoot->transform() : nullptr);
    manager->xpPos = RefOf(find("XpPos"));
    manager->energyPos = RefOf(find("EnergyPos"));
    engine::GameObject* panel = find("Canvas/FeedPanel");
    // A null view here is what makes the manager's Start try the wiring again.
    manager->_feedHorseView = RefOf(panel != nullptr ? panel->GetComponent<FeedHorseView>() : nullptr);
}

// The true argument also finds an inactive manager. If there is none, Build still makes the
// content and Wire returns at once.
void FeedingSceneContent::Awake() {
    Build(gameObject(), engine::Object::FindObjectOfType<FeedingSceneManager>(true));
}

} // namespace game
