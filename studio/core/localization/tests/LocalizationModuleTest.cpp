/*
 * Checks the language module inside a real context and module container. The fixture builds a bare
 * injection context, makes it and a container the global ones, and the test adds the module,
 * switches the language through its signals and removes it again. What is checked is that the
 * bindings exist exactly as long as the module does, and that a dispatched signal reaches the
 * texts.
 */
#include "framework/kernel/injection/KernelSignals.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "studio/core/localization/MirraLanguageSetting.h"
#include "studio/core/localization/MirraLanguageSignals.h"
#include "studio/core/localization/MirraLocalization.h"
#include "studio/core/localization/MirraLocalizationModule.h"
#include "studio/core/modules/MirraModuleContainer.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace studio {
namespace {

class LocalizationModuleContainer : public MirraModuleContainer {
    HF_COMPONENT(LocalizationModuleContainer, "studio::LocalizationModuleContainer")
    HF_INJECTABLE(LocalizationModuleContainer, MirraModuleContainer);

public:
    LocalizationModuleContainer() = default;
    LocalizationModuleContainer(const LocalizationModuleContainer& o) : MirraModuleContainer(o) {}
};

} // namespace
} // namespace studio

// The macro is given the name qualified with studio, so the namespaces are closed around it; the
// lookup still finds the class in this file's unnamed namespace.
HF_REGISTER_COMPONENT(studio::LocalizationModuleContainer)

namespace studio {
namespace {

class LocalizationModuleTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("ContextRoot");
        context = std::make_unique<inject::Context>(root);
        // Bound by hand, since this bare context has no game start-up to bind them.
        context->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        // The context is made global before the container is created, so that code run while the
        // component is added can already find it.
        MirraRoot::set_Context(context.get());
        container = engine::GameObject::Create("Container")->AddComponent<LocalizationModuleContainer>();
        MirraModuleContainer::set_Main(container);
    }
    void TearDown() override {
        // Both global pointers are cleared before the objects behind them go, so neither is left
        // dangling while the engine shuts down.
        MirraModuleContainer::set_Main(nullptr);
        MirraRoot::set_Context(nullptr);
        context.reset();
        EngineFixture::TearDown();
    }

    // The two raw pointers refer to objects created through the engine; the context is owned here
    // and freed in TearDown while the engine still runs.
    engine::GameObject* root = nullptr;
    std::unique_ptr<inject::Context> context;
    LocalizationModuleContainer* container = nullptr;
};

TEST_F(LocalizationModuleTest, BindsTheLanguageSwitchWhileItIsThere) {
    ASSERT_NE(container->AddModule<MirraLocalizationModule>(std::string()), nullptr);
    auto set = MirraRoot::GetInstance<MirraLanguageSetSingal>();
    auto update = MirraRoot::GetInstance<MirraLanguageUpdateSingal>();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(update, nullptr);
    int updates = 0;
    update->AddListener([&updates] { ++updates; });

    MirraLanguageSetting::LoadLanguage();
    set->Dispatch(MirraLanguage::French);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(MirraLocalization::Get("hello"), "Bonjour mobile");

    container->RemoveModule<MirraLocalizationModule>();
    // TryGetInstance answers null for a missing binding. The test still holds both signals at this
    // point, which shows that held references do not keep a binding in the context.
    EXPECT_EQ(MirraRoot::TryGetInstance<MirraLanguageUpdateSingal>(), nullptr);
    EXPECT_EQ(MirraRoot::TryGetInstance<MirraLanguageSetSingal>(), nullptr);
}

} // namespace
} // namespace studio
