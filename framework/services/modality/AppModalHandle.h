#pragma once
// AppModalHandle: the modal handle callers build to show a popup through the modality manager. It
// names the popup's template by resource path or as an existing scene object, optionally with a
// data record (handed to the popup's IModalDataReceiver before it opens) and a mask type. When the
// manager opens it, the handle takes an instance from the kernel's object pool (when the pool
// knows the template) or makes one from the template (an existing object is used itself), places
// it under Parent and opens its AppModalView; when the manager is done with it, Destroy releases
// the instance to the pool, destroys it, or puts an existing object back under its former parent.
//
//     manager->Add(std::make_shared<fw::AppModalHandle<>>("GamePopups/SettingsModal"), true, false);
//
// Handles are shared objects (std::make_shared): the manager holds the ones it shows or waits
// with; the popup instance belongs to the engine.
#include "framework/services/KernelServices.h"
#include "framework/services/modality/IModalDataReceiver.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace fw {

class AppModalView;
class IAssetManager;
class ObjectPool;

// Everything of a handle but its data record.
class AppModalHandleBase : public IModalHandle, public std::enable_shared_from_this<AppModalHandleBase> {
public:
    ~AppModalHandleBase() override;
    AppModalHandleBase(const AppModalHandleBase&) = delete;
    AppModalHandleBase& operator=(const AppModalHandleBase&) = delete;

    base::Event<IModalHandle*>& CloseCompleteEvent() override { return _closeCompleteEvent; }
    base::Event<>& OpenHandlerEvent() override { return _openHandlerEvent; }
    base::Event<>& CloseHandlerEvent() override { return _closeHandlerEvent; }
    IModalMaskType MaskType() const override { return _maskType; }
    void set_MaskType(IModalMaskType maskType) override { _maskType = maskType; }
    engine::GameObject* Parent() const override { return _parent.get(); }
    void set_Parent(engine::GameObject* parent) override {
        _parent = engine::Ref<engine::GameObject>(parent);
    }
    std::string Name() const override;

    // Shows the popup: nothing when it is already shown. A failure to make the instance is logged
    // and reported through CloseCompleteEvent at once.
    void Open() override;
    void Close() override;
    void MoveToBackground() override;
    void RetunToForeground() override;
    // Gives the instance back (pool, destruction or former parent); nothing without one.
    void Destroy() override;

    // Where an existing object lived before it was shown; null for none.
    engine::GameObject* originParent() const { return _originParent.get(); }
    // The live popup view while the modal is shown, else null.
    AppModalView* appModalView() const;
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    bool IsUsingExistingGameObject() const { return !_prefabPath.has_value(); }
    bool IsCached() const;
    const std::optional<std::string>& prefabPath() const { return _prefabPath; }
    engine::GameObject* prefab() const { return _prefab.get(); }

protected:
    AppModalHandleBase();
    explicit AppModalHandleBase(engine::GameObject* prefab);
    explicit AppModalHandleBase(std::string prefabPath);

    // Hands the data record to the popup's receiver on the view's object.
    virtual void DeliverData(engine::GameObject& viewObject) = 0;

private:
    void Initialise();
    AppModalView* CreateView();
    AppModalView* GetViewFromCache();
    // The view's close completed.
    void OnCloseComplete();
    AppModalView* Failed(const std::string& message, engine::GameObject* instance);

    base::Event<IModalHandle*> _closeCompleteEvent;
    base::Event<> _openHandlerEvent;
    base::Event<> _closeHandlerEvent;
    std::optional<std::string> _prefabPath;
    engine::Ref<engine::GameObject> _prefab;
    IModalMaskType _maskType = IModalMaskType::Masked;
    engine::Ref<engine::GameObject> _parent;
    engine::Ref<engine::GameObject> _originParent;
    engine::Ref<AppModalView> _view;
    base::EventToken _viewCloseToken = 0;
    std::shared_ptr<IAssetManager> _assetManager;
    std::string _id;
    engine::Ref<ObjectPool> _objectPool;
};

// A handle over a data record of type TData; AppModalHandle<> carries any value.
template <class TData = std::any> class AppModalHandle : public AppModalHandleBase {
public:
    AppModalHandle() = default;
    explicit AppModalHandle(engine::GameObject* prefab) : AppModalHandleBase(prefab) {}
    explicit AppModalHandle(std::string prefabPath) : AppModalHandleBase(std::move(prefabPath)) {}
    explicit AppModalHandle(const char* prefabPath) : AppModalHandleBase(std::string(prefabPath)) {}
    AppModalHandle(engine::GameObject* prefab, TData data)
        : AppModalHandleBase(prefab), Data(std::move(data)) {}
    AppModalHandle(std::string prefabPath, TData data)
        : AppModalHandleBase(std::move(prefabPath)), Data(std::move(data)) {}
    AppModalHandle(std::string prefabPath, IModalMaskType maskType)
        : AppModalHandleBase(std::move(prefabPath)) {
        set_MaskType(maskType);
    }

    TData Data{};

protected:
    void DeliverData(engine::GameObject& viewObject) override {
        if (auto* receiver = viewObject.GetComponent<IModalDataReceiver<TData>>()) {
            receiver->SetData(Data);
        }
    }
};

} // namespace fw
