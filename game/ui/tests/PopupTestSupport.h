/*
 * Builds the surroundings a popup needs and records what popups do in them. SetUp makes an
 * injection context on top of the base fixture's database, binds the signals and the back-key
 * service, and hands the context to MirraRoot, where code outside the fixture finds it. From then
 * on popup signals land in trace_ and analytics events in events_, while Click drives a popup by
 * dispatching the button signal. TearDown undoes the global hooks before it frees what they point
 * to.
 */
#pragma once
// The world the popup tests run in: an engine with a game database, an injection context with the
// studio's popup signals, a back-key service that asks its listeners newest first, the game record
// and the studio's global record, and a capture of the analytics events sent.
#include "analytics/MirraFlurry.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/KernelServices.h"
#include "framework/services/tests/RecordingBackService.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace popuptest {

using fwtest::RecordingBackService;

// One captured analytics event, held by value so it can be examined after the popup that sent it
// is gone.
struct SentEvent {
    std::string name;
    analytics::MirraFlurry::Parameters parameters;
    // Gives a parameter as text for easy comparison: "-" when the key is absent, "?" when the
    // value is neither std::string nor int. An int 3 comes back as "3".
    std::string Text(const std::string& key) const {
        auto it = parameters.find(key);
        if (it == parameters.end()) {
            return "-";
        }
        // The pointer form of any_cast yields null on a type mismatch instead of throwing, and it
        // matches the exact type, so a stored const char* ends up as "?".
        if (const auto* s = std::any_cast<std::string>(&it->second)) {
            return *s;
        }
        if (const auto* i = std::any_cast<int>(&it->second)) {
            return std::to_string(*i);
        }
        return "?";
    }
};

class PopupTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        // Keeps the context's root alive when a test causes a scene load.
        engine::Object::DontDestroyOnLoad(contextRoot_);
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& binder = context_->injectionBinder();
        // The base fixture owns the database and the context merely refers to it, so the context
        // has to be released before GameDbTest::TearDown.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        // Singleton binding matters for the signals: Click and the listeners below fetch them
        // separately and must get the same object.
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<fw::SyncConfigsSignal>().ToSingleton();
        binder.Bind<game::UpdateRvStatusSignal>().ToSingleton();
        binder.Bind<studio::MirraPopupShowSignal>().ToSingleton();
        binder.Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        binder.Bind<studio::MirraRemovePopupSignal>().ToSingleton();
        binder.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        // The concrete pointer is kept so tests can call Press, while the binding shares the same
        // object under its interface.
        back_ = std::make_shared<RecordingBackService>();
        binder.Bind<fw::IBackButtonService>().ToValue(
            std::static_pointer_cast<fw::IBackButtonService>(back_));
        studio::MirraRoot::set_Context(context_.get());
        // Listeners are added after the bindings, because GetInstance needs them in place.
        binder.GetInstance<studio::MirraPopupShowSignal>()->AddListener(
            [this](const std::string& key) { trace_.push_back("shown " + key); });
        binder.GetInstance<studio::MirraPopupClosedSignal>()->AddListener(
            [this](const std::string& key) { trace_.push_back("closed " + key); });
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                events_.push_back({name, p});
            });
    }
    void TearDown() override {
        // The listener captures this and MirraRoot holds a raw context pointer, so both are
        // cleared before the context is destroyed.
        analytics::MirraFlurry::set_EventListener(nullptr);
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        GameDbTest::TearDown();
    }

    inject::InjectionBinder& binder() { return context_->injectionBinder(); }
    game::ComPopupManager& manager() { return *game::ComPopupManager::Instance(); }
    // The studio button click of a popup's button found by its path under the popup.
    void Click(game::ComPopupBase* popup, const std::string& path) {
        // Dispatches the signal directly, without a hit test, so a button covered by another popup
        // is still clicked. A failed ASSERT here leaves Click but not the calling test, which
        // carries on with the failure recorded.
        engine::Transform* t = popup->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        auto* button = t->gameObject()->GetComponent<studio::MirraUINormalButton>();
        ASSERT_NE(button, nullptr) << path;
        binder().GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(button);
    }
    // Copies the events with exactly this name, in the order they were sent.
    std::vector<SentEvent> Events(const std::string& name) const {
        std::vector<SentEvent> out;
        std::copy_if(events_.begin(), events_.end(), std::back_inserter(out),
                     [&](const SentEvent& e) { return e.name == name; });
        return out;
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<RecordingBackService> back_;
    // Popup signals in order, as "shown " or "closed " followed by the popup's key.
    std::vector<std::string> trace_;
    std::vector<SentEvent> events_;
};

} // namespace popuptest
