/*
 * Turns a request to show a popup into one live view and later undoes it. Open draws an instance
 * from the pool or goes through CreateView, stores the view, hands over the data, subscribes to
 * the view's close event and opens it. The end of the view's close arrives in OnCloseComplete,
 * which raises the handle's own events but leaves the instance in place until Destroy is called.
 * The methods share _view and do nothing to the popup while it is empty.
 */
#include "framework/services/modality/AppModalHandle.h"

#include "framework/core/collections/ObjectPool.h"
#include "framework/kernel/assets/IAssetManager.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"

namespace fw {

namespace {
constexpr const char* kTag = "AppModalHandle";

void LogError(const std::string& message) {
    engine::Debug::LogError(std::string(kTag) + ": " + message);
}
} // namespace

AppModalHandleBase::AppModalHandleBase() {
    Initialise();
}

AppModalHandleBase::AppModalHandleBase(engine::GameObject* prefab) : _prefab(prefab) {
    Initialise();
}

AppModalHandleBase::AppModalHandleBase(std::string prefabPath) : _prefabPath(std::move(prefabPath)) {
    Initialise();
}

// The view can outlive the handle, and its callback holds a bare this, so the subscription has to
// end here. The popup instance itself is left alone.
AppModalHandleBase::~AppModalHandleBase() {
    if (AppModalView* view = _view.get()) {
        view->CloseCompleteEvent().Unsubscribe(_viewCloseToken);
    }
}

// Without a GameApplication both references stay null; IsCached then answers false and CreateView
// loads through Resources.
void AppModalHandleBase::Initialise() {
    if (GameApplication* kernel = GameApplication::Instance()) {
        _assetManager = kernel->SharedAssetManager();
        _objectPool = engine::Ref<ObjectPool>(kernel->GetComponent<ObjectPool>());
    }
    _maskType = IModalMaskType::Masked;
}

// A handle built from a path has an empty name until CreateView has loaded the template; taking an
// instance from the pool by path leaves it empty.
std::string AppModalHandleBase::Name() const {
    engine::GameObject* templ = _prefab.get();
    return templ != nullptr ? templ->name() : std::string();
}

AppModalView* AppModalHandleBase::appModalView() const {
    return _view.get();
}

bool AppModalHandleBase::IsCached() const {
    ObjectPool* pool = _objectPool.get();
    if (pool == nullptr) {
        return false;
    }
    if (engine::GameObject* templ = _prefab.get()) {
        return pool->IsInPool(templ);
    }
    return _prefabPath.has_value() && pool->IsInPool(*_prefabPath);
}

void AppModalHandleBase::Open() {
    if (_view.get() != nullptr) {
        return;
    }
    // A failure below raises CloseCompleteEvent, whose subscribers may drop the last owner.
    const auto keep = weak_from_this().lock();
    AppModalView* view = IsCached() ? GetViewFromCache() : CreateView();
    if (view == nullptr) {
        return;
    }
    // Set before receivers and open handlers run, so that they already find the view through
    // appModalView().
    _view = engine::Ref<AppModalView>(view);
    DeliverData(*view->gameObject());
    // Subscribed before the view opens, because a view closed while still Opening completes its
    // close at once.
    _viewCloseToken = view->CloseCompleteEvent().Subscribe([this] { OnCloseComplete(); });
    _openHandlerEvent.Invoke();
    // Read again rather than reusing the local pointer: an open handler may have called Destroy,
    // which empties _view.
    if (AppModalView* live = _view.get()) {
        live->Open();
    }
}

// Returns null so that callers can report and leave in one statement. Open has not set _view yet
// at this point, so a subscriber that answers the event with Destroy finds nothing to give back.
AppModalView* AppModalHandleBase::Failed(const std::string& message, engine::GameObject* instance) {
    LogError(message);
    if (instance != nullptr) {
        engine::Object::Destroy(instance);
    }
    _closeCompleteEvent.Invoke(this);
    return nullptr;
}

AppModalView* AppModalHandleBase::CreateView() {
    engine::GameObject* instance = nullptr;
    if (IsUsingExistingGameObject()) {
        instance = _prefab.get();
        if (instance == nullptr) {
            return Failed("Open: the handle has no object to show", nullptr);
        }
        // The former parent must be read before SetParent below replaces it, as Destroy needs it
        // to put the object back.
        engine::Transform* formerParent = instance->transform()->parent();
        _originParent = engine::Ref<engine::GameObject>(formerParent ? formerParent->gameObject() : nullptr);
    } else {
        engine::GameObject* templ = nullptr;
        // The path holds a value in this branch, since IsUsingExistingGameObject is false exactly
        // when _prefabPath is set.
        if (_assetManager) {
            templ = _assetManager->Load<engine::GameObject>(*_prefabPath);
        } else {
            templ = engine::Resources::Load<engine::GameObject>(*_prefabPath);
        }
        if (templ == nullptr) {
            return Failed("Open prefab " + *_prefabPath + " not found", nullptr);
        }
        // Keeping the template lets Name answer and makes later IsCached calls ask the pool by
        // object instead of by path.
        _prefab = engine::Ref<engine::GameObject>(templ);
        instance = engine::Object::Instantiate(templ);
    }
    engine::GameObject* parent = _parent.get();
    instance->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    auto* view = instance->GetComponent<AppModalView>();
    if (view == nullptr) {
        return Failed("Open " + instance->name() + " does not contain AppModalBase component", instance);
    }
    return view;
}

AppModalView* AppModalHandleBase::GetViewFromCache() {
    ObjectPool* pool = _objectPool.get();
    engine::GameObject* templ = _prefab.get();
    engine::GameObject* instance = nullptr;
    if (pool != nullptr) {
        // Same preference as in IsCached, object before path. With no template object, IsCached
        // can only have said yes through the path, so it holds a value.
        instance = templ != nullptr ? pool->Allocate(templ) : pool->Allocate(*_prefabPath);
    }
    if (instance == nullptr) {
        return Failed("GetViewFromCache: the object pool gave no instance of " +
                          (templ != nullptr ? templ->name() : _prefabPath.value_or(std::string())),
                      nullptr);
    }
    engine::GameObject* parent = _parent.get();
    engine::Transform* parentTransform = parent ? parent->transform() : nullptr;
    if (instance->transform()->parent() != parentTransform) {
        instance->transform()->SetParent(parentTransform, false);
    }
    auto* view = instance->GetComponent<AppModalView>();
    if (view == nullptr) {
        return Failed("GetViewFromCache " + instance->name() + " dous not contain AppModalBase component",
                      instance);
    }
    return view;
}

void AppModalHandleBase::OnCloseComplete() {
    const auto keep = weak_from_this().lock();
    // Close handlers run before CloseCompleteEvent because the modality manager answers the latter
    // with Destroy; in this order they still find the view. The shared pointer above keeps the
    // handle alive if a subscriber drops the last owner.
    _closeHandlerEvent.Invoke();
    _closeCompleteEvent.Invoke(this);
}

// Only starts the close. When the view's closing takes time, the handle's events follow later,
// once the view reports completion.
void AppModalHandleBase::Close() {
    if (AppModalView* view = _view.get()) {
        view->Close();
    }
}

void AppModalHandleBase::MoveToBackground() {
    if (AppModalView* view = _view.get()) {
        view->MoveToBackground();
    }
}

void AppModalHandleBase::RetunToForeground() {
    if (AppModalView* view = _view.get()) {
        view->RetunToForeground();
    }
}

void AppModalHandleBase::Destroy() {
    AppModalView* view = _view.get();
    if (view == nullptr) {
        return;
    }
    // Unsubscribing first keeps a recycled view from reporting its next close to this handle.
    view->CloseCompleteEvent().Unsubscribe(_viewCloseToken);
    _viewCloseToken = 0;
    engine::GameObject* instance = view->gameObject();
    if (IsUsingExistingGameObject()) {
        if (engine::GameObject* origin = _originParent.get()) {
            instance->transform()->SetParent(origin->transform(), true);
        } else {
            engine::Object::Destroy(instance);
        }
    } else if (ObjectPool* pool = _objectPool.get(); pool != nullptr && pool->IsInstanceAllocated(instance)) {
        // The pool is asked about the instance, not the template, so one that the pool did not
        // allocate is destroyed instead.
        pool->Release(instance);
    } else {
        engine::Object::Destroy(instance);
    }
    // With _view empty, a later Open fetches or makes a new instance.
    _view.Reset();
}

} // namespace fw
