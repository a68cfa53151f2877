#pragma once
// WeakReference<T>: a typed weak reference that does not keep its referent alive and reads empty
// once the referent is gone. The scene controller keeps the current controller through one; the
// data layer's observable objects keep their change handlers this way.

#include <memory>

namespace fw {

template <class T> class WeakReference {
public:
    WeakReference() = default;
    explicit WeakReference(const std::shared_ptr<T>& target) : _target(target) {}
    // The flag of the original platform (tracking after finalisation) has no meaning here.
    WeakReference(const std::shared_ptr<T>& target, bool /*trackResurrection*/) : _target(target) {}

    // The referent, or null when there is none or it is gone.
    std::shared_ptr<T> Target() const { return _target.lock(); }
    void set_Target(const std::shared_ptr<T>& target) { _target = target; }
    bool IsAlive() const { return !_target.expired(); }
    // Whether it refers to that very object (false for an object that is gone).
    bool RefersTo(const std::shared_ptr<T>& object) const {
        return !_target.owner_before(object) && !object.owner_before(_target) && object != nullptr;
    }

private:
    std::weak_ptr<T> _target;
};

} // namespace fw
