// The layer-2 debug menu: entries by order, the ActiveFunc filter at each opening, independent
// menus, child layers with buttons, and no menu while the debug tools are off.
#include "debug/DebugLayer2.h"
#include "debug/tools/DebugLayer2Button.h"
#include "debug/tools/DebugLayer2ChildLayer.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using debugtools::DebugLayer2;

// The tests register entries in DebugLayer2::Config, open a menu with Create(), step frames so
// that it builds, and then inspect Items(). SetUp turns the debug tools on and provides four
// templates that produce plain objects named after their path, so an entry can be recognised by
// name alone.
class DebugLayer2Test : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
        studio::DebugSettings::Instance()->set_IsEnabled(true);
        // Registrations belong to the static Config and outlast any menu, so they are cleared
        // here. Otherwise entries from an earlier test would show up in the lists compared below.
        DebugLayer2::Config::Clear();
        for (const char* path : {"Layer2TestA", "Layer2TestB", "Layer2TestC", "Layer2TestD"}) {
            // The path is captured by value because the factory runs after the loop has moved on.
            // Copying the pointer is enough, since it points to a string literal.
            templates_.push_back(std::make_unique<hftest::ScopedTemplate>(
                path, [path] { return engine::GameObject::Create(path); }));
        }
    }
    void TearDown() override {
        templates_.clear();
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    // Returns the item names in menu order without the suffix of instantiated objects:
    // "Layer2TestA(Clone)" loses its last 7 characters and becomes "Layer2TestA". An item that no
    // longer exists is listed as "<gone>" instead of being dereferenced.
    static std::vector<std::string> Built(const DebugLayer2* menu) {
        std::vector<std::string> names;
        for (const auto& item : menu->Items()) {
            std::string name = item ? item->name() : "<gone>";
            if (name.ends_with("(Clone)")) {
                name.resize(name.size() - 7);
            }
            names.push_back(name);
        }
        return names;
    }
    std::vector<std::unique_ptr<hftest::ScopedTemplate>> templates_;
};

TEST_F(DebugLayer2Test, EachOpeningBuildsTheEntriesHighestOrderFirstAndAsksTheirFilterAgain) {
    // Both locals are captured by reference in the registered callbacks, so the menus may call
    // those callbacks only while this test is running.
    bool showD = false;
    int madeA = 0;
    auto a = DebugLayer2::Config::Add("Layer2TestA");
    a->order = 10;
    a->OnCreateAction = [&](engine::GameObject* go) {
        // The comparison adds 1 for a proper object and 0 for a null or wrongly named one, so the
        // counter reaches its expected value only through correct calls.
        madeA += go != nullptr && go->name().starts_with("Layer2TestA");
    };
    DebugLayer2::Config::Add("Layer2TestB");
    auto d = DebugLayer2::Config::Add("Layer2TestD");
    d->order = 7;
    // The filter reads showD when a menu is built. It is false for the first menu, which leaves D
    // out, and true for the second, where D with order 7 lands between A with 10 and C with 5.
    d->ActiveFunc = [&] { return showD; };
    DebugLayer2::Config::Add("Layer2TestC")->order = 5;
    DebugLayer2::Config::Add(debugtools::DebugLayer2PrefabsDataPtr{}); // ignored
    DebugLayer2::Config::Add("Layer2TestMissing")->order = -1;         // logged, left out

    DebugLayer2* first = DebugLayer2::Create();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Items().empty()) << "the menu builds when it starts";
    // Create() only makes the menu. The entries appear during this frame, so Items() must not be
    // compared earlier.
    StepFrames(1);
    EXPECT_EQ(Built(first), (std::vector<std::string>{"Layer2TestA", "Layer2TestC", "Layer2TestB"}));
    EXPECT_EQ(madeA, 1);
    ExpectLogContains("no template Layer2TestMissing");
    for (const auto& item : first->Items()) {
        EXPECT_EQ(item->transform()->parent(), first->m_Root.get());
    }

    showD = true;
    DebugLayer2* second = DebugLayer2::Create();
    StepFrames(1);
    EXPECT_EQ(Built(second),
              (std::vector<std::string>{"Layer2TestA", "Layer2TestD", "Layer2TestC", "Layer2TestB"}));
    // The count goes from 1 to 2 because the create action runs once for each opening.
    EXPECT_EQ(madeA, 2);

    // Closing one menu leaves the other, and the registrations stay.
    second->m_ButtonClose->onClick().Invoke();
    StepFrames(1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<DebugLayer2>(), std::vector<DebugLayer2*>{first});
    EXPECT_TRUE(DebugLayer2::IsOpen());
    // Layers() lists the paths in the order they were registered, not by their order value, and
    // keeps the path whose template was not found.
    EXPECT_EQ(DebugLayer2::Config::Layers(),
              (std::vector<std::string>{"Layer2TestA", "Layer2TestB", "Layer2TestD", "Layer2TestC",
                                        "Layer2TestMissing"}));
    // IsOpen() turns false at once, while the search for the object itself waits for the next
    // frame.
    EXPECT_TRUE(DebugLayer2::DestroyIfOpen());
    EXPECT_FALSE(DebugLayer2::IsOpen());
    StepFrames(1);
    EXPECT_EQ(engine::Object::FindObjectOfType<DebugLayer2>(), nullptr);
}

TEST_F(DebugLayer2Test, AChildLayerEntryGetsItsButtonsWhichCallTheirActionsOnEveryClick) {
    std::vector<std::string> clicks;
    DebugLayer2::Config::AddDefaultPrefabs([&](debugtools::DebugLayer2ChildLayer* layer) {
        layer->AddButton("One", [&] { clicks.push_back("One"); });
        layer->AddButton("Two", [&] { clicks.push_back("Two"); });
    });
    DebugLayer2::Config::AddDefaultPrefabs(); // registered twice: shown twice, the second empty
    DebugLayer2* menu = DebugLayer2::Create();
    // One frame builds the entries and the other lets the layout settle for the height check at
    // the end.
    StepFrames(2);
    ASSERT_EQ(Built(menu), (std::vector<std::string>{"layer2_ChildPrefabs", "layer2_ChildPrefabs"}));
    // The registration with the callback came first, so its two buttons are looked for under item
    // 0 and none under item 1.
    auto buttons = menu->Items()[0]->GetComponentsInChildren<debugtools::DebugLayer2Button>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(menu->Items()[1]->GetComponentsInChildren<debugtools::DebugLayer2Button>().empty());
    EXPECT_EQ(buttons[0]->Text(), "One");
    EXPECT_EQ(buttons[1]->Text(), "Two");
    EXPECT_TRUE(buttons[1]->gameObject()->activeInHierarchy());
    // The clicks run against the order of creation and repeat one button, so the result shows that
    // each button has its own action and keeps it after the first click.
    buttons[1]->GetComponent<engine::Button>()->onClick().Invoke();
    buttons[0]->GetComponent<engine::Button>()->onClick().Invoke();
    buttons[1]->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Two", "One", "Two"}));
    // One frame after building, the entries' root fits its content.
    EXPECT_GT(menu->m_Root->rect().height, 0.0f);
}

TEST_F(DebugLayer2Test, NoMenuOpensWhileTheDebugToolsAreOffOutsideTheStagingServer) {
    struct Case {
        const char* what;
        bool development;
        bool global;
        const char* server;
        bool opens;
    };
    // The last row opens a menu with both flags false, because the staging server is enough by
    // itself. The second row shows that another server name does not make up for a global switch
    // that is off.
    const Case cases[] = {
        {"global switch on", true, true, "pro", true},
        {"global switch off", true, false, "test", false},
        {"store build with the switch in its settings", false, true, "pro", false},
        {"store build on the staging server", false, false, "staging", true},
    };
    DebugLayer2::Config::Add("Layer2TestA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        studio::DebugSettings::Instance()->set_IsEnabled(c.global);
        online::BaasMPServerUtil::set_ServerName(c.server);
        DebugLayer2* menu = DebugLayer2::Create();
        EXPECT_EQ(menu != nullptr, c.opens);
        EXPECT_EQ(DebugLayer2::IsOpen(), c.opens);
        // The return value is ignored because some rows open nothing. Closing and stepping a frame
        // keeps a menu from one row out of the IsOpen() check of the next.
        DebugLayer2::DestroyIfOpen();
        StepFrames(1);
    }
}

} // namespace
