#pragma once
// Owns every engine object in slots {object, generation}. Freeing a slot bumps its generation, so
// a Ref to a freed object resolves to null instead of dangling. The engine makes its registry the
// current one; Refs resolve through the current registry. Main thread only.

#include "runtime/engine/core/Object.h"

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class ObjectRegistry {
public:
    ObjectRegistry();
    ~ObjectRegistry();
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;

    // The registry Refs resolve through; null when none exists.
    static ObjectRegistry* Current();
    // Makes this registry current (the engine does this when it is created).
    void MakeCurrent();

    // Takes ownership and returns the object, now with a handle and an instance id.
    Object* Add(std::unique_ptr<Object> object);
    template <class T, class... Args> T* Create(Args&&... args) {
        static_assert(std::is_base_of_v<Object, T>);
        return static_cast<T*>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Takes a slot for an object made later with Emplace, so a hierarchy copy can know every
    // copy's handle before it copies the first Ref. A reserved slot resolves to null until filled.
    ObjectHandle Reserve();
    // Fills a reserved slot; returns the object, now with that handle and an instance id.
    Object* Emplace(ObjectHandle reserved, std::unique_ptr<Object> object);
    // Gives back a reserved slot that was never filled.
    void Unreserve(ObjectHandle reserved);

    // The live (or destroy-pending) object of a handle, or null.
    Object* Resolve(ObjectHandle handle) const;
    // Frees the object at once: its destructor runs and every Ref to it reads empty.
    void Free(ObjectHandle handle);
    // Puts `object` into the live slot of `handle` (same handle and instance id) and frees the old
    // object, so every Ref to the old one names the new one. A programming error without a live
    // object there.
    Object* ReplaceInPlace(ObjectHandle handle, std::unique_ptr<Object> object);
    void MarkDestroyPending(Object& object) { object.destroyPending_ = true; }
    void ClearDestroyPending(Object& object) { object.destroyPending_ = false; }

    // Every live object, in creation order of their slots; for Find-style queries.
    std::vector<Object*> AllObjects() const;
    std::size_t LiveCount() const { return live_; }

    // While an Instantiate copies a hierarchy, Refs copied in that time that point into the
    // original hierarchy are redirected to the copies.
    void BeginRemap(std::unordered_map<std::uint32_t, ObjectHandle>* map) { remap_ = map; }
    void EndRemap() { remap_ = nullptr; }
    ObjectHandle Remap(ObjectHandle h) const;

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_; // slot 0 unused
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;
    int nextInstanceId_ = -2;
    std::unordered_map<std::uint32_t, ObjectHandle>* remap_ = nullptr;
};

} // namespace engine
