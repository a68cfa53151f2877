/*
 * Builds a debug menu from a per-world list of registered entries. Code adds entries to the config
 * at any time; when a menu starts, it takes a sorted copy of that list, instantiates each active
 * entry under its root, and fits the root's height once on a later frame. Menus enter the shared
 * state in Awake and leave it on Close, DestroyIfOpen or OnDestroy, so the open check can answer
 * from that state alone. Entries registered after a menu has started appear only in the next menu.
 */
#include "debug/DebugLayer2.h"

#include "debug/tools/DebugLayer2ChildLayer.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/LayoutRebuilder.h"
#include "runtime/engine/ui/LayoutUtility.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "studio/core/debug/MWDebugTemplateParts.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/MirraLoad.h"

#include <algorithm>

namespace debugtools {

namespace {
// The menu counts as open when openMark is set or a live menu is listed. The two are independent:
// Open sets the mark without creating a menu, and only DestroyIfOpen clears it.
struct DebugLayer2State {
    DebugLayer2Config config;
    std::vector<engine::Ref<DebugLayer2>> menus;
    bool openMark = false;
};

DebugLayer2State& DebugLayer2World() {
    return studio::detail::World<DebugLayer2State>();
}

// A destroyed object can linger until the engine really removes it, so menus with a pending
// destroy are dropped as well as empty references. The empty test must come first, because the
// second one goes through the reference.
void DebugLayer2Prune(DebugLayer2State& state) {
    std::erase_if(state.menus, [](const engine::Ref<DebugLayer2>& m) {
        return !m || m->gameObject()->IsDestroyPending();
    });
}
} // namespace

// The returned pointer is shared with the list, so the caller can still set the order, condition
// or callback after adding, and the next menu to start will see it.
DebugLayer2PrefabsDataPtr DebugLayer2Config::Add(const std::string& prefabsName) {
    auto data = std::make_shared<DebugLayer2PrefabsData>();
    data->prefabsName = prefabsName;
    prefabsList.push_back(data);
    return data;
}

void DebugLayer2Config::Add(DebugLayer2PrefabsDataPtr data) {
    // Null entries are refused here because sorting, Layers and Start all dereference entries
    // without a check.
    if (data) {
        prefabsList.push_back(std::move(data));
    }
}

DebugLayer2PrefabsDataPtr DebugLayer2Config::AddDefaultPrefabs() {
    return Add(DebugLayer2ChildLayer::PrefabsName);
}

DebugLayer2PrefabsDataPtr
DebugLayer2Config::AddDefaultPrefabs(std::function<void(DebugLayer2ChildLayer*)> onCreate) {
    auto data = AddDefaultPrefabs();
    if (onCreate) {
        // Adapts the typed callback to the general one that takes a GameObject. If the created
        // object has no child layer component, onCreate is not called.
        data->OnCreateAction = [onCreate = std::move(onCreate)](engine::GameObject* go) {
            if (DebugLayer2ChildLayer* layer =
                    go != nullptr ? go->GetComponent<DebugLayer2ChildLayer>() : nullptr) {
                onCreate(layer);
            }
        };
    }
    return data;
}

// Sorts a copy, so registration order survives in the config. Higher order comes first and ties
// keep the order they were added: A(0), B(5), C(0) gives B, A, C.
std::vector<DebugLayer2PrefabsDataPtr> DebugLayer2Config::GetSortList() const {
    std::vector<DebugLayer2PrefabsDataPtr> list = prefabsList;
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->order > b->order; });
    return list;
}

DebugLayer2Config& DebugLayer2::configInstance() {
    return DebugLayer2World().config;
}

std::vector<std::string> DebugLayer2::Config::Layers() {
    std::vector<std::string> names;
    for (const auto& data : configInstance().prefabsList) {
        names.push_back(data->prefabsName);
    }
    return names;
}

void DebugLayer2::Config::Clear() {
    configInstance().prefabsList.clear();
}

// Either condition is enough: the global debug switch, or the staging server name. Only Create
// asks this; Open and adding entries do not.
bool DebugLayer2::IsAvailable() {
    return studio::CommonDebugData::IsGlobalEnabled() ||
           online::BaasMPServerUtil::ServerName() == online::BaasMPServerUtil::SERVER_NAME_STAGING;
}

DebugLayer2* DebugLayer2::Create() {
    if (!IsAvailable()) {
        engine::Debug::LogError("DebugLayer2->Create: the debug tools are off");
        return nullptr;
    }
    // The new menu is not added to the state here. Awake does that, so menus instantiated by
    // another route are tracked too.
    auto* menu = studio::MirraLoad::Instantiate<DebugLayer2>(kTemplate, nullptr,
                                                             studio::MirraLoad::TransStayOption::Local);
    if (menu == nullptr) {
        engine::Debug::LogError("DebugLayer2->Create: no menu template");
    }
    return menu;
}

void DebugLayer2::Open() {
    DebugLayer2World().openMark = true;
}

bool DebugLayer2::IsOpen() {
    DebugLayer2State& state = DebugLayer2World();
    // Pruning first means a menu whose destruction is still pending no longer counts as open.
    DebugLayer2Prune(state);
    return state.openMark || !state.menus.empty();
}

bool DebugLayer2::DestroyIfOpen() {
    DebugLayer2State& state = DebugLayer2World();
    DebugLayer2Prune(state);
    const bool wasOpen = state.openMark || !state.menus.empty();
    state.openMark = false;
    // The list is moved out before anything is destroyed, because OnDestroy erases from the shared
    // list and must not change the one being walked. The clear() guarantees an empty list, which a
    // move alone does not promise.
    std::vector<engine::Ref<DebugLayer2>> menus = std::move(state.menus);
    state.menus.clear();
    for (const auto& menu : menus) {
        if (menu) {
            engine::Object::Destroy(menu->gameObject());
        }
    }
    return wasOpen;
}

void DebugLayer2::Awake() {
    DebugLayer2World().menus.emplace_back(this);
}

void DebugLayer2::Start() {
    // Without an assigned root, the items go straight under the menu's own transform, and the
    // height fit in Update is skipped.
    engine::Transform* root = m_Root ? static_cast<engine::Transform*>(m_Root.get()) : transform();
    for (const DebugLayer2PrefabsDataPtr& data : configInstance().GetSortList()) {
        // The condition is asked once, while the menu is built; a later change shows only in the
        // next menu. An entry without a condition is included.
        if (data->ActiveFunc && !data->ActiveFunc()) {
            continue;
        }
        engine::GameObject* item =
            studio::MirraLoad::Instantiate(data->prefabsName, root, studio::MirraLoad::TransStayOption::Non);
        // One missing template is logged and skipped, so the remaining entries still appear.
        if (item == nullptr) {
            engine::Debug::LogError("DebugLayer2->Start: no template " + data->prefabsName);
            continue;
        }
        m_Items.emplace_back(item);
        if (data->OnCreateAction) {
            data->OnCreateAction(item);
        }
    }
    // Puts the height fit off by a frame, so the items have time to set themselves up before they
    // are measured. A Start in frame 100 gives a fit in the first Update from frame 101 on.
    m_FitFrame = engine::Time::frameCount() + 1;
    if (engine::Button* close = m_ButtonClose.get()) {
        close->onClick().AddListener([this] { Close(); });
    }
}

void DebugLayer2::Update() {
    // A negative value means no fit is pending. It is set back to -1 below, so the fit runs once
    // and later size changes are not followed.
    if (m_FitFrame < 0 || engine::Time::frameCount() < m_FitFrame) {
        return;
    }
    m_FitFrame = -1;
    if (engine::RectTransform* root = m_Root.get()) {
        // The layout is rebuilt first, because the preferred height read next must include the
        // items just added. The root is the scroll view's content, so its height decides how far
        // the menu scrolls.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
        root->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                        engine::LayoutUtility::GetPreferredHeight(root));
    }
}

void DebugLayer2::Close() {
    DebugLayer2State& state = DebugLayer2World();
    // Leaves the list at once instead of waiting for OnDestroy, which comes when the engine
    // carries out the destroy.
    std::erase_if(state.menus, [this](const engine::Ref<DebugLayer2>& m) { return m.get() == this; });
    engine::Object::Destroy(gameObject());
}

void DebugLayer2::OnDestroy() {
    // Covers menus destroyed by a route other than Close or DestroyIfOpen. After those two there
    // is no entry left to erase, which does no harm.
    std::erase_if(DebugLayer2World().menus,
                  [this](const engine::Ref<DebugLayer2>& m) { return !m || m.get() == this; });
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::DebugLayer2)

HF_TEMPLATE("DebugLayer2", [] {
    auto* root = engine::GameObject::Create("DebugLayer2");
    studio::debugtemplates::AddRect(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* menu = root->AddComponent<debugtools::DebugLayer2>();
    root->AddComponent<engine::Image>()->set_color(engine::Color(0, 0, 0, 0.6f));

    auto* close = studio::debugtemplates::AddChild("ButtonClose", root, {1, 1}, {1, 1}, {1, 1}, {120, 48});
    close->gameObject()->AddComponent<engine::Image>();
    studio::debugtemplates::AddChild("Text", close->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})
        ->gameObject()
        ->AddComponent<engine::Text>()
        ->set_text("Close");
    menu->m_ButtonClose = close->gameObject()->AddComponent<engine::Button>();

    // The view stretches with its parent but is 56 units shorter, and the next line moves it down
    // by 56, leaving a strip for the 48-unit close button. With a parent 600 high, the view is 544
    // high.
    auto* view = studio::debugtemplates::AddChild("ScrollView", root, {0, 0}, {1, 1}, {0.5f, 1}, {0, -56});
    view->set_anchoredPosition({0, -56});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content =
        studio::debugtemplates::AddChild("Root", view->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_spacing(8);
    // With height control and forced expansion both off, each item keeps its own height, and the
    // items stack 8 units apart.
    layout->set_childControlHeight(false);
    layout->set_childForceExpandHeight(false);
    scroll->set_content(content);
    scroll->set_viewport(view);
    scroll->set_horizontal(false);
    menu->m_Root = content;
    return root;
})

namespace {
// The menu's registration and closing, as the services below the debug tools reach them.
const decltype(studio::DebugToolHooks::AddDebugMenuEntry)::Registrar kDebugLayer2AddHook{studio::DebugToolHooks::AddDebugMenuEntry, 
    [](const std::string& prefabsName) { debugtools::DebugLayer2::Config::Add(prefabsName); }};
// Gives lower-level services a way to close every tracked menu without depending on this class.
const decltype(studio::DebugToolHooks::CloseDebugMenus)::Registrar kDebugLayer2CloseHook{studio::DebugToolHooks::CloseDebugMenus, 
    &debugtools::DebugLayer2::DestroyIfOpen};
} // namespace
