#pragma once
// Base of every engine object: game objects, components and assets. Engine objects are owned by the
// ObjectRegistry (see ObjectRegistry.h); everything else refers to them through Ref<T>, which reads
// as empty once the object has been freed. Raw pointers are for the duration of one call.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Transform;
struct Vector3;
struct Quaternion;

// {slot, generation} of a registered object. Slot 0 is "none".
struct ObjectHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object() = default;
    Object(const Object& other) : name_(other.name_) {}
    Object& operator=(const Object& other) {
        name_ = other.name_;
        return *this;
    }
    virtual ~Object() = default;

    // Unique among live objects of the process; negative like the original's, never 0.
    int GetInstanceID() const { return instanceId_; }
    // A component's name is its game object's name (both getter and setter forward).
    virtual const std::string& name() const { return name_; }
    virtual void set_name(std::string name) { name_ = std::move(name); }

    // The registered type name ("engine::GameObject", "game::ComPopupBase"); used in logs and
    // resource keys.
    virtual std::string GetTypeName() const { return "engine::Object"; }
    // "name (TypeName)", the original's text form for logs.
    virtual std::string ToString() const;

    ObjectHandle handle() const { return handle_; }
    // True between Destroy() and the end-of-frame flush that frees the object.
    bool IsDestroyPending() const { return destroyPending_; }

    // --- Engine-wide operations on objects (need a current Engine) ---

    // Marks a game object (with its children) or a component for destruction and frees it at the
    // end of this frame: OnDisable then OnDestroy, children first. With t > 0 it is destroyed at
    // the first flush after t seconds of scaled time. The object stays readable until then.
    // Destroying a Transform alone is refused (destroy its game object). Null is ignored.
    static void Destroy(Object* obj, float t = 0.0f);
    // Destroys at once, with the same callbacks. Not from inside the object's own callbacks.
    static void DestroyImmediate(Object* obj);
    // Moves the root of the target's hierarchy into the persistent scene, which single-mode scene
    // loads leave alone.
    static void DontDestroyOnLoad(Object* target);

    // Deep copy of a live game object (or of a component's game object, returning the copied
    // component) or of a template: every object and component of the hierarchy, with Refs among
    // them pointing at the copies and Refs outside kept. The copy's root is named "<name>(Clone)",
    // goes under `parent` (or into the active scene) and gets Awake/OnEnable when it is active.
    template <class T> static T* Instantiate(const T* original) {
        return static_cast<T*>(InstantiateObject(original, nullptr, false, nullptr, nullptr));
    }
    // With worldPositionStays false the copy keeps its local position under the parent.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent, bool worldPositionStays = false) {
        return static_cast<T*>(InstantiateObject(original, parent, worldPositionStays, nullptr, nullptr));
    }
    // Places the copy's root at a world position and rotation.
    template <class T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr) {
        return static_cast<T*>(InstantiateObject(original, parent, true, &position, &rotation));
    }

    // The first object of type T (a component type or an interface components implement) among
    // loaded scenes' objects active in the hierarchy (all, with includeInactive); null if none.
    // Templates never count.
    template <class T> static T* FindObjectOfType(bool includeInactive = false) {
        for (Object* o : LoadedObjects(includeInactive)) {
            if (T* t = dynamic_cast<T*>(o)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Object* o : LoadedObjects(includeInactive)) {
            if (T* t = dynamic_cast<T*>(o)) {
                out.push_back(t);
            }
        }
        return out;
    }

private:
    static Object* InstantiateObject(const Object* original, Transform* parent, bool worldPositionStays,
                                     const Vector3* position, const Quaternion* rotation);
    // Game objects and their components in loaded scenes, hierarchy order.
    static std::vector<Object*> LoadedObjects(bool includeInactive);

    friend class ObjectRegistry;
    std::string name_;
    ObjectHandle handle_{};
    int instanceId_ = 0;
    bool destroyPending_ = false;
};

} // namespace engine
