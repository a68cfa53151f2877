/*
 * Builds game objects, attaches components to them and searches the scene hierarchy. Objects and
 * components are owned by the current engine's registry; a game object holds only Refs to its
 * components, and the pointers handed out here are borrowed. Creation and attaching go through
 * Attach, which registers the component, links it to its object and then lets the engine deliver
 * callbacks. Searches start from the scene roots and walk down through Descendants, so objects
 * built as templates, which are listed apart from the scenes, are not reached that way. Building
 * needs a current engine and throws without one, while the static searches then return null or an
 * empty list.
 */
#include "runtime/engine/core/GameObject.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/Tags.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneSystem.h"

#include <stdexcept>
#include <typeinfo>

namespace engine {

namespace {
Engine& RequireEngine(const char* what) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error(std::string(what) + " needs an engine: create an engine::Engine first");
    }
    return *engine;
}

// Accepts the full type name, or its last part when the query has no "::". For
// "engine::Transform", rfind gives 6 and the text from 8 on is "Transform", so both spellings
// match. A partly qualified query has to equal the full name.
bool TypeNameMatches(const std::string& full, std::string_view name) {
    if (full == name) {
        return true;
    }
    auto pos = full.rfind("::");
    return name.find("::") == std::string_view::npos && pos != std::string::npos &&
           std::string_view(full).substr(pos + 2) == name;
}
} // namespace

GameObject::GameObject() = default;

// Refs to the transform and components are copied, so during Instantiate they name the copies.
GameObject::GameObject(const GameObject& other)
    : Object(other), transform_(other.transform_), components_(other.components_), tag_(other.tag_),
      layer_(other.layer_), activeSelf_(other.activeSelf_) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = RequireEngine("GameObject::Create");
    auto* go = engine.registry().Create<GameObject>();
    go->set_name(std::move(name));
    // Set before the transform is attached, so the engine already sees the flag when
    // OnComponentAttached runs.
    go->isTemplate_ = engine.templateBuildDepth_ > 0;
    go->Attach(std::make_unique<Transform>());
    // The object is listed in one place: under its parent, among the template roots, or among a
    // scene's roots. A template child is reached through its parent and gets no entry in
    // templateRoots_.
    if (parent != nullptr) {
        go->transform()->SetParent(parent, false);
    } else if (go->isTemplate_) {
        engine.templateRoots_.push_back(go->handle());
    } else {
        go->sceneHandle_ = engine.scenes().SceneForNewObjects();
        engine.scenes().AddRoot(go->sceneHandle_, *go->transform());
    }
    // Runs last because the active state depends on the parent, which is settled only now.
    engine.RefreshHierarchy(*go);
    return go;
}

Transform* GameObject::transform() const {
    return transform_.get();
}

void GameObject::SetActive(bool value) {
    // Setting the same value again causes no refresh, so no callbacks are repeated.
    if (activeSelf_ == value) {
        return;
    }
    activeSelf_ = value;
    if (Engine* engine = Engine::Current()) {
        engine->RefreshHierarchy(*this);
    }
}

// Layers 0 and 31 are both valid. Outside that range the error is logged and the old layer stays.
void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError(
            "A game object can only be in one layer. The layer needs to be in the range [0...31]; '" +
                name() + "' was given " + std::to_string(layer),
            this);
        return;
    }
    layer_ = layer;
}

void GameObject::set_tag(const std::string& tag) {
    if (!Tags::IsDefined(tag)) {
        Debug::LogError(Tags::NotDefinedMessage(tag), this);
        return;
    }
    tag_ = tag;
}

// An undefined tag logs an error as well as returning false, so a misspelt tag is not mistaken for
// an ordinary mismatch.
bool GameObject::CompareTag(std::string_view tag) const {
    if (!Tags::IsDefined(tag)) {
        Debug::LogError(Tags::NotDefinedMessage(tag), this);
        return false;
    }
    return tag_ == tag;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Engine& engine = RequireEngine("AddComponent");
    const bool isTransform = component != nullptr && IsOfClass<Transform>(*component);
    // Only a plain Transform can be replaced, and only by a more specialised type. A second plain
    // one, or a further transform after a specialised one, falls through to the error below.
    if (isTransform && transform_ && typeid(*transform_.get()) == typeid(Transform) &&
        typeid(*component) != typeid(Transform)) {
        return ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(component.release())));
    }
    if (isTransform && transform_) {
        Debug::LogError("Can't add component '" + component->GetTypeName() + "' to " + name() +
                            " because such a component is already added to the game object!",
                        this);
        return nullptr;
    }
    // The owner link, the components_ entry and transform_ are all filled in before
    // OnComponentAttached, because that call can run the component's callbacks, which may use
    // them.
    component->gameObject_ = Ref<GameObject>(this);
    // The registry takes ownership here; c stays usable as a borrowed pointer after the move.
    Component* c = static_cast<Component*>(engine.registry().Add(std::move(component)));
    components_.emplace_back(c);
    if (isTransform) {
        transform_ = Ref<Transform>(static_cast<Transform*>(c));
    }
    engine.OnComponentAttached(*c);
    return c;
}

// A specialised transform (RectTransform) takes the plain one's place: same pose, parent,
// children and sibling position, and the same handle, so every Ref to the plain transform (also
// one taken in a template before its UI components awoke) names the replacement. The plain one is
// freed without callbacks.
Component* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Engine& engine = RequireEngine("AddComponent");
    Transform* old = transform_.get();
    Transform* neu = replacement.get();
    neu->localPosition_ = old->localPosition_;
    neu->localRotation_ = old->localRotation_;
    neu->localScale_ = old->localScale_;
    neu->gameObject_ = Ref<GameObject>(this);
    neu->parent_ = old->parent_;
    neu->children_ = old->children_;
    // The pose and links must be copied before this call, since old is not to be used after it.
    // components_ needs no edit: its entry holds the same handle, so the replacement keeps the old
    // position in the list.
    engine.registry().ReplaceInPlace(old->handle(), std::move(replacement));
    transform_ = Ref<Transform>(neu);
    engine.OnComponentAttached(*neu);
    return neu;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentTypeInfo* info = ComponentTypes::Find(typeName);
    if (info == nullptr) {
        Debug::LogError("AddComponent: no component type '" + std::string(typeName) + "' is registered on " +
                            name() + " (register it with HF_REGISTER_COMPONENT)",
                        this);
        return nullptr;
    }
    return Attach(info->factory());
}

// Returns the first match in attachment order, skipping Refs that no longer resolve.
Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& ref : components_) {
        Component* c = ref.get();
        if (c != nullptr && TypeNameMatches(c->GetTypeName(), typeName)) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> out;
    for (const auto& ref : components_) {
        if (Component* c = ref.get()) {
            out.push_back(c);
        }
    }
    return out;
}

// Lists this object first, then its subtree depth first, parents before children. Without
// includeInactive, an inactive object is left out together with everything below it.
std::vector<GameObject*> GameObject::Descendants(bool includeInactive) const {
    std::vector<GameObject*> out;
    if (!includeInactive && !activeInHierarchy_) {
        return out;
    }
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        out.push_back(const_cast<GameObject*>(go));
        Transform* t = go->transform();
        if (t == nullptr) {
            continue;
        }
        // Children are pushed last to first so that the stack pops them in sibling order: for A,
        // B, C the pushes are C, B, A and A comes out first.
        for (int i = t->childCount() - 1; i >= 0; --i) {
            GameObject* child = t->children_[i] ? t->children_[i]->gameObject() : nullptr;
            if (child != nullptr && (includeInactive || child->activeInHierarchy_)) {
                stack.push_back(child);
            }
        }
    }
    return out;
}

// Starts with this object and ends at the root. An inactive object is skipped, but the walk goes
// on above it.
std::vector<GameObject*> GameObject::Ancestors(bool includeInactive) const {
    std::vector<GameObject*> out;
    for (Transform* t = transform(); t != nullptr; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go != nullptr && (includeInactive || go->activeInHierarchy_)) {
            out.push_back(go);
        }
    }
    return out;
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return nullptr;
    }
    SceneSystem& scenes = engine->scenes();
    // A slash anywhere makes the name a path from a scene root. "/A/B/C" loses its leading slash
    // and splits into first "A" and rest "B/C"; "A/" leaves rest empty and means the root itself.
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        while (!path.empty() && path.front() == '/') {
            path.remove_prefix(1);
        }
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (int handle : scenes.SearchHandles()) {
            for (const auto& rootRef : scenes.Get(handle)->roots) {
                Transform* root = rootRef.get();
                if (root == nullptr || root->name() != first) {
                    continue;
                }
                Transform* t = rest.empty() ? root : root->Find(rest);
                // An inactive match does not end the search; later roots with the same name are
                // still tried.
                if (t != nullptr && t->gameObject()->activeInHierarchy()) {
                    return t->gameObject();
                }
            }
        }
        return nullptr;
    }
    for (int handle : scenes.SearchHandles()) {
        for (const auto& rootRef : scenes.Get(handle)->roots) {
            if (Transform* root = rootRef.get()) {
                for (GameObject* go : root->gameObject()->Descendants(false)) {
                    if (go->name() == name) {
                        return go;
                    }
                }
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    // Checked before the engine, so an undefined tag is reported even when no engine exists.
    if (!Tags::IsDefined(tag)) {
        Debug::LogError(Tags::NotDefinedMessage(tag));
        return out;
    }
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return out;
    }
    SceneSystem& scenes = engine->scenes();
    for (int handle : scenes.SearchHandles()) {
        for (const auto& rootRef : scenes.Get(handle)->roots) {
            if (Transform* root = rootRef.get()) {
                for (GameObject* go : root->gameObject()->Descendants(false)) {
                    if (go->tag_ == tag) {
                        out.push_back(go);
                    }
                }
            }
        }
    }
    return out;
}

// Gathers every tagged active object and returns the first in scene, root and depth-first order,
// so it costs a full search even when the match comes early.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
