#pragma once
// The shared fixture of the example-screen tests: a local game server (from LocalServerFixture), the
// screen's root object, the screen on it, controls made as children of the root and the text the
// screen's output label shows.

#include "online/client/tests/AuthServerSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

#include <string>

namespace examplestest {

template <class Screen> class BaaSExamplesScreenFixture : public baastest::LocalServerFixture {
protected:
    template <class C> engine::Ref<C> Control(const std::string& name) {
        return engine::Ref<C>(engine::GameObject::Create(name, root->transform())->AddComponent<C>());
    }

    std::string Output() const { return screen->outputText->text(); }

    engine::GameObject* root = nullptr;
    Screen* screen = nullptr;
};

} // namespace examplestest
