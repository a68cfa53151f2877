#pragma once
// Handle<K>: an injected reference to whatever K is bound to, when that may be a plain shared object
// or an engine object (an interface that both a plain fallback and a component implement, such as
// a back-button service). It shares ownership of a plain object and holds an engine object by Ref,
// so it reads as null once the engine freed the component and never dangles. Cheap to copy; keep it
// as long as you like.
//
//   HF_INJECT(inject::Handle<IBackButtonService>, backButton);
//   if (backButton) backButton->Push(...);

#include "runtime/engine/core/Ref.h"

#include <memory>

namespace inject {

template <class K> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::shared_ptr<K> object) : shared_(std::move(object)) {}
    explicit Handle(engine::Ref<K> object) : ref_(std::move(object)), engineObject_(true) {}

    // The object, or null when nothing is bound to it or the engine freed it.
    K* get() const { return engineObject_ ? ref_.get() : shared_.get(); }
    K* operator->() const { return get(); }
    K& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isEngineObject() const { return engineObject_; }

private:
    std::shared_ptr<K> shared_;
    engine::Ref<K> ref_;
    bool engineObject_ = false;
};

} // namespace inject
