#pragma once
// Shared by the heads-up bar tests: the scene the game says it shows (the map or another), and
// bare popup templates for the popups the bars open, so a test can see what opened and answer it.

#include "game/core/tests/GoodsTestSupport.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"

#include <memory>
#include <string>
#include <vector>

namespace hudtest {

class HudSceneData : public studio::IMirraSceneGlobalData {
public:
    studio::MirraSceneID CurSceneID() const override { return cur; }
    void set_CurSceneID(studio::MirraSceneID id) override { cur = id; }
    studio::MirraSceneID FrontSceneID() const override { return studio::MirraSceneID::None; }
    void SetSceneIDs(studio::MirraSceneID c, studio::MirraSceneID) override { cur = c; }
    void set_EnterSceneID(studio::MirraSceneID) override {}
    bool CanShowInterstitialBetweenScene(studio::MirraSceneID, studio::MirraSceneID) override {
        return false;
    }
    studio::MirraSceneID cur = studio::MirraSceneID::None;
};

// Registers bare templates of the given popup types under their paths while it lives.
class HudPopupTemplates {
public:
    template <class T> void Add(const std::string& path) {
        engine::Templates::Register(path, [path] {
            auto* root = engine::GameObject::Create(path);
            root->AddComponent<T>();
            return root;
        });
        paths_.push_back(path);
    }
    ~HudPopupTemplates() {
        for (const std::string& path : paths_) {
            engine::Templates::Unregister(path);
        }
    }

private:
    std::vector<std::string> paths_;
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
