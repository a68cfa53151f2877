#pragma once
// IEasyTest: one one-click test action of an easy-test component: Rendering draws its control in
// the immediate-mode GUI (called from OnGUI), Run runs its action. Items are owned by their
// component's list.

namespace debugtools {

class IEasyTest {
public:
    virtual ~IEasyTest() = default;
    virtual void Rendering() = 0;
    virtual void Run() = 0;
};

} // namespace debugtools
