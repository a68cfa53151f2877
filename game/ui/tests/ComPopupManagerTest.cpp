// The game's popup stack as the studio uses it: popups from templates, hiding the ones below.
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace popuptest {

class ComPopupManagerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        for (const char* path : {"PopupTest/A", "PopupTest/B"}) {
            engine::Templates::Register(path, [path] { return engine::GameObject::Create(path); });
        }
    }
    void TearDown() override {
        hftest::EngineFixture::TearDown();
        engine::Templates::Unregister("PopupTest/A");
        engine::Templates::Unregister("PopupTest/B");
    }
};

TEST_F(ComPopupManagerTest, PopupsStackAndHideTheOnesBelowUnlessNotHide) {
    auto* manager = game::ComPopupManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto* a = manager->ShowPopupWithBase("PopupTest/A", game::PrePopHideType::HideAll, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), manager->transform());
    auto* b = manager->ShowPopupWithBase("PopupTest/B", game::PrePopHideType::NotHide, nullptr);
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "NotHide keeps the popup below visible";
    auto* c = manager->ShowPopupWithBase("PopupTest/A", game::PrePopHideType::HideAll, nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(manager->PopupCount(), 3);

    c->Close();
    StepFrames(1);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(a->gameObject()->activeSelf()) << "the NotHide popup on top showed its base too";
    EXPECT_EQ(manager->PopupCount(), 2);
}

TEST_F(ComPopupManagerTest, AMissingTemplateIsNone) {
    EXPECT_EQ(game::ComPopupManager::Instance()->ShowPopupWithBase("Popup_NoInternet",
                                                                   game::PrePopHideType::NotHide, nullptr),
              nullptr);
    ExpectLogContains("ComPopupManager->ShowPopupWithBase: no popup template [Popup_NoInternet]");
}

} // namespace popuptest
