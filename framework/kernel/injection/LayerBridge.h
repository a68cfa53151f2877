#pragma once
// LayerBridge<I>: the one implementation of an interface I, declared in a lower layer, that a
// higher layer provides (the platform's bridges over the phone SDKs behind the framework's
// interfaces, the game behind the studio's). The providing layer registers its instance once, from
// a static registrar next to the implementation, so it is in place before the kernel starts:
//
//     const fw::LayerBridge<fw::IRateUsBridge>::Registrar kRateUs{std::make_unique<RateUsBridge>()};
//
// A caller reads the instance with Get(), which is null in a build without that layer; each caller
// says what it does then (logs and does nothing, or refuses). Process-wide; filled during static
// initialisation and read on the main thread only.

#include <memory>

namespace fw {

template <class I> class LayerBridge {
public:
    // The registered implementation, or null.
    static I* Get() { return Slot().get(); }
    // A second registration replaces the first; null removes it.
    static void Set(std::unique_ptr<I> implementation) { Slot() = std::move(implementation); }
    // Sets the implementation and hands back the one it replaces (a test's stand-in, put back after).
    static std::unique_ptr<I> Replace(std::unique_ptr<I> implementation) {
        std::unique_ptr<I> previous = std::move(Slot());
        Slot() = std::move(implementation);
        return previous;
    }

    struct Registrar {
        explicit Registrar(std::unique_ptr<I> implementation) { Set(std::move(implementation)); }
    };

private:
    static std::unique_ptr<I>& Slot() {
        static std::unique_ptr<I> slot;
        return slot;
    }
};

} // namespace fw
