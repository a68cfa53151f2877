#pragma once
// The "current" instance of a per-engine part (engine, registry, frame clock): the most recently
// made current one that still exists. Kept as a stack so that engines destroyed in any order
// never leave a dangling current pointer. Main thread only.

#include <algorithm>
#include <vector>

namespace engine::detail {

template <class T> class CurrentStack {
public:
    static T* Top() {
        auto& s = Stack();
        return s.empty() ? nullptr : s.back();
    }
    // Makes `item` the top (moving it there if it was lower).
    static void Push(T* item) {
        Remove(item);
        Stack().push_back(item);
    }
    static void Remove(T* item) {
        auto& s = Stack();
        s.erase(std::remove(s.begin(), s.end(), item), s.end());
    }

private:
    static std::vector<T*>& Stack() {
        static std::vector<T*> stack;
        return stack;
    }
};

} // namespace engine::detail
