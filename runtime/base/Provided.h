#pragma once
// Provided: the one way a lower layer calls code of a higher layer that it may not include. The
// lower layer declares an interface and asks `Provided<Interface>::Get()`; the higher layer
// implements it and fills the slot once, from a static registrar beside its code, so it is in place
// before any engine world starts:
//
//     namespace { BaaSEventParams kEventParams; }
//     const base::Provided<analytics::IEventParamsSource>::Registrar kEventParamsRow{kEventParams};
//
// Each slot is listed by name beside its interface's declaration, so a check after the program's
// boot finds every slot left empty (base::Slots):
//
//     inline const base::Provided<IGameValues>::Listing kGameValuesSlot{"platform::IGameValues"};
//
// A slot nobody filled answers null: the lower layer then does what it does without the higher one
// (a build or test of the lower layer alone), logging where that matters. One implementation per
// interface; a later registration replaces an earlier one, and a registrar that goes takes its
// implementation with it. Process-wide; filled during static initialisation, read on the main
// thread.

#include "runtime/base/Slots.h"

namespace base {

template <class Interface> class Provided {
public:
    static Interface* Get() { return Slot(); }
    static void Set(Interface* implementation) { Slot() = implementation; }
    // Sets the implementation and hands back the one it replaces (a test's stand-in, put back after).
    static Interface* Replace(Interface* implementation) {
        Interface* previous = Slot();
        Slot() = implementation;
        return previous;
    }

    struct Registrar {
        explicit Registrar(Interface& implementation) : _implementation(&implementation) {
            Set(_implementation);
        }
        ~Registrar() {
            if (Get() == _implementation) {
                Set(nullptr);
            }
        }
        Registrar(const Registrar&) = delete;
        Registrar& operator=(const Registrar&) = delete;

    private:
        Interface* _implementation;
    };

    // Lists the slot among the program's slots under the interface's name.
    struct Listing {
        explicit Listing(const char* name) {
            Slots::List({name, &Slot(),
                         [](const void* slot) { return *static_cast<Interface* const*>(slot) != nullptr; }});
        }
    };

private:
    static Interface*& Slot() {
        static Interface* implementation = nullptr;
        return implementation;
    }
};

} // namespace base
