/*
 * Stores engine objects in a slot table and answers handle lookups: a handle resolves only while
 * its slot holds an object and the generations match. Slots move in a cycle: Reserve takes one
 * from the free list or grows the table, Emplace fills it, and Free or Unreserve bumps the
 * generation and puts it back on the list. Add runs the first two steps together. During a
 * hierarchy copy, Remap swaps the handles of originals for those of their copies.
 */
#include "runtime/engine/core/ObjectRegistry.h"

#include "runtime/engine/core/CurrentStack.h"

#include <stdexcept>

namespace engine {

// Slot 0 exists from the start and is never handed out, so a default handle can stand for "none".
ObjectRegistry::ObjectRegistry() : slots_(1) {}

ObjectRegistry::~ObjectRegistry() {
    // Free newest first so that owners created before their parts outlive them.
    for (std::size_t i = slots_.size(); i-- > 1;) {
        slots_[i].object.reset();
    }
    // Removed last, so object destructors run above still find this registry on the current stack.
    detail::CurrentStack<ObjectRegistry>::Remove(this);
}

ObjectRegistry* ObjectRegistry::Current() {
    return detail::CurrentStack<ObjectRegistry>::Top();
}

void ObjectRegistry::MakeCurrent() {
    detail::CurrentStack<ObjectRegistry>::Push(this);
}

Object* ObjectRegistry::Add(std::unique_ptr<Object> object) {
    return Emplace(Reserve(), std::move(object));
}

ObjectHandle ObjectRegistry::Reserve() {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    return ObjectHandle{slot, slots_[slot].generation};
}

Object* ObjectRegistry::Emplace(ObjectHandle reserved, std::unique_ptr<Object> object) {
    Slot& s = slots_.at(reserved.slot);
    if (s.object || s.generation != reserved.generation || !object) {
        throw std::logic_error("ObjectRegistry::Emplace needs a handle from Reserve() and an object");
    }
    Object* raw = object.get();
    raw->handle_ = reserved;
    // Ids count down in steps of two: -2, -4, -6.
    raw->instanceId_ = nextInstanceId_;
    nextInstanceId_ -= 2;
    s.object = std::move(object);
    ++live_;
    return raw;
}

void ObjectRegistry::Unreserve(ObjectHandle reserved) {
    if (reserved.slot == 0 || reserved.slot >= slots_.size()) {
        return;
    }
    Slot& s = slots_[reserved.slot];
    if (!s.object && s.generation == reserved.generation) {
        // The bump keeps leftover copies of the abandoned handle from matching the slot's next
        // occupant.
        ++s.generation;
        freeSlots_.push_back(reserved.slot);
    }
}

Object* ObjectRegistry::Resolve(ObjectHandle h) const {
    if (h.slot == 0 || h.slot >= slots_.size()) {
        return nullptr;
    }
    const Slot& s = slots_[h.slot];
    return s.generation == h.generation ? s.object.get() : nullptr;
}

Object* ObjectRegistry::ReplaceInPlace(ObjectHandle h, std::unique_ptr<Object> object) {
    if (Resolve(h) == nullptr || !object) {
        throw std::logic_error("ObjectRegistry::ReplaceInPlace needs a live handle and an object");
    }
    Slot& s = slots_[h.slot];
    Object* raw = object.get();
    raw->handle_ = h;
    // The id must be read before the old object is moved out of the slot.
    raw->instanceId_ = s.object->instanceId_;
    std::unique_ptr<Object> replaced = std::move(s.object);
    s.object = std::move(object);
    // The old object dies after the new one is installed, so lookups made by its destructor
    // already find the replacement.
    replaced.reset();
    return raw;
}

void ObjectRegistry::Free(ObjectHandle h) {
    if (Resolve(h) == nullptr) {
        return;
    }
    Slot& s = slots_[h.slot];
    // Bump first: anything the destructor does sees the object as gone.
    ++s.generation;
    std::unique_ptr<Object> dying = std::move(s.object);
    --live_;
    // With {5, 1} freed, the slot's next handle is {5, 2}. The destructor below may already reuse
    // the slot or grow the table, so s must not be touched after it.
    freeSlots_.push_back(h.slot);
    dying.reset();
}

std::vector<Object*> ObjectRegistry::AllObjects() const {
    std::vector<Object*> out;
    out.reserve(live_);
    for (const Slot& s : slots_) {
        if (s.object) {
            out.push_back(s.object.get());
        }
    }
    return out;
}

ObjectHandle ObjectRegistry::Remap(ObjectHandle h) const {
    if (remap_ == nullptr || h.slot == 0) {
        return h;
    }
    auto it = remap_->find(h.slot);
    // The map is keyed by slot alone; the Resolve check leaves a stale handle unchanged even when
    // its slot now holds an object being copied.
    if (it == remap_->end() || Resolve(h) == nullptr) {
        return h;
    }
    return it->second;
}

} // namespace engine
