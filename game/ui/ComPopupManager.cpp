/*
 * Each way of opening a popup ends in Show, which copies the template, fills in the copy's key,
 * hide type and manager, and appends it to _stack, so the newest popup is last. Show and Remove
 * both finish with Refresh, which works out afresh from the stack which popups and backgrounds are
 * visible. Marks kept on the popups themselves record what Refresh has hidden, so running it again
 * with an unchanged stack changes nothing. Readers go through existPopupList, which leaves out
 * entries that are dead, being destroyed or already off the stack.
 */
#include "game/ui/ComPopupManager.h"

#include "game/ui/SceneUiCanvas.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/CanvasScaler.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

namespace {

void LogMissingTemplate(const std::string& path) {
    engine::Debug::LogError("Prefab is null :" + path);
}

// Far from the map's world, so the UI camera and its canvas never meet a scene's objects.
const engine::Vector3 kUiRootPosition{0.0f, -10000.0f, 0.0f};
constexpr float kUiPlaneDistance = 100.0f;

} // namespace

void ComPopupManager::OnSingletonAwake() {
    // A manager object that already has a camera keeps that camera's settings and its own
    // position.
    if (GetComponent<engine::Camera>() == nullptr) {
        transform()->set_position(kUiRootPosition);
        auto* camera = gameObject()->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        // 1920 / 200 gives 9.6, half the view's height, so the view is 19.2 units tall and 100
        // layout units span one world unit.
        camera->set_orthographicSize(kReferenceHeight / 200.0f);
        // Clearing only depth keeps the picture drawn by cameras of lower depth, so the scene
        // stays visible behind the popups.
        camera->set_clearFlags(engine::CameraClearFlags::Depth);
        camera->set_depth(10.0f);
    }
    if (!uiRootWidth) {
        auto* canvasObject = engine::GameObject::Create("UIRoot", transform());
        canvasObject->AddComponent<engine::RectTransform>();
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->set_renderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->set_planeDistance(kUiPlaneDistance);
        // This relies on the camera step above having run, since the camera is looked up on the
        // manager's own object.
        canvas->set_worldCamera(GetComponent<engine::Camera>());
        canvas->set_sortingOrder(kSortingOrder);
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->set_referenceResolution({kReferenceWidth, kReferenceHeight});
        // The whole reference layout fits on any screen, portrait or landscape.
        scaler->set_screenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
        canvasObject->AddComponent<engine::GraphicRaycaster>();
        auto* widthObject = engine::GameObject::Create("UIRoot_Width", canvasObject->transform());
        auto* width = widthObject->AddComponent<engine::RectTransform>();
        // Anchors from (0, 0) to (1, 1) with zero offsets make this child cover the whole canvas
        // at any size.
        width->set_anchorMin(engine::Vector2::zero());
        width->set_anchorMax(engine::Vector2::one());
        width->set_offsetMin(engine::Vector2::zero());
        width->set_offsetMax(engine::Vector2::zero());
        uiRootWidth = engine::Ref<engine::Transform>(width);
    }
    // The manager outlives every scene, so its own event system does too: a scene's event system goes
    // with its scene, and the manager made while the start page's was current would otherwise leave
    // the next scene with none, taking no tap at all.
    if (GetComponentInChildren<engine::EventSystem>(true) == nullptr) {
        engine::GameObject::Create("EventSystem", transform())->AddComponent<engine::EventSystem>();
    }
}

ComPopupBase* ComPopupManager::ShowPopupWithBase(const std::string& templatePath, PrePopHideType hideType,
                                                 engine::Transform* parent) {
    return ShowPopupWithBase(templatePath, hideType, parent, nullptr);
}

ComPopupBase* ComPopupManager::ShowPopupWithBase(const std::string& templatePath, PrePopHideType hideType,
                                                 engine::Transform* parent, const PopupAction& afterPush) {
    auto* templ = engine::Resources::Load<engine::GameObject>(templatePath);
    if (templ == nullptr) {
        LogMissingTemplate(templatePath);
        return nullptr;
    }
    return Show(templ, templatePath, hideType, parent, afterPush);
}

engine::GameObject* ComPopupManager::ShowPopupWithPrefab(const std::string& templatePath, PrePopHideType hideType,
                                                         engine::Transform* parent) {
    ComPopupBase* popup = ShowPopupWithBase(templatePath, hideType, parent, nullptr);
    return popup ? popup->gameObject() : nullptr;
}

engine::GameObject* ComPopupManager::ShowPopupByPrefab(engine::GameObject* templ, PrePopHideType hideType,
                                                       engine::Transform* parent) {
    return ShowPopupByPrefab(templ, hideType, parent, nullptr);
}

engine::GameObject* ComPopupManager::ShowPopupByPrefab(engine::GameObject* templ, PrePopHideType hideType,
                                                       engine::Transform* parent, const PopupAction& afterPush) {
    if (templ == nullptr) {
        engine::Debug::LogError("ComPopupManager->ShowPopupByPrefab: no popup template");
        return nullptr;
    }
    // Show gives a popup for any template that isn't null, adding the base component if needed, so
    // its result is used without a check.
    return Show(templ, templ->name(), hideType, parent, afterPush)->gameObject();
}

ComPopupBase* ComPopupManager::Show(engine::GameObject* templ, const std::string& popupKey, PrePopHideType hideType,
                                    engine::Transform* parent, const PopupAction& afterPush) {
    // Read from the template because the parent has to be chosen before the copy exists.
    const auto* templPopup = templ->GetComponent<ComPopupBase>();
    const bool onTop = templPopup != nullptr && templPopup->forceOnTop;
    engine::Transform* root = uiRootWidth ? uiRootWidth.get() : transform();
    // A given parent wins even for a popup kept on top; without one, such a popup gets no parent
    // and any other goes under the root.
    engine::Transform* under = parent != nullptr ? parent : (onTop ? nullptr : root);
    auto* go = engine::Object::Instantiate(templ, under, false);
    if (under == nullptr) {
        // Out of the popup root, a popup kept on top is a screen canvas of its own above the root's.
        SceneUiCanvas::Make(go, kOnTopSortingOrder);
    }
    engine::Transform* t = go->transform();
    t->set_localScale(engine::Vector3::one());
    t->set_localPosition(engine::Vector3::zero());
    auto* popup = go->GetComponent<ComPopupBase>();
    if (popup == nullptr) {
        popup = go->AddComponent<ComPopupBase>();
    }
    // These fields are filled before the push because Refresh reads the hide type and
    // GetExistPopBase matches on the key.
    popup->popupKey = popupKey;
    popup->_hideType = hideType;
    popup->_manager = engine::Ref<ComPopupManager>(this);
    popup->OnPushed();
    _stack.emplace_back(popup);
    // Popups that stay on top keep drawing above the newcomer.
    if (!onTop && under != nullptr) {
        // The list runs oldest first, so several popups kept on top keep their order: moving A and
        // then B to the end leaves B last.
        for (ComPopupBase* open : existPopupList()) {
            if (open->forceOnTop && open->transform()->parent() == under) {
                open->transform()->SetAsLastSibling();
            }
        }
    }
    // Visibility is settled before afterPush runs, so the callback sees the stack as it will
    // stand.
    Refresh();
    if (afterPush) {
        afterPush(popup);
    }
    return popup;
}

// Builds a fresh list on each call, so a caller can walk it while the stack itself changes. The
// pointers are for immediate use and aren't meant to be stored.
std::vector<ComPopupBase*> ComPopupManager::existPopupList() {
    std::vector<ComPopupBase*> open;
    for (const auto& ref : _stack) {
        if (ComPopupBase* p = ref.get(); p != nullptr && !p->IsDestroyPending() && !p->_leftStack) {
            open.push_back(p);
        }
    }
    return open;
}

ComPopupBase* ComPopupManager::GetExistPopBase(const std::string& key) {
    auto open = existPopupList();
    // Walks from the newest end, so when two open popups share a key the later one is found.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if ((*it)->popupKey == key) {
            return *it;
        }
    }
    return nullptr;
}

void ComPopupManager::Remove(ComPopupBase* popup) {
    // Dead Refs are swept out along with the popup; if the popup isn't in the stack, only the
    // sweep and the refresh happen.
    std::erase_if(_stack, [popup](const engine::Ref<ComPopupBase>& r) { return !r || r.get() == popup; });
    Refresh();
}

// Walks from newest to oldest, carrying down what the popups above demand. With A (NotHide), B
// (HideAll) and C (HideGrayBg) opened in that order, C stays whole, B loses its grey background
// and A is hidden. Once B leaves, A becomes active again and gets OnReShow, but its background is
// now hidden because of C.
void ComPopupManager::Refresh() {
    auto open = existPopupList();
    bool hideAll = false;
    bool hideGray = false;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        ComPopupBase* p = *it;
        engine::GameObject* go = p->gameObject();
        const bool hide = hideAll && !p->forceOnTop;
        // A popup that something else made inactive isn't marked, so the branch below won't
        // activate it later.
        if (hide && !p->_hiddenByStack && go->activeSelf()) {
            p->_hiddenByStack = true;
            go->SetActive(false);
        } else if (!hide && p->_hiddenByStack) {
            p->_hiddenByStack = false;
            go->SetActive(true);
            p->OnReShow();
        }
        if (engine::Graphic* gray = p->grayBg.get()) {
            // A popup hidden as a whole doesn't also need its background hidden, so an earlier
            // background mark is undone here and set again, if still needed, when the popup
            // returns.
            const bool hideBg = hideGray && !hide && !p->forceOnTop;
            if (hideBg && !p->_grayHiddenByStack && gray->gameObject()->activeSelf()) {
                p->_grayHiddenByStack = true;
                gray->gameObject()->SetActive(false);
            } else if (!hideBg && p->_grayHiddenByStack) {
                p->_grayHiddenByStack = false;
                gray->gameObject()->SetActive(true);
            }
        }
        // Updated after the popup itself is handled, so a hide type affects only older popups.
        // Popups kept on top and hidden ones count here too.
        hideAll = hideAll || p->hideType() == PrePopHideType::HideAll;
        hideGray = hideGray || p->hideType() == PrePopHideType::HideGrayBg;
    }
}

// The caller's name must not be null, since a std::string is built from it.
void ComPopupManager::LogMissingPopup(const char* caller, const std::string& templatePath) {
    engine::Debug::LogError(std::string(caller) + ": the template [" + templatePath + "] has no popup of its kind");
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComPopupManager)
