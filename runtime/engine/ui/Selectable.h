#pragma once
// Selectable: the base of the UI controls (Button, Toggle, Slider, Scrollbar, InputField,
// Dropdown). It tracks whether the pointer is over it, pressing it, and whether it is selected,
// and shows that state by tinting its target graphic with the ColorBlock (the tint is recorded on
// the graphic, see Graphic::canvasRendererColor). A control is interactable when its own flag and
// every CanvasGroup above it allow it. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return ColorBlock{}; }
    bool operator==(const ColorBlock&) const = default;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    HF_COMPONENT(Selectable, "engine::Selectable")
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    // A copy starts unpressed, unhovered and unselected.
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void set_interactable(bool v);
    Transition transition() const { return transition_; }
    void set_transition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void set_colors(const ColorBlock& c);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void set_targetGraphic(Graphic* g);
    // The target graphic when it is an Image.
    Image* image() const;

    // Interactable and allowed by every CanvasGroup above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool IsPressed() const { return IsActive() && pointerDown_; }
    bool IsHighlighted() const { return IsActive() && pointerInside_ && !pointerDown_; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void EvaluateAndTransition();
    virtual void DoStateTransition(SelectionState state);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

} // namespace engine
