#pragma once
// base::ProvidedStandIn<Interface>: fills a base::Provided slot with a stand-in (or empties it, for
// null) for as long as the object lives, then puts back what the slot held, so a test that swaps a
// layer's implementation leaves the slot as the program's registrar set it, whatever way the test
// ends. Main thread only.

#include "runtime/base/Provided.h"

namespace base {

template <class Interface> class ProvidedStandIn {
public:
    explicit ProvidedStandIn(Interface* standIn) : previous_(Provided<Interface>::Replace(standIn)) {}
    ~ProvidedStandIn() { Provided<Interface>::Set(previous_); }
    ProvidedStandIn(const ProvidedStandIn&) = delete;
    ProvidedStandIn& operator=(const ProvidedStandIn&) = delete;

    // What the slot held before the stand-in.
    Interface* previous() const { return previous_; }

private:
    Interface* previous_;
};

} // namespace base
