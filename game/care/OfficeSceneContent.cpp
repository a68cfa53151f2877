/*
 * Creates the phone and the two bubbles under a root object and hands them to the scene manager.
 * Build looks up each piece by name and component before adding it, so it can run again on the
 * same root: Awake and Start both lead to it, and OfficeSceneManager calls it too when its first
 * bubble is missing. Wiring comes last and fills only empty slots, so the first call that has a
 * manager completes the link.
 */
#include "game/care/OfficeSceneContent.h"

#include "game/care/OfficeSceneManager.h"
#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUINormalButton.h"

#include <initializer_list>

HF_REGISTER_COMPONENT(game::OfficeSceneContent)

namespace game {

namespace {

// Reusing a child of the same name is what keeps a second Build from doubling the content. parent
// must not be null.
engine::GameObject* OfficeSceneContentChild(engine::Transform* parent, const std::string& name) {
    engine::Transform* found = parent->Find(name);
    return found != nullptr ? found->gameObject() : engine::GameObject::Create(name, parent);
}

template <class T> T* OfficeSceneContentEnsure(engine::GameObject* go) {
    T* c = go->GetComponent<T>();
    return c != nullptr ? c : go->AddComponent<T>();
}

// Leaves a filled slot alone, so a piece set in the scene wins over the one built here.
template <class T> void Wire(engine::Ref<T>& slot, T* piece) {
    if (!slot) {
        slot = engine::Ref<T>(piece);
    }
}

} // namespace

void OfficeSceneContent::Build(engine::GameObject* root, OfficeSceneManager* manager) {
    if (root == nullptr) {
        return;
    }
    auto* phone = OfficeSceneContentEnsure<engine::Animator>(OfficeSceneContentChild(root->transform(), "Phone"));
    engine::GameObject* canvas = OfficeSceneContentChild(root->transform(), "OfficeCanvas");
    // A screen canvas of the scene, so a tap reaches the answer button.
    SceneUiCanvas::Make(canvas);

    engine::GameObject* bubble1 = OfficeSceneContentChild(canvas->transform(), "Bubble1");
    // The position is set on each Build, so a bubble moved elsewhere comes back here on the next
    // one.
    OfficeSceneContentEnsure<engine::RectTransform>(bubble1)->set_anchoredPosition({-200.0f, 300.0f});
    auto* group1 = OfficeSceneContentEnsure<engine::CanvasGroup>(bubble1);
    auto* request = OfficeSceneContentEnsure<engine::Text>(OfficeSceneContentChild(bubble1->transform(), "Request"));
    auto* icon1 = OfficeSceneContentEnsure<engine::Image>(OfficeSceneContentChild(bubble1->transform(), "Icon"));
    engine::GameObject* answer = OfficeSceneContentChild(bubble1->transform(), OfficeSceneManager::kAnswerButton);
    // The answer leads the player on (the office has no way back of its own): below the request.
    if (answer->GetComponent<studio::MirraUINormalButton>() == nullptr) {
        // Runs only when the button component is first added, so an existing button keeps its
        // place and key. The key is the name that the manager's OnButtonClickWithButtonName
        // compares against.
        SceneUiCanvas::Place(answer, {320.0f, 120.0f}, {0.5f, 0.5f}, {0.0f, -160.0f});
        answer->AddComponent<studio::MirraUINormalButton>()->set_ButtonKey(OfficeSceneManager::kAnswerButton);
    }
    auto* answerLabel = OfficeSceneContentEnsure<engine::Text>(OfficeSceneContentChild(answer->transform(), "Label"));

    engine::GameObject* bubble2 = OfficeSceneContentChild(canvas->transform(), "Bubble2");
    OfficeSceneContentEnsure<engine::RectTransform>(bubble2)->set_anchoredPosition({200.0f, 300.0f});
    auto* group2 = OfficeSceneContentEnsure<engine::CanvasGroup>(bubble2);
    auto* reply = OfficeSceneContentEnsure<engine::Text>(OfficeSceneContentChild(bubble2->transform(), "Reply"));
    auto* icon2 = OfficeSceneContentEnsure<engine::Image>(OfficeSceneContentChild(bubble2->transform(), "Icon"));

    // The bubbles' words and pictures are what they show, not controls: a tap passes through them to
    // the answer.
    for (engine::Graphic* shown :
         std::initializer_list<engine::Graphic*>{request, icon1, answerLabel, reply, icon2}) {
        shown->set_raycastTarget(false);
    }

    // The content is complete by now; without a manager only the wiring is left for a later call.
    if (manager == nullptr) {
        return;
    }
    Wire(manager->phoneAnimator, phone);
    Wire(manager->bubbleCanvas1, group1);
    Wire(manager->bubbleCanvas2, group2);
    Wire(manager->bubble1Text, request);
    Wire(manager->bubbleBtn1Text, answerLabel);
    Wire(manager->bubbleIcon1, icon1);
    Wire(manager->bubble2Text, reply);
    Wire(manager->bubbleIcon2, icon2);
}

void OfficeSceneContent::Awake() {
    Build(gameObject(), engine::Object::FindObjectOfType<OfficeSceneManager>(true));
}

void OfficeSceneContent::Start() {
    auto* manager = engine::Object::FindObjectOfType<OfficeSceneManager>(true);
    if (manager == nullptr) {
        engine::Debug::LogWarning("OfficeSceneContent: no office scene manager; the content stays unwired");
        return;
    }
    // Awake has already built the pieces, so this call finds them and fills whatever slots are
    // still empty.
    Build(gameObject(), manager);
}

} // namespace game
