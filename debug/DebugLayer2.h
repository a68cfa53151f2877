#pragma once
// DebugLayer2: the second-level test menu. Tools register entries into the configuration while the
// game runs (DebugLayer2::Config); each opening (Create) makes the menu from the template
// "DebugLayer2", which builds itself when it starts: the entries sorted by order (higher first),
// those whose ActiveFunc answers false left out this time, each instantiated under m_Root and handed
// to its OnCreateAction. The close button destroys that menu only; registrations stay. The menu
// opens only while the debug tools are available (IsAvailable, asked at the moment it opens).
// Configuration and the list of open menus per engine world; main thread only.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

namespace debugtools {

class DebugLayer2ChildLayer;

// One menu entry.
struct DebugLayer2PrefabsData {
    std::string prefabsName;
    // Higher first.
    int order = 0;
    // Receives the object made for the entry.
    std::function<void(engine::GameObject*)> OnCreateAction;
    // Whether the entry shows this time; unset: always.
    std::function<bool()> ActiveFunc;
};

using DebugLayer2PrefabsDataPtr = std::shared_ptr<DebugLayer2PrefabsData>;

// The registered entries, in registration order; entries are never removed, and a second
// registration of a path shows it twice.
class DebugLayer2Config {
public:
    std::vector<DebugLayer2PrefabsDataPtr> prefabsList;

    // A new entry for the template path, appended and returned for the caller to complete.
    DebugLayer2PrefabsDataPtr Add(const std::string& prefabsName);
    // Appends an entry built by the caller; null is ignored.
    void Add(DebugLayer2PrefabsDataPtr data);
    // An entry for the child layer "layer2_ChildPrefabs"; the second form hands the made layer's
    // component to onCreate, which is how tools add their buttons.
    DebugLayer2PrefabsDataPtr AddDefaultPrefabs();
    DebugLayer2PrefabsDataPtr AddDefaultPrefabs(std::function<void(DebugLayer2ChildLayer*)> onCreate);
    // A copy sorted by order, highest first (equal orders in no promised order).
    std::vector<DebugLayer2PrefabsDataPtr> GetSortList() const;
};

class DebugLayer2 : public engine::MonoBehaviour {
    HF_COMPONENT(DebugLayer2, "debugtools::DebugLayer2")
public:
    static constexpr const char* kTemplate = "DebugLayer2";

    DebugLayer2() = default;
    DebugLayer2(const DebugLayer2& other)
        : engine::MonoBehaviour(other), m_ButtonClose(other.m_ButtonClose), m_Root(other.m_Root) {}

    engine::Ref<engine::Button> m_ButtonClose;
    // Holds the entries; a vertical layout sits on it.
    engine::Ref<engine::RectTransform> m_Root;

    // The configuration of this world.
    static DebugLayer2Config& configInstance();

    // The registration point, as the tools call it.
    struct Config {
        static DebugLayer2PrefabsDataPtr Add(const std::string& prefabsName) {
            return configInstance().Add(prefabsName);
        }
        static void Add(DebugLayer2PrefabsDataPtr data) { configInstance().Add(std::move(data)); }
        static DebugLayer2PrefabsDataPtr AddDefaultPrefabs() { return configInstance().AddDefaultPrefabs(); }
        static DebugLayer2PrefabsDataPtr
        AddDefaultPrefabs(std::function<void(DebugLayer2ChildLayer*)> onCreate) {
            return configInstance().AddDefaultPrefabs(std::move(onCreate));
        }
        static std::vector<DebugLayer2PrefabsDataPtr> GetSortList() { return configInstance().GetSortList(); }
        // The template paths of the entries, in registration order.
        static std::vector<std::string> Layers();
        // Forgets every entry (for a test that starts over).
        static void Clear();
    };

    // Whether the menu may open now: the global debug switch is on, or the contest server is the
    // staging one.
    static bool IsAvailable();
    // A new menu without parent, built when it starts; null (logged) when the tools are not
    // available or the template cannot be made. Each call makes a menu of its own.
    static DebugLayer2* Create();
    // Marks the menu as open without a menu object (a view that shows it by other means).
    static void Open();
    // Whether a menu is open.
    static bool IsOpen();
    // Closes every open menu (so that what a tool triggered is visible); true when one was open.
    static bool DestroyIfOpen();

    // The objects made for the entries by this menu, in build order.
    const std::vector<engine::Ref<engine::GameObject>>& Items() const { return m_Items; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();

    std::vector<engine::Ref<engine::GameObject>> m_Items;
    int m_FitFrame = -1;
};

} // namespace debugtools
