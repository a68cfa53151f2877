#pragma once
// DebugHook: one entry point of a debug tool that code below the debug tools calls. The tools stand
// above everything they serve, so a caller cannot name them: the hook is declared here (a tag and a
// signature, see DebugToolHooks), the caller calls it, and the tool sets it once from a static
// registrar in its own source. A hook nobody set does nothing and answers its result type's default
// (false, null, empty), as a build without the tools would. The tool keeps its own debug gate.
// Process-wide; set during static initialisation, called on the main thread.
//
//     const studio::DebugToolHooks::OpenTrainingEditor::Registrar kHook{[] { ... }};

#include <type_traits>
#include <utility>

namespace studio {

template <class Tag, class Signature> class DebugHook;

template <class Tag, class R, class... Args> class DebugHook<Tag, R(Args...)> {
public:
    using Function = R (*)(Args...);

    // A second registration replaces the first; null clears the hook.
    static void Set(Function function) { function_ = function; }
    static bool IsSet() { return function_ != nullptr; }
    static R Call(Args... args) {
        if (function_ == nullptr) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return function_(std::forward<Args>(args)...);
    }

    struct Registrar {
        explicit Registrar(Function function) { Set(function); }
    };

private:
    static inline Function function_ = nullptr;
};

} // namespace studio
