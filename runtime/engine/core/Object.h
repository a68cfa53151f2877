#pragma once
// Base of every engine object: game objects, components and assets. Engine objects are owned by the
// ObjectRegistry (see ObjectRegistry.h); everything else refers to them through Ref<T>, which reads
// as empty once the object has been freed. Raw pointers are for the duration of one call.

#include <cstdint>
#include <string>

namespace engine {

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
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // The registered type name ("engine::GameObject", "game::ComPopupBase"); used in logs and
    // resource keys.
    virtual std::string GetTypeName() const { return "engine::Object"; }
    // "name (TypeName)", the original's text form for logs.
    virtual std::string ToString() const;

    ObjectHandle handle() const { return handle_; }
    // True between Destroy() and the end-of-frame flush that frees the object.
    bool IsDestroyPending() const { return destroyPending_; }

private:
    friend class ObjectRegistry;
    std::string name_;
    ObjectHandle handle_{};
    int instanceId_ = 0;
    bool destroyPending_ = false;
};

} // namespace engine
