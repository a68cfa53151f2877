#pragma once
// Generator<T>: a lazy sequence written as a coroutine (co_yield each element). Nothing runs until
// the first element is asked for, and each step runs when the caller moves on, so a walk over the
// scene hierarchy sees the tree as it is at that step. Iterate it once with range-for; each call
// of the function that made it starts a new walk. Move-only; owned by whoever iterates it.

#include <coroutine>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

namespace fw {

template <class T> class Generator {
public:
    struct promise_type {
        const T* current = nullptr;
        std::exception_ptr error;
        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(const T& value) noexcept {
            current = std::addressof(value);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Handle h) : h_(h) { Advance(); }
        const T& operator*() const { return *h_.promise().current; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return !h_ || h_.done(); }

    private:
        void Advance() {
            h_.resume();
            if (h_.promise().error) {
                std::rethrow_exception(std::exchange(h_.promise().error, nullptr));
            }
        }
        Handle h_{};
    };

    Generator(Generator&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            if (h_) {
                h_.destroy();
            }
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() {
        if (h_) {
            h_.destroy();
        }
    }

    iterator begin() { return iterator(h_); }
    std::default_sentinel_t end() { return {}; }

    // Runs the whole walk now.
    std::vector<T> ToList() {
        std::vector<T> out;
        for (const T& v : *this) {
            out.push_back(v);
        }
        return out;
    }

private:
    explicit Generator(Handle h) : h_(h) {}
    Handle h_{};
};

} // namespace fw
