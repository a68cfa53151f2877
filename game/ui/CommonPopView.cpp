/*
 * Shows one short text bubble at a time and removes it after its show time. Create reuses a bubble
 * with the same text, otherwise releases the old one and instantiates the template; Awake then
 * records the new bubble as current. The shared Ref is cleared on release or destruction, so
 * Current reports only a live bubble.
 */
#include "game/ui/CommonPopView.h"

#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct CurrentPop {
    engine::Ref<CommonPopView> view;
};
CurrentPop& CommonPopViewState() { return studio::detail::World<CurrentPop>(); }
} // namespace

CommonPopView* CommonPopView::Current() {
    CommonPopView* view = CommonPopViewState().view.get();
    // A bubble waiting to be destroyed can still be reached through the Ref, so it is filtered out
    // here.
    return view != nullptr && !view->IsDestroyPending() ? view : nullptr;
}

void CommonPopView::Release() {
    if (CommonPopView* view = Current()) {
        // Cleared before the destroy request, so the old bubble is already forgotten when the next
        // one wakes.
        CommonPopViewState().view = {};
        engine::Object::Destroy(view->gameObject());
    }
}

CommonPopView* CommonPopView::Create(const std::string& text) {
    // Repeated taps with one text return the same bubble and do not extend its time, as no new
    // delay is started.
    if (CommonPopView* showing = Current(); showing != nullptr && showing->text() == text) {
        return showing;
    }
    engine::GameObject* templ = engine::Templates::Load(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("CommonPopView->Create: no template [") + kTemplatePath + "]");
        return nullptr;
    }
    // Without a popup manager the bubble is created with no parent.
    engine::Transform* parent = nullptr;
    if (auto* manager = ComPopupManager::Instance()) {
        parent = manager->transform();
    }
    // Released first so the new bubble's Awake finds none showing.
    Release();
    auto* root = engine::Object::Instantiate(templ, parent);
    auto* view = root->GetComponent<CommonPopView>();
    if (view == nullptr) {
        view = root->AddComponent<CommonPopView>();
    }
    if (engine::Text* label = view->contentText.get()) {
        label->set_text(text);
    }
    engine::Ref<engine::GameObject> bubble(root);
    // The delay holds a Ref to this bubble's own object, so if a newer tip has replaced it the
    // call finds nothing and leaves the newer one alone.
    tween::Tween::DelayedCall(view->showTime, [bubble] {
        if (engine::GameObject* go = bubble.get()) {
            engine::Object::Destroy(go);
        }
    });
    return view;
}

std::string CommonPopView::text() const {
    engine::Text* label = contentText.get();
    return label != nullptr ? label->text() : std::string();
}

void CommonPopView::Awake() {
    // A new tip replaces the one showing.
    if (CommonPopView* previous = Current(); previous != nullptr && previous != this) {
        engine::Object::Destroy(previous->gameObject());
    }
    CommonPopViewState().view = engine::Ref<CommonPopView>(this);
}

void CommonPopView::OnDestroy() {
    // A replaced bubble may be destroyed after its successor registered, so it clears the Ref only
    // if it is still the current one.
    if (CommonPopViewState().view.get() == this) {
        CommonPopViewState().view = {};
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CommonPopView)

HF_TEMPLATE(game::CommonPopView::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::CommonPopView::kTemplatePath);
    auto* view = root->AddComponent<game::CommonPopView>();
    // The label is assigned here because Create writes the text through contentText.
    view->contentText = engine::GameObject::Create("Content", root->transform())->AddComponent<engine::Text>();
    return root;
})
