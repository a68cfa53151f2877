#pragma once
// Keeps objects alive for as long as the retainer lives. Observable data holds only a weak reference
// to a subscriber's handler and asks the subscriber's retainer to keep the handler, so the
// subscription lasts exactly as long as the retainer's owner. Retained objects are never released.
// Retainer<> and IRetainer<> are the untyped forms; Retainer<T> adds a typed Retain.

#include <algorithm>
#include <memory>
#include <vector>

namespace fw {

template <class T = void> class IRetainer;

template <> class IRetainer<void> {
public:
    virtual ~IRetainer() = default;
    virtual void Retain(std::shared_ptr<const void> object) = 0;
};

template <class T> class IRetainer {
public:
    virtual ~IRetainer() = default;
    virtual void Retain(std::shared_ptr<T> object) = 0;
};

template <class T = void> class Retainer;

template <> class Retainer<void> : public IRetainer<void> {
public:
    // Adds the object unless the same object is retained already; null is ignored.
    void Retain(std::shared_ptr<const void> object) override {
        if (!object) {
            return;
        }
        if (std::find(_objects.begin(), _objects.end(), object) == _objects.end()) {
            _objects.push_back(std::move(object));
        }
    }
    std::size_t Count() const { return _objects.size(); }

private:
    std::vector<std::shared_ptr<const void>> _objects;
};

template <class T> class Retainer : public Retainer<void>, public IRetainer<T> {
public:
    using Retainer<void>::Retain;
    void Retain(std::shared_ptr<T> object) override {
        Retainer<void>::Retain(std::shared_ptr<const void>(std::move(object)));
    }
};

} // namespace fw
