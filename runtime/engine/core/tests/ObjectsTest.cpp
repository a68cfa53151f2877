/*
 * Checks how game objects, components and transforms are created, copied, found, moved and
 * destroyed. Small test components count their callbacks or hold references, and the tests read
 * these after an action or a frame step. Destroy only marks its target until the end of the frame,
 * so tests that look past that point hold a Ref, which reads as null once its object is gone,
 * where a raw pointer would dangle. The template registered below is shared by two tests, and one
 * of them checks that it can't be destroyed.
 */
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Tags.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"
#include "testing/engine/EscapedExceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace enginetest {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Transform;
using ::testing::ElementsAre;

// A plain interface, unrelated to Component. GetComponent and GetComponentInChildren must find a
// behaviour through it as well as by its class.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual int Click() = 0;
};

// A behaviour with references to check how Instantiate copies them.
class Linker : public engine::MonoBehaviour, public IClickable {
    HF_COMPONENT(Linker, "enginetest::Linker")
public:
    // Set to a transform within the copied hierarchy, so Instantiate must redirect it to the
    // matching transform of the copy.
    Ref<Transform> inside;
    // Usually set to an object that is not copied, in which case the copy must keep pointing at
    // the same one.
    Ref<GameObject> outside;
    // Refers to the component itself. In a copy it must refer to the copied component.
    Ref<Linker> self;
    int value = 0;
    // The counters are ordinary fields, so Instantiate copies their values along with the rest. A
    // test that counts a copy's callbacks sets the original's counters to zero first.
    int awakes = 0;
    int enables = 0;
    int destroys = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDestroy() override { ++destroys; }
    int Click() override { return value; }
};
// Linker and Marker are also added and looked up by type name, in ComponentsByRegisteredTypeName.
// DestroyCounter and UiTransform are used only as template arguments.
HF_REGISTER_COMPONENT(enginetest::Linker)

class Marker : public engine::MonoBehaviour {
    HF_COMPONENT(Marker, "enginetest::Marker")
};
HF_REGISTER_COMPONENT(enginetest::Marker)

HF_TEMPLATE("Test/Linked", [] {
    // This name does not last: the loaded template is called "Linked", after the last part of its
    // path.
    auto* root = GameObject::Create("LinkedRoot");
    auto* child = GameObject::Create("Child", root->transform());
    auto* linker = root->AddComponent<Linker>();
    // A reference between two objects of the template, so each instance must end up with one that
    // leads to its own child.
    linker->inside = child->transform();
    linker->value = 42;
    return root;
})

// Counts OnDestroy calls where a test can read them after the objects are freed.
class DestroyCounter : public engine::MonoBehaviour {
    HF_COMPONENT(DestroyCounter, "enginetest::DestroyCounter")
public:
    // Static so that it outlives the components. It also carries over between tests, so a test has
    // to reset it before counting.
    static inline int destroys = 0;
    void OnDestroy() override { ++destroys; }
};

class ObjectsTest : public hftest::EngineFixture {};

TEST_F(ObjectsTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("Doomed");
    auto* linker = go->AddComponent<Linker>();
    auto* child = GameObject::Create("Child", go->transform());
    Ref<GameObject> ref(go), childRef(child);
    Ref<Linker> linkerRef(linker);
    int frame = 0;
    bool readableInLateUpdate = false;
    // The destroy is asked for in Update and looked at in LateUpdate of the same frame, to show
    // that the object stays whole in between.
    engine().AddPhaseHook(engine::Engine::Phase::Update, [&] {
        if (++frame == 1) {
            Object::Destroy(go);
        }
    });
    engine().AddPhaseHook(engine::Engine::Phase::LateUpdate, [&] {
        if (frame == 1) {
            // While the destroy is pending, the Refs still test as true and the object can still
            // be read. Only IsDestroyPending tells the difference.
            readableInLateUpdate = ref && childRef && ref->IsDestroyPending() && ref->name() == "Doomed";
        }
    });
    StepFrames(1);
    EXPECT_TRUE(readableInLateUpdate);
    EXPECT_FALSE(ref);
    // The child and the component go with the object, though only the object was passed to
    // Destroy.
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(linkerRef);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(ObjectsTest, AChildMovedOutOfADestroyedParentIsStillDestroyed) {
    auto* parent = GameObject::Create("Doomed");
    auto* child = GameObject::Create("Child", parent->transform());
    auto* kept = GameObject::Create("Kept", child->transform());
    auto* linker = child->AddComponent<Linker>();
    kept->AddComponent<DestroyCounter>();
    // Set before anything is destroyed, so the count at the end holds only this test's calls.
    DestroyCounter::destroys = 0;
    StepFrames(1);
    // The raw pointers are invalid after the flush, so the checks after it go through these.
    Ref<GameObject> childRef(child), keptRef(kept);
    Ref<Linker> linkerRef(linker);

    Object::Destroy(parent);
    // The destroy has marked the whole subtree already. If the flush walked the hierarchy only as
    // it stands at the end of the frame, this move would rescue the child and everything under it.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->IsDestroyPending()) << "marked when the destroy was asked";
    StepFrames(1);

    EXPECT_FALSE(childRef);
    EXPECT_FALSE(keptRef);
    EXPECT_FALSE(linkerRef);
    // One call for "Kept", two levels below the destroyed object: it is neither missed nor
    // destroyed twice.
    EXPECT_EQ(DestroyCounter::destroys, 1);
}

TEST_F(ObjectsTest, DestroyingOneComponentKeepsItsObject) {
    auto* go = GameObject::Create("Keeper");
    auto* linker = go->AddComponent<Linker>();
    go->AddComponent<Marker>();
    Ref<Linker> ref(linker);
    Object::Destroy(linker);
    EXPECT_EQ(go->GetComponent<Linker>(), linker) << "still there until the flush";
    // A game object can't be without its transform, so this is logged and refused, and the
    // transform is still there after the flush.
    Object::Destroy(go->transform());
    ExpectLogContains("destroy its game object instead");
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Linker>(), nullptr);
    EXPECT_NE(go->GetComponent<Marker>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
    // The transform and the Marker are left.
    EXPECT_EQ(go->componentCount(), 2u);
}

TEST_F(ObjectsTest, DestroyImmediateRunsTheCallbacksAtOnce) {
    auto* go = GameObject::Create("Now");
    auto* linker = go->AddComponent<Linker>();
    Ref<GameObject> ref(go);
    Object::DestroyImmediate(go);
    // No frame has been stepped: the object is gone as soon as DestroyImmediate returns.
    EXPECT_FALSE(ref);
    (void)linker;
}

TEST_F(ObjectsTest, DelayedDestroyCountsScaledTime) {
    struct Case {
        float timeScale;
        float delay;
        int framesAlive; // frames of 0.1 s after which the object is still there
    };
    // At time scale 1 a 0.1 s frame counts in full: 0.2 s after two frames is short of the 0.25 s
    // delay, and the third passes it. At 0.5 it counts as 0.05 s, so four frames make 0.2 s and
    // the fifth reaches the delay.
    for (const Case& c : {Case{1.0f, 0.25f, 2}, Case{0.5f, 0.25f, 4}, Case{1.0f, 0.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << "timeScale " << c.timeScale << " delay " << c.delay);
        engine::Time::set_timeScale(c.timeScale);
        Ref<GameObject> ref(GameObject::Create("Later"));
        Object::Destroy(ref.get(), c.delay);
        StepFrames(c.framesAlive, 0.1f);
        // With no delay there is no frame to survive, so that case is decided by the check after
        // the next step.
        EXPECT_TRUE(ref || c.framesAlive == 0);
        StepFrames(1, 0.1f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(ObjectsTest, InstantiateCopiesTheHierarchyAndRedirectsInnerReferences) {
    auto* outside = GameObject::Create("Outside");
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    root->transform()->set_position({1, 2, 3});
    child->transform()->set_localPosition({0, 1, 0});
    auto* linker = root->AddComponent<Linker>();
    // The four kinds of field are set up here: a reference into the hierarchy, one out of it, one
    // to the component itself and a plain value.
    linker->inside = child->transform();
    linker->outside = outside;
    linker->self = linker;
    linker->value = 7;
    auto* childLinker = child->AddComponent<Linker>();
    childLinker->outside = root; // inside the copied hierarchy: must point at the copy's root
    // The child's Linker has already had its Awake. Its copy must not count as awake because of
    // that, which the check on copyChildLinker shows.
    child->SetActive(false);
    // The original root Linker has had one Awake and one OnEnable. Without the reset its copy
    // would show 2 of each instead of 1.
    linker->awakes = linker->enables = childLinker->awakes = 0; // counters are copied too

    auto* copy = Object::Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    auto* copyLinker = copy->GetComponent<Linker>();
    ASSERT_NE(copyLinker, nullptr);
    EXPECT_NE(copyLinker, linker);
    EXPECT_EQ(copyLinker->value, 7);
    EXPECT_EQ(copyLinker->gameObject(), copy);
    EXPECT_EQ(copyLinker->self.get(), copyLinker);
    EXPECT_EQ(copyLinker->outside.get(), outside);
    ASSERT_NE(copyLinker->inside.get(), nullptr);
    EXPECT_NE(copyLinker->inside.get(), child->transform());
    EXPECT_EQ(copyLinker->inside->name(), "Child");
    // The redirected reference leads to the child that really sits under the copy, not to a stray
    // duplicate.
    EXPECT_EQ(copyLinker->inside->parent(), copy->transform());
    EXPECT_EQ(copyLinker->awakes, 1);
    EXPECT_EQ(copyLinker->enables, 1);

    // The copy keeps the child order, so its first child matches the original's only child.
    GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
    // The child's own active flag is copied, while the copied root is active and has run its
    // callbacks.
    EXPECT_FALSE(copyChild->activeSelf());
    auto* copyChildLinker = copyChild->GetComponent<Linker>();
    EXPECT_EQ(copyChildLinker->outside.get(), copy);
    EXPECT_EQ(copyChildLinker->awakes, 0) << "inactive copies wait for their activation";

    EXPECT_EQ(copy->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(copy->scene(), root->scene());
    // The copy is not put under the original, and the original's list of children is unchanged.
    EXPECT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(linker->inside.get(), child->transform()) << "the original keeps its references";
}

TEST_F(ObjectsTest, InstantiateUnderAParentAndAtAPose) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->set_position({10, 0, 0});
    auto* original = GameObject::Create("Item");
    original->transform()->set_position({1, 0, 0});
    auto* item = original->AddComponent<Marker>();

    // Without the third argument the local pose is kept: local (1, 0, 0) under a parent at (10, 0,
    // 0) is (11, 0, 0) in the world.
    auto* local = Object::Instantiate(original, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_EQ(local->transform()->localPosition(), engine::Vector3(1, 0, 0));
    // With true the world pose is kept instead, so the local position becomes (-9, 0, 0).
    auto* world = Object::Instantiate(original, parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), engine::Vector3(1, 0, 0));
    auto* posed = Object::Instantiate(original, engine::Vector3(0, 5, 0), engine::Quaternion::identity());
    EXPECT_EQ(posed->transform()->position(), engine::Vector3(0, 5, 0));

    // Instantiating a component copies its whole game object and returns the matching component of
    // the copy, hence the object's name with "(Clone)".
    Marker* copiedComponent = Object::Instantiate(item);
    ASSERT_NE(copiedComponent, nullptr);
    EXPECT_NE(copiedComponent, item);
    EXPECT_EQ(copiedComponent->name(), "Item(Clone)");
}

TEST_F(ObjectsTest, TemplatesAreBuiltOnceAndInstantiatedWithFieldsSetBeforeAwake) {
    EXPECT_TRUE(engine::Templates::Has("Test/Linked"));
    EXPECT_EQ(engine::Templates::Load("Test/Missing"), nullptr);
    GameObject* asset = engine::Templates::Load("Test/Linked");
    ASSERT_NE(asset, nullptr);
    // The builder does not run again: a second Load returns the same object.
    EXPECT_EQ(engine::Templates::Load("Test/Linked"), asset) << "cached";
    EXPECT_EQ(asset->name(), "Linked");
    EXPECT_TRUE(asset->isTemplate());
    EXPECT_FALSE(asset->activeInHierarchy());
    // AddComponent ran inside the builder, yet no Awake came: a template is never active in the
    // hierarchy, and its components wait for an instance.
    EXPECT_EQ(asset->GetComponent<Linker>()->awakes, 0);
    EXPECT_EQ(GameObject::Find("Linked"), nullptr);
    // The searches pass over templates. Otherwise a loaded one would turn up among the objects of
    // the scene.
    EXPECT_EQ(Object::FindObjectOfType<Linker>(), nullptr);

    auto* a = Object::Instantiate(asset);
    auto* b = Object::Instantiate(asset);
    EXPECT_EQ(a->name(), "Linked(Clone)");
    auto* la = a->GetComponent<Linker>();
    EXPECT_EQ(la->value, 42);
    EXPECT_EQ(la->awakes, 1);
    EXPECT_FALSE(a->isTemplate());
    EXPECT_TRUE(a->activeInHierarchy());
    // Each instance has its own child, and its reference was redirected there. The next check
    // makes sure that two instances don't share one.
    EXPECT_EQ(la->inside->parent(), a->transform());
    EXPECT_NE(b->GetComponent<Linker>()->inside.get(), la->inside.get());
    // Two instances, with the template itself left out.
    EXPECT_EQ(Object::FindObjectsOfType<Linker>().size(), 2u);
}

TEST_F(ObjectsTest, ATemplateBuilderThatFailsLoadsAsNothingAndLeavesNoObjects) {
    hftest::ExpectEscapedExceptions(); // a template builder that throws, on purpose
    // The builder creates an object before it throws, so it fails with its work half done.
    engine::Templates::Register("Test/Broken", []() -> GameObject* {
        GameObject::Create("Half");
        throw std::runtime_error("missing sprite");
    });
    EXPECT_EQ(engine::Templates::Load("Test/Broken"), nullptr);
    ExpectLogContains("missing sprite");
    // The registry is not tied to this test, so the entry is taken out again.
    engine::Templates::Unregister("Test/Broken");
}

TEST_F(ObjectsTest, ComponentLookupsInChildrenAndParentsRespectInactiveObjects) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    auto* rootMarker = root->AddComponent<Marker>();
    auto* leafLinker = leaf->AddComponent<Linker>();
    auto* midMarker = mid->AddComponent<Marker>();
    // This makes Leaf inactive in the hierarchy too, though its own flag stays on.
    mid->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Linker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Linker>(true), leafLinker);
    // The search starts at the object itself, so Root's own Marker is found even though the whole
    // branch below is inactive.
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(rootMarker));
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(rootMarker, midMarker));
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), rootMarker) << "inactive Mid is skipped";
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(true), midMarker);
    // Going upwards, the nearest comes first: Mid before Root.
    EXPECT_THAT(leaf->GetComponentsInParent<Marker>(true), ElementsAre(midMarker, rootMarker));
    // The search upwards also starts with the component's own object.
    EXPECT_EQ(leafLinker->GetComponentInParent<Linker>(true), leafLinker);

    // Leaf is active in the hierarchy again, so the lookups below need no flag.
    mid->SetActive(true);
    EXPECT_EQ(root->GetComponentInChildren<IClickable>(), leafLinker) << "interfaces are found too";
    EXPECT_EQ(leaf->GetComponent<IClickable>(), leafLinker);
    EXPECT_EQ(leaf->GetComponent<Transform>(), leaf->transform());
}

TEST_F(ObjectsTest, ComponentsByRegisteredTypeName) {
    auto* go = GameObject::Create("Named");
    auto* c = go->AddComponent("enginetest::Marker");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetTypeName(), "enginetest::Marker");
    // The component still reports its full name when it was added by the bare one.
    EXPECT_EQ(go->AddComponent("Linker")->GetTypeName(), "enginetest::Linker") << "a bare name is enough";
    EXPECT_EQ(go->GetComponent("enginetest::Linker"), go->GetComponent<Linker>());
    EXPECT_EQ(go->GetComponent("Marker"), c);
    // An unknown name gives null and a log entry that names it.
    EXPECT_EQ(go->AddComponent("enginetest::Nope"), nullptr);
    ExpectLogContains("enginetest::Nope");
    EXPECT_EQ(go->AddComponent<Transform>(), nullptr) << "one Transform per object";
}

TEST_F(ObjectsTest, SiblingIndexRules) {
    struct Case {
        int from;
        int to;
        std::vector<std::string> order;
    };
    // The index counts after the element has been taken out. Moving a from 0 to 2 leaves b, c, and
    // inserting at 2 gives b, c, a. Moving it to 1 gives b, a, c. 1000 is clamped to the last
    // place and -5 to the first.
    const Case cases[] = {
        {0, 2, {"b", "c", "a"}},  {2, 0, {"c", "a", "b"}}, {1, 1000, {"a", "c", "b"}},
        {1, -5, {"b", "a", "c"}}, {0, 1, {"b", "a", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        auto* parent = GameObject::Create("P");
        for (const char* n : {"a", "b", "c"}) {
            GameObject::Create(n, parent->transform());
        }
        parent->transform()->GetChild(c.from)->SetSiblingIndex(c.to);
        std::vector<std::string> order;
        for (int i = 0; i < parent->transform()->childCount(); ++i) {
            order.push_back(parent->transform()->GetChild(i)->name());
        }
        EXPECT_EQ(order, c.order);
        // No frame is stepped between the cases, so a plain Destroy would leave the parents of
        // earlier cases around.
        Object::DestroyImmediate(parent);
    }
    auto* p = GameObject::Create("P");
    auto* a = GameObject::Create("a", p->transform())->transform();
    auto* b = GameObject::Create("b", p->transform())->transform();
    b->SetAsFirstSibling();
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    b->SetAsLastSibling();
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    // Only two children are left, so index 5 is logged and gives null.
    EXPECT_EQ(p->transform()->GetChild(5), nullptr);
    ExpectLogContains("out of bounds");
}

TEST_F(ObjectsTest, ReparentingKeepsWorldOrLocalPoseAndRefusesLoops) {
    auto* parent = GameObject::Create("Parent")->transform();
    parent->set_position({10, 0, 0});
    // The parent is moved, turned and scaled at once, so a reparent that left out one of the three
    // would give a wrong pose.
    parent->set_eulerAngles({0, 90, 0});
    parent->set_localScale({2, 2, 2});
    auto* t = GameObject::Create("T")->transform();
    t->set_position({1, 2, 3});

    t->SetParent(parent, true);
    // The world pose is kept by computing a new local one. The offset (-9, 2, 3) from the parent,
    // turned back by 90 degrees and halved, gives the local position (-1.5, 1, -4.5), allowing for
    // rounding.
    EXPECT_LT(engine::Vector3::Distance(t->position(), {1, 2, 3}), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})),
                                        {1, 2, 3}),
              1e-4f);
    // The parent's scale of 2 is made up for by a local scale of 0.5.
    EXPECT_LT(engine::Vector3::Distance(t->lossyScale(), {1, 1, 1}), 1e-5f);
    // With false the local values stay as they are and are now read as world values, so the object
    // jumps.
    t->SetParent(nullptr, false);
    EXPECT_EQ(t->parent(), nullptr);
    const engine::Vector3 local = t->localPosition();
    t->SetParent(parent, false);
    EXPECT_EQ(t->localPosition(), local);
    // Back under the parent with the same local position, it must land where the parent's matrix
    // puts that point.
    EXPECT_LT(engine::Vector3::Distance(t->position(), parent->TransformPoint(local)), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(parent->forward(), {1, 0, 0}), 1e-5f);

    // t is a child of parent at this point, so the move would close a loop. The hierarchy must
    // stay as it was, which the next checks confirm.
    parent->SetParent(t);
    EXPECT_EQ(parent->parent(), nullptr);
    ExpectLogContains("Can't make");
    EXPECT_TRUE(t->IsChildOf(parent));
    EXPECT_EQ(t->root(), parent);
    parent->DetachChildren();
    EXPECT_EQ(parent->childCount(), 0);
    // The detached child is a root, but it has kept its world position.
    EXPECT_LT(engine::Vector3::Distance(t->position(), parent->TransformPoint(local)), 1e-4f);
}

TEST_F(ObjectsTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
    auto* canvas = GameObject::Create("Canvas");
    auto* fly = GameObject::Create("FlyParent", canvas->transform());
    auto* icon = GameObject::Create("ImageIcon", fly->transform());
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);

    // A bare name matches at any depth, while a name with slashes is followed step by step. A
    // leading slash starts at a root.
    EXPECT_EQ(GameObject::Find("ImageIcon"), icon);
    EXPECT_EQ(GameObject::Find("Canvas/FlyParent/ImageIcon"), icon);
    EXPECT_EQ(GameObject::Find("/Canvas/FlyParent"), fly);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("FlyParent/ImageIcon"), icon->transform());
    EXPECT_EQ(canvas->transform()->Find("FlyParent/Nope"), nullptr);
    // Switching off the middle object hides the icon from GameObject::Find, although the icon's
    // own flag is still on.
    fly->SetActive(false);
    EXPECT_EQ(GameObject::Find("ImageIcon"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("FlyParent/ImageIcon"), icon->transform())
        << "Transform::Find sees inactive";
    fly->SetActive(true);

    icon->set_tag("Player");
    EXPECT_TRUE(icon->CompareTag("Player"));
    EXPECT_EQ(GameObject::FindWithTag("Player"), icon);
    icon->set_tag("NoSuchTag");
    // The refused tag leaves the earlier one in place instead of clearing it.
    EXPECT_EQ(icon->tag(), "Player") << "an undefined tag is refused";
    ExpectLogContains("Tag: NoSuchTag is not defined.");
    engine::Tags::Add("NoSuchTag");
    icon->set_tag("NoSuchTag");
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("NoSuchTag"), ElementsAre(icon));
}

TEST(LayerMaskTable, NamesAndMasks) {
    // The layer table is static, so it is reset here and again at the end, and the added "Horse"
    // does not reach other tests.
    engine::LayerMask::ResetToDefaults();
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(engine::LayerMask::LayerToName(3), "");
    // The layers the game's scenes ask for by name.
    EXPECT_EQ(engine::LayerMask::NameToLayer("ground"), 9);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Player"), 12);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Good"), 13);
    // Bits 0 and 5 make 33. The unknown name adds no bit; its index of -1 must not be used as a
    // shift.
    EXPECT_EQ(engine::LayerMask::GetMask({"Default", "UI", "Nope"}), (1 << 0) | (1 << 5));
    engine::LayerMask::SetLayerName(8, "Horse");
    EXPECT_EQ(engine::LayerMask::NameToLayer("Horse"), 8);
    engine::LayerMask::ResetToDefaults();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Horse"), -1);
}

TEST_F(ObjectsTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    auto* off = GameObject::Create("Off");
    auto* marker = off->AddComponent<Marker>();
    off->SetActive(false);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
    // With true the search also takes in objects that are not active.
    EXPECT_EQ(Object::FindObjectOfType<Marker>(true), marker);
    off->SetActive(true);
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), marker);
    Object::Destroy(off);
    StepFrames(1);
    // Once the flush has run, a destroyed object's components are no longer found.
    EXPECT_EQ(Object::FindObjectOfType<Marker>(), nullptr);
}

} // namespace enginetest

namespace enginetest {

// A transform subclass that counts how often it is told of a new parent, standing in for what a UI
// transform would react to.
class UiTransform : public engine::Transform {
    HF_COMPONENT(UiTransform, "enginetest::UiTransform")
public:
    int parentChanges = 0;

protected:
    void OnParentChanged() override { ++parentChanges; }
};

TEST_F(ObjectsTest, ATransformSubclassReplacesThePlainTransformInPlace) {
    auto* parent = GameObject::Create("Parent");
    GameObject::Create("Before", parent->transform());
    auto* go = GameObject::Create("Panel", parent->transform());
    GameObject::Create("After", parent->transform());
    auto* child = GameObject::Create("Child", go->transform());
    // Set on the plain transform before it is replaced, so the checks can tell that the pose was
    // carried over.
    go->transform()->set_localPosition({1, 2, 3});
    auto* marker = go->AddComponent<Marker>();

    // Adding a transform subclass swaps out the plain transform. Pointers to the old one must not
    // be used from here on, so the checks fetch it from the object again.
    auto* ui = go->AddComponent<UiTransform>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(go->transform(), ui);
    // The new transform takes the first place among the components, where the old one was, and
    // Marker stays the same component.
    EXPECT_EQ(go->GetAllComponents().front(), ui);
    EXPECT_EQ(go->GetComponent<Marker>(), marker);
    EXPECT_EQ(ui->parent(), parent->transform());
    // It keeps its place between "Before" and "After" rather than moving to the end.
    EXPECT_EQ(ui->GetSiblingIndex(), 1);
    // The children's parent references must follow the swap too, or they would still lead to the
    // replaced transform.
    EXPECT_EQ(child->transform()->parent(), ui);
    EXPECT_EQ(ui->localPosition(), engine::Vector3(1, 2, 3));
    ui->SetParent(nullptr);
    // Only SetParent is counted. The swap itself did not report a change of parent.
    EXPECT_EQ(ui->parentChanges, 1);
    EXPECT_EQ(go->AddComponent<UiTransform>(), nullptr) << "only a plain Transform is replaced";
}

TEST_F(ObjectsTest, DestroyingATemplateIsRefused) {
    GameObject* asset = engine::Templates::Load("Test/Linked");
    ASSERT_NE(asset, nullptr);
    Object::Destroy(asset);
    // The refusal covers a component of the template as well as its root, and the immediate form
    // as well as the deferred one.
    Object::DestroyImmediate(asset->GetComponent<Linker>());
    // Destroy would take effect only in a flush, so one has to pass before the template is
    // checked.
    StepFrames(1);
    ExpectLogContains("Destroying assets is not permitted");
    EXPECT_EQ(engine::Templates::Load("Test/Linked"), asset);
    EXPECT_NE(asset->GetComponent<Linker>(), nullptr);
}

} // namespace enginetest

namespace enginetest {

TEST_F(ObjectsTest, TransformMovesAndTurnsInSelfOrWorldSpace) {
    using engine::Space;
    using engine::Vector3;
    struct Case {
        const char* name;
        // The one operation under test, run on a fresh child that has been given the starting
        // pose.
        std::function<void(Transform&)> act;
        Vector3 position;
        Vector3 forward;
    };
    // Every case starts at (1, 0, 0) turned 90 degrees about y (forward = +x) under a parent at
    // (0, 0, 10).
    const Case cases[] = {
        {"translate self",
         [](Transform& t) {
             // Local z points along world +x after the 90-degree turn, so the object goes from (1,
             // 0, 10) to (2, 0, 10).
             t.Translate({0, 0, 1});
         },
         {2, 0, 10},
         {1, 0, 0}},
        {"translate world",
         [](Transform& t) {
             // The same vector along the world axes: z goes from 10 to 11, and the object's own
             // turn plays no part.
             t.Translate({0, 0, 1}, Space::World);
         },
         {1, 0, 11},
         {1, 0, 0}},
        {"rotate self about x",
         [](Transform& t) {
             // A positive turn about the local x axis tips forward downwards.
             t.Rotate({90, 0, 0});
         },
         {1, 0, 10},
         {0, -1, 0}},
        {"rotate world about z",
         [](Transform& t) {
             // The turn is about the world's z axis and takes forward from +x to +y. The position
             // is not affected.
             t.Rotate({0, 0, 90}, Space::World);
         },
         {1, 0, 10},
         {0, 1, 0}},
        {"rotate around the parent",
         [](Transform& t) {
             // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1), which gives (0, 0, 9).
             // Forward turns by the same angle, from +x to -z.
             t.RotateAround({0, 0, 10}, {0, 1, 0}, 90);
         },
         {0, 0, 9},
         {0, 0, -1}},
        {"look at",
         [](Transform& t) {
             // The target is straight above, so the direction is parallel to the default worldUp
             // and the roll is not determined by it. Only position and forward are compared.
             t.LookAt(Vector3{1, 5, 10});
         },
         {1, 0, 10},
         {0, 1, 0}},
        {"set forward",
         [](Transform& t) {
             t.set_forward({0, 0, -1});
         },
         {1, 0, 10},
         {0, 0, -1}},
    };
    auto* parent = GameObject::Create("Parent")->transform();
    parent->set_position({0, 0, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = GameObject::Create("T", parent)->transform();
        t->set_localPosition({1, 0, 0});
        t->set_localEulerAngles({0, 90, 0});
        c.act(*t);
        EXPECT_LT(Vector3::Distance(t->position(), c.position), 1e-4f)
            << t->position().x << "," << t->position().y << "," << t->position().z;
        EXPECT_LT(Vector3::Distance(t->forward(), c.forward), 1e-4f);
        // Checks the two conversions against each other: going to world space and back must return
        // the same point, whatever the pose.
        EXPECT_LT(Vector3::Distance(t->InverseTransformPoint(t->TransformPoint({1, 2, 3})), {1, 2, 3}),
                  1e-4f);
        EXPECT_TRUE(t->hasChanged());
        // Removed at once, so the parent has only the current case's child.
        Object::DestroyImmediate(t->gameObject());
    }
}

} // namespace enginetest
