#pragma once
// OnExit: runs a callable when it goes out of scope, however the scope ends (return, exception, a
// coroutine frame destroyed before it finished).

namespace base {

template <class F> struct OnExit {
    F f;
    ~OnExit() { f(); }
};
template <class F> OnExit(F) -> OnExit<F>;

} // namespace base
