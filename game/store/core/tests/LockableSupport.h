#pragma once
// The world of the lockable item and store widget tests: a game database with the dress state, the
// store signals, the global game data, and a modality layer that opens every popup it is given so
// the store popups can be seen. Store clicks and analytics events are recorded.

#include "analytics/MirraFlurry.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/IService.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/KernelServices.h"
#include "framework/services/modality/AppModalHandle.h"
#include "framework/services/modality/AppModalView.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameDressStateModel.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/StoreClickSignal.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"
#include "studio/ui/MirraUISignals.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace locktest {

// A store view whose price text the test chooses (empty: the store does not know it yet).
template <class Base> class LockablePriced : public Base {
    HF_COMPONENT(LockablePriced, "locktest::LockablePriced")

public:
    LockablePriced() = default;
    LockablePriced(const LockablePriced&) = default;
    std::string shownPrice;

protected:
    std::string PriceText() override { return shownPrice; }
};

// Opens whatever it is given at once and remembers the template names.
class LockableModality : public fw::IModalityManager, public fw::NullService {
public:
    std::shared_ptr<fw::IModalHandle> Add(std::shared_ptr<fw::IModalHandle> handle, bool, bool) override {
        auto* app = dynamic_cast<fw::AppModalHandleBase*>(handle.get());
        opened.push_back(app ? app->prefabPath().value_or("") : std::string());
        masks.push_back(handle->MaskType());
        handles.push_back(handle);
        handle->Open();
        return handle;
    }
    bool IsModalPresent() const override { return !handles.empty(); }
    std::string ModalName() const override { return opened.empty() ? std::string() : opened.back(); }
    void CloseAllModals() override {}

    std::vector<std::string> opened;
    std::vector<fw::IModalMaskType> masks;
    std::vector<std::shared_ptr<fw::IModalHandle>> handles;
};

class LockableWorldTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = binder();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        b.Bind<game::GameDressStateModel>().ToSingleton();
        b.Bind<studio::MirraStoreUpdateStateSignal>().ToSingleton();
        b.Bind<game::UpdateRvStatusSignal>().ToSingleton();
        b.Bind<game::StoreClickSignal>().ToSingleton();
        b.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        b.Bind<studio::MirraPopupShowSignal>().ToSingleton();
        b.Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        b.Bind<studio::MirraRemovePopupSignal>().ToSingleton();
        modality_ = std::make_shared<LockableModality>();
        b.Bind<fw::IModalityManager>().ToValue(modality_);
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        b.Bind<game::GameGlobalData>().ToValue(global_);
        studio::MirraRoot::set_Context(context_.get());
        b.GetInstance<game::StoreClickSignal>()->AddListener(
            [this](const std::string& name) { clicks_.push_back(name); });
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                std::string line = name;
                for (const auto& [key, value] : parameters) {
                    const auto* text = std::any_cast<std::string>(&value);
                    line += " " + key + "=" + (text ? *text : std::string("?"));
                }
                events_.push_back(line);
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        studio::MirraRoot::set_Context(nullptr);
        modality_->handles.clear();
        context_.reset();
        global_.reset();
        GameDbTest::TearDown();
    }

    inject::InjectionBinder& binder() { return context_->injectionBinder(); }
    std::shared_ptr<game::GameDressStateModel> dress() { return binder().GetInstance<game::GameDressStateModel>(); }
    // The dress state as the next start reads it from the database.
    std::shared_ptr<game::GameDressStateModel> RestartDress() {
        binder().Unbind<game::GameDressStateModel>();
        binder().Bind<game::GameDressStateModel>().ToSingleton();
        return dress();
    }
    // Makes a store item owned (or not) and tells the store views, as a finished purchase does.
    void SetOwned(studio::MirraStoreID id, bool owned) {
        game::MirraStoreControl::Instance()->UpdateItemPurchaseState(id, owned);
        StoreUpdated();
    }
    void StoreUpdated() { binder().GetInstance<studio::MirraStoreUpdateStateSignal>()->Dispatch(); }
    void RvStatusChanged() { binder().GetInstance<game::UpdateRvStatusSignal>()->Dispatch(); }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<LockableModality> modality_;
    std::shared_ptr<game::GameGlobalData> global_;
    std::vector<std::string> clicks_;
    std::vector<std::string> events_;
};

} // namespace locktest
