/*
 * Checks that templates registered by path come back through Resources as game objects. They are
 * registered before the engine exists and loaded inside its scope. The cache is emptied before the
 * engine goes, and the registrations, which outlive it, are removed last.
 */
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TemplateAssets, GameObjectsLoadAsTheEnginesTemplates) {
    Templates::Register("Popups/PopupShop", [] { return GameObject::Create("PopupShop"); });
    Templates::Register("Popups/Sub/PopupInfo", [] { return GameObject::Create("PopupInfo"); });
    Templates::Register("Views/Map", [] { return GameObject::Create("Map"); });
    {
        Engine engine;
        GameObject* shop = Resources::Load<GameObject>("Popups/PopupShop");
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->name(), "PopupShop");
        EXPECT_EQ(Resources::Load<GameObject>("Popups/PopupShop"), shop);
        EXPECT_EQ(Resources::Load<GameObject>("Popups/Missing"), nullptr);

        std::vector<std::string> names;
        for (GameObject* go : Resources::LoadAll<GameObject>("Popups")) {
            names.push_back(go->name());
        }
        // Popups/PopupShop comes before Popups/Sub/PopupInfo because "P" sorts before "S";
        // Views/Map lies outside the folder.
        EXPECT_EQ(names, (std::vector<std::string>{"PopupShop", "PopupInfo"}));
        Resources::UnloadCachedAssetsForTests();
    }
    for (const char* p : {"Popups/PopupShop", "Popups/Sub/PopupInfo", "Views/Map"}) {
        Templates::Unregister(p);
    }
}

} // namespace
} // namespace engine
