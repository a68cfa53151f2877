/*
 * Keeps a process-wide stack of main-thread queues, where the last one pushed is current and an
 * empty stack gives null. One mutex guards each access, and the stack shares ownership of its
 * queues.
 */
#include "runtime/async/MainThreadContext.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace async {

namespace {
std::mutex& StackMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<engine::MainThreadQueue>>& Stack() { // guarded by StackMutex()
    static std::vector<std::shared_ptr<engine::MainThreadQueue>> stack;
    return stack;
}
} // namespace

std::shared_ptr<engine::MainThreadQueue> MainThreadContext::Current() {
    std::lock_guard lock(StackMutex());
    auto& s = Stack();
    return s.empty() ? nullptr : s.back();
}

void MainThreadContext::Push(std::shared_ptr<engine::MainThreadQueue> queue) {
    std::lock_guard lock(StackMutex());
    Stack().push_back(std::move(queue));
}

void MainThreadContext::Remove(const std::shared_ptr<engine::MainThreadQueue>& queue) {
    std::lock_guard lock(StackMutex());
    auto& s = Stack();
    auto it = std::find(s.rbegin(), s.rend(), queue);
    if (it != s.rend()) {
        // Searching from the back removes the latest entry of a queue pushed twice;
        // next(it).base() is the forward iterator to that element.
        s.erase(std::next(it).base());
    }
}

} // namespace async
