#pragma once
// Shared by the activity tests: an engine with a bare game context (the kernel signals, the state
// model and a global game data without a record) so the activity views register and listen, and
// builders of the frame's scene pieces: a bar with its image and icon animation, a row of hearts.

#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "game/care/ActivityFillBar.h"
#include "game/care/ActivityHartUiControl.h"
#include "game/core/GameGlobalData.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/engine/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace activitytest {

class ActivityWorldTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        contextRoot_ = engine::GameObject::Create("ActivityContext");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = context_->injectionBinder();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        global_ = std::make_shared<game::GameGlobalData>(nullptr);
        b.Bind<game::GameGlobalData>().ToValue(global_);
        studio::MirraRoot::set_Context(context_.get());
    }
    void TearDown() override {
        for (const std::string& path : templates_) {
            engine::Templates::Unregister(path);
        }
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        global_.reset();
        EngineFixture::TearDown();
    }

    // A bar whose image starts empty, with an icon child carrying an animation.
    game::ActivityFillBar* MakeBar(float maxValue = 100.0f) {
        auto* go = engine::GameObject::Create("ActivityBar");
        auto* image = go->AddComponent<engine::Image>();
        image->set_fillAmount(0.0f);
        auto* icon = engine::GameObject::Create("ActivityBarIcon", go->transform());
        icon->AddComponent<engine::Animation>();
        auto* bar = go->AddComponent<game::ActivityFillBar>();
        bar->fillUi = engine::Ref<engine::Image>(image);
        bar->maxValue = maxValue;
        return bar;
    }
    static float BarFill(game::ActivityFillBar* bar) { return bar->fillUi->fillAmount(); }

    // Hearts, each an object with a canvas group and an image.
    game::ActivityHartUiControl* MakeHearts(int count) {
        auto* row = engine::GameObject::Create("ActivityHearts");
        auto* hearts = row->AddComponent<game::ActivityHartUiControl>();
        for (int i = 0; i < count; ++i) {
            auto* heart = engine::GameObject::Create("Heart" + std::to_string(i), row->transform());
            heart->AddComponent<engine::CanvasGroup>()->set_alpha(0.0f);
            heart->AddComponent<engine::Image>();
            hearts->hartUis.emplace_back(heart);
        }
        return hearts;
    }
    static bool HeartLit(game::ActivityHartUiControl* hearts, int index) {
        return hearts->hartUis[static_cast<size_t>(index)]->GetComponent<engine::Image>()->color() ==
               engine::Color::white();
    }

    // A bare popup template under the path, removed after the test.
    void AddPopupTemplate(const std::string& path) {
        engine::Templates::Register(path, [path] { return engine::GameObject::Create(path); });
        templates_.push_back(path);
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<game::GameGlobalData> global_;
    std::vector<std::string> templates_;
};

} // namespace activitytest
