#include "runtime/async/MainThreadContext.h"

#include <mutex>

namespace async {

namespace {
std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<engine::MainThreadQueue>& Slot() { // guarded by SlotMutex()
    static std::shared_ptr<engine::MainThreadQueue> queue;
    return queue;
}
} // namespace

std::shared_ptr<engine::MainThreadQueue> MainThreadContext::Current() {
    std::lock_guard lock(SlotMutex());
    return Slot();
}

std::shared_ptr<engine::MainThreadQueue>
MainThreadContext::Set(std::shared_ptr<engine::MainThreadQueue> queue) {
    std::lock_guard lock(SlotMutex());
    std::swap(Slot(), queue);
    return queue;
}

} // namespace async
