#pragma once
// The operation LoadAsync returns: done on the next frame (or at once by CompleteImmediately),
// then asset() is the loaded object or null when there was none. Shared between the caller and
// Resources, which completes it.

#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {

class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::function<Object*()> load) : load_(std::move(load)) {}

    // The loaded asset; null before the request is done, when nothing was found, or once freed.
    Object* asset() const { return asset_.get(); }
    template <class T> T* GetAsset() const { return dynamic_cast<T*>(asset()); }
    // Loads now when not done yet.
    bool CompleteImmediately() override;

private:
    std::function<Object*()> load_;
    Ref<Object> asset_;
};

using ResourceRequestPtr = std::shared_ptr<ResourceRequest>;

} // namespace engine
