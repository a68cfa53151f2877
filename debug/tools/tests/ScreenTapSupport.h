#pragma once
// Touches at a control's place on the screen for the debug-tool tests: the centre of a rectangle
// on an overlay canvas (whose world units are screen pixels), and a layer-2 menu opened onto a test
// canvas of its own, so that its entries take touches as on the device.
#include "debug/DebugLayer2.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace screentap {

inline engine::Vector2 ScreenCentre(const engine::RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

// The centre of the named object's rectangle below `root`; fails the test when there is none.
inline engine::Vector2 ScreenCentreOf(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root->transform()->Find(path);
    EXPECT_NE(found, nullptr) << path;
    const auto* rect = found != nullptr ? found->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    EXPECT_NE(rect, nullptr) << path;
    return rect != nullptr ? ScreenCentre(rect) : engine::Vector2{-1, -1};
}

// A new menu (not yet started) on a 1000 x 1000 overlay canvas; null when it cannot open.
inline debugtools::DebugLayer2* OpenMenuOnCanvas() {
    auto* canvas = engine::uitest::MakeCanvas("MenuCanvas", 100);
    debugtools::DebugLayer2* menu = debugtools::DebugLayer2::Create();
    if (menu != nullptr) {
        menu->transform()->SetParent(canvas->transform(), false);
    }
    return menu;
}

// The built entry of that template in the menu, or null.
inline engine::GameObject* MenuItem(const debugtools::DebugLayer2* menu, const std::string& name) {
    for (const auto& item : menu->Items()) {
        if (item && item->name().starts_with(name) &&
            (item->name().size() == name.size() || item->name()[name.size()] == '(')) {
            return item.get();
        }
    }
    return nullptr;
}

} // namespace screentap
