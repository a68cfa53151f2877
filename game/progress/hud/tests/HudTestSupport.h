#pragma once
// Shared by the heads-up bar tests: the scene the game says it shows (the map or another), and
// bare popup templates for the popups the bars open, so a test can see what opened and answer it.

#include "game/core/tests/GoodsTestSupport.h"
#include "runtime/engine/core/Templates.h"
#include "studio/core/scenes/tests/FixedSceneIds.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hudtest {

using HudSceneData = studiotest::FixedSceneIds;

// Registers bare templates of the given popup types under their paths while it lives.
class HudPopupTemplates {
public:
    template <class T> void Add(const std::string& path) {
        // The shipped builder comes back afterwards, so later tests still find the program's own.
        paths_.emplace_back(path, engine::Templates::Builder(path));
        engine::Templates::Register(path, [path] {
            auto* root = engine::GameObject::Create(path);
            root->AddComponent<T>();
            return root;
        });
    }
    ~HudPopupTemplates() {
        for (auto it = paths_.rbegin(); it != paths_.rend(); ++it) {
            if (it->second) {
                engine::Templates::Register(it->first, std::move(it->second));
            } else {
                engine::Templates::Unregister(it->first);
            }
        }
    }

private:
    std::vector<std::pair<std::string, engine::TemplateBuilder>> paths_;
};

// The goods world with a scene id the bars can read.
class HudWorldTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        scene_ = std::make_shared<HudSceneData>();
        binder().Bind<studio::IMirraSceneGlobalData>().ToValue(scene_);
    }
    void TearDown() override {
        templates_.reset();
        GoodsWorldTest::TearDown();
    }
    HudPopupTemplates& templates() {
        if (!templates_) {
            templates_ = std::make_unique<HudPopupTemplates>();
        }
        return *templates_;
    }
    std::shared_ptr<HudSceneData> scene_;
    std::unique_ptr<HudPopupTemplates> templates_;
};

} // namespace hudtest
