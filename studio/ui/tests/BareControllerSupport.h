#pragma once
// A main controller without a game to start (its start module names no type) and with its screen
// mask hidden: its touch flag, its global UI module and its finger control are what the widget
// tests use.

#include "runtime/engine/core/GameObject.h"
#include "studio/core/MirraMainController.h"

namespace uitest {

// The mask object is handed back through `mask` when given.
inline studio::MirraMainController* MakeBareController(engine::GameObject** mask = nullptr) {
    auto* go = engine::GameObject::Create("MirraMainController");
    auto* screenMask = engine::GameObject::Create("ScreenMask", go->transform());
    screenMask->SetActive(false);
    auto* controller = go->AddComponent<studio::MirraMainController>();
    controller->startModuleType = "uitest::NoStartModule";
    controller->startModuleAssetPath.clear();
    controller->m_ScreenMask = engine::Ref<engine::GameObject>(screenMask);
    if (mask != nullptr) {
        *mask = screenMask;
    }
    return controller;
}

} // namespace uitest
