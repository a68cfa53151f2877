// The init scene (the expansion-file scene loads it) and the kernel's template object: the scene's "Initializer" object
// carries GameInitializer, which builds the kernel from "Lumora_Application" and, once the start
// chain has run, opens the farm. The design data loads here, before anything reads a table.
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/GameDbModule.h"
#include "framework/kernel/boot/GameInitializer.h"
#include "framework/kernel/injection/StrangeRoot.h"
#include "framework/kernel/scenes/SceneManager.h"
#include "framework/services/GeneralDialogService.h"
#include "framework/services/modality/ModalityManager.h"
#include "framework/services/modality/ModalsCanvas.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameModulePreInitializer.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/scenes/SceneRegistry.h"

HF_TEMPLATE("Framework/Lumora_Application", [] {
    auto* root = engine::GameObject::Create("Lumora_Application");
    root->AddComponent<fw::GameApplication>();
    root->AddComponent<fw::GameDbModule>();
    // Services the resolver finds on the kernel object ahead of its built-in fallbacks.
    root->AddComponent<fw::SceneManager>();
    root->AddComponent<fw::ModalityManager>();
    root->AddComponent<fw::GeneralDialogService>();
    fw::ModalsCanvas::Create(root->transform());
    auto* injection = engine::GameObject::Create("StrangeRoot", root->transform());
    injection->AddComponent<fw::StrangeRoot>();
    return root;
})

// The initializer's fields are set on the template, so its copy in the scene wakes with them.
HF_TEMPLATE("Boot/Initializer", [] {
    auto* go = engine::GameObject::Create("Initializer");
    go->AddComponent<fw::GameInitializer>()->openingScene = "StartPage";
    // The game's platform services start up here, before the kernel is built.
    go->AddComponent<game::GameModulePreInitializer>();
    return go;
})

HF_SCENE("Boot", 1, [](engine::Scene) {
    // Keeps itself across scene loads; the shipped tables are used as they are (no downloads).
    engine::GameObject::Create("GameAssetsControl")->AddComponent<game::GameAssetsControl>();
    if (auto* templ = engine::Templates::Load("Boot/Initializer")) {
        engine::Object::Instantiate(templ)->set_name("Initializer");
    }
})
