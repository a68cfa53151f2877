#pragma once
// MirraUIDataButton<TButton, TData>: a button that carries a value of its own (a store item, a
// level, a list entry) and, besides the base click signal and event, calls a typed callback with
// itself. TButton is the concrete subclass (it names itself: class ItemButton : public
// MirraUIDataButton<ItemButton, ItemData>), which also declares the component with HF_COMPONENT so
// that a copied object keeps its class. Owned by the engine; it lives with its object.

#include "studio/ui/MirraUINormalButton.h"

#include <functional>
#include <utility>

namespace studio {

template <class TButton, class TData> class MirraUIDataButton : public MirraUINormalButton {
public:
    MirraUIDataButton() = default;
    MirraUIDataButton(const MirraUIDataButton& other)
        : MirraUINormalButton(other), m_Data(other.m_Data), OnClickAction(other.OnClickAction) {}

    TData m_Data{};
    std::function<void(TButton*)> OnClickAction;

    const TData& ButtonData() const { return m_Data; }
    void set_ButtonData(TData data) { m_Data = std::move(data); }

    // The base click (sound, signal, event) first, then the typed callback.
    void OnClick() override {
        MirraUINormalButton::OnClick();
        if (OnClickAction) {
            OnClickAction(static_cast<TButton*>(this));
        }
    }
};

} // namespace studio
