#pragma once
// The component type registry: every component class declares its full type name with
// HF_COMPONENT inside the class and registers a factory with HF_REGISTER_COMPONENT in its .cpp.
// That gives GetTypeName() for logs and resource keys, AddComponent("game::ComPopupBase") by name,
// cloning through the copy constructor for Instantiate, and the per-frame callbacks the class
// overrides (only those get called each frame).
//
//     // Spinner.h
//     class Spinner : public engine::MonoBehaviour {
//         HF_COMPONENT(Spinner, "game::Spinner")
//     public:
//         void Update() override;
//         engine::Ref<engine::Transform> pivot; // remapped to the copy's pivot by Instantiate
//     };
//     // Spinner.cpp
//     HF_REGISTER_COMPONENT(game::Spinner)
//
// The registry is process-wide and filled by static initialisers (programs link whole archives).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// Per-frame callbacks a component type overrides; the engine only lists a component for a phase
// whose bit is set.
enum ComponentPhase : unsigned {
    kPhaseNone = 0,
    kPhaseUpdate = 1u << 0,
    kPhaseLateUpdate = 1u << 1,
    kPhaseFixedUpdate = 1u << 2,
    kPhaseOnGUI = 1u << 3,
};

struct ComponentTypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> factory;
};

class ComponentTypes {
public:
    // Registers a type by full name; a second registration of the same name is logged and ignored.
    static void Register(std::string name, std::function<std::unique_ptr<Component>()> factory);
    // The type of a full name ("game::Spinner"), or null. A bare class name ("Spinner") also matches
    // when exactly one registered type has it.
    static const ComponentTypeInfo* Find(std::string_view name);
    static std::vector<std::string> Names();
};

namespace detail {
template <class T> struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        ComponentTypes::Register(name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
};
} // namespace detail

// The per-frame phases T overrides. The type of &T::Update names the class that declares the
// Update it finds, so it differs from the callback root's exactly when T or a base overrides it.
template <class T> unsigned PhaseMaskOf() {
    if constexpr (requires { typename T::HfCallbackRoot; }) {
        using R = typename T::HfCallbackRoot;
        unsigned mask = kPhaseNone;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (R::*)()>) {
            mask |= kPhaseUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (R::*)()>) {
            mask |= kPhaseLateUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (R::*)()>) {
            mask |= kPhaseFixedUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (R::*)()>) {
            mask |= kPhaseOnGUI;
        }
        return mask;
    } else {
        return kPhaseNone;
    }
}

} // namespace engine

// Inside the class body: full type name, cloning by copy constructor, overridden per-frame phases.
#define HF_COMPONENT(Class, FullName)                                                                        \
public:                                                                                                      \
    using HfSelf = Class;                                                                                    \
    static constexpr const char* kTypeName = FullName;                                                       \
    std::string GetTypeName() const override {                                                               \
        return FullName;                                                                                     \
    }                                                                                                        \
    std::unique_ptr<::engine::Component> CloneComponent() const override {                                   \
        return std::make_unique<Class>(*this);                                                               \
    }                                                                                                        \
    unsigned PhaseMask() const override {                                                                    \
        return ::engine::PhaseMaskOf<Class>();                                                               \
    }                                                                                                        \
                                                                                                             \
private:

// In the class's .cpp, at namespace scope, with the class's qualified name.
#define HF_REGISTER_COMPONENT(QualifiedClass) HF_DETAIL_REGISTER_COMPONENT_AT(QualifiedClass, __COUNTER__)
#define HF_DETAIL_REGISTER_COMPONENT_AT(QualifiedClass, N) HF_DETAIL_REGISTER_COMPONENT_CAT(QualifiedClass, N)
#define HF_DETAIL_REGISTER_COMPONENT_CAT(QualifiedClass, N)                                                  \
    namespace {                                                                                              \
    const ::engine::detail::ComponentRegistrar<QualifiedClass> hf_component_registrar_##N{                   \
        QualifiedClass::kTypeName};                                                                          \
    }
