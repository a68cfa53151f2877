/*
 * Turns pointer and selection events into three flags, derives one state from them and tints the
 * target graphic to match. Event handlers update a flag and then call EvaluateAndTransition, which
 * does nothing while the control is inactive and otherwise passes currentSelectionState to
 * DoStateTransition. Derived controls can override that last step or extend the handlers. Enabling
 * evaluates the state afresh, and disabling clears the flags.
 */
#include "runtime/engine/ui/Selectable.h"

#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/Image.h"

HF_REGISTER_COMPONENT(engine::Selectable)

namespace engine {

// The three pointer and selection flags are left out on purpose, so they take their false defaults
// instead of the source's live state.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other), interactable_(other.interactable_), transition_(other.transition_),
      colors_(other.colors_), targetGraphic_(other.targetGraphic_) {}

void Selectable::set_interactable(bool v) {
    interactable_ = v;
    // A control that is switched off gives up the selection, but only if it holds it; another
    // object's selection is untouched.
    if (!v) {
        if (EventSystem* es = EventSystem::current();
            es != nullptr && es->currentSelectedGameObject() == gameObject()) {
            es->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition();
}

void Selectable::set_colors(const ColorBlock& c) {
    colors_ = c;
    EvaluateAndTransition();
}

void Selectable::set_targetGraphic(Graphic* g) {
    targetGraphic_ = Ref<Graphic>(g);
    EvaluateAndTransition();
}

Image* Selectable::image() const {
    // Null when there is no target or when it is another kind of Graphic.
    return dynamic_cast<Image*>(targetGraphic_.get());
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority. A selected control under the pointer reports Selected,
// not Highlighted, and a disabled one reports Disabled even while pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    if (pointerInside_) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // The guard keeps a selection change from being started inside another one that is still
    // running.
    if (es != nullptr && !es->alreadySelecting()) {
        es->SetSelectedGameObject(gameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) {
        return;
    }
    // Only selection depends on interactability. The press is recorded either way, so a control
    // that becomes interactable while held evaluates as Pressed.
    if (IsInteractable()) {
        if (EventSystem* es = eventData.eventSystem(); es != nullptr && !es->alreadySelecting()) {
            es->SetSelectedGameObject(gameObject(), &eventData);
        }
    }
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) {
        return;
    }
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    // A target assigned before Awake is kept; the lookup on this object only fills an empty one.
    if (!targetGraphic_) {
        targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    // Changes made while inactive skipped the tint, so the current state has to be applied here.
    EvaluateAndTransition();
}

// Flags are dropped so that a control disabled while hovered or held does not come back in that
// state. DoStateTransition is called directly because EvaluateAndTransition returns early once
// IsActive is false, which would leave the old tint in place.
void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    DoStateTransition(SelectionState::Normal);
}

void Selectable::EvaluateAndTransition() {
    if (!IsActive()) {
        return;
    }
    DoStateTransition(currentSelectionState());
}

void Selectable::DoStateTransition(SelectionState state) {
    // The other transition modes leave the graphic alone here.
    if (transition_ != Transition::ColorTint) {
        return;
    }
    Graphic* g = targetGraphic_.get();
    if (g == nullptr) {
        return;
    }
    Color tint = colors_.normalColor;
    switch (state) {
    case SelectionState::Normal:
        tint = colors_.normalColor;
        break;
    case SelectionState::Highlighted:
        tint = colors_.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = colors_.pressedColor;
        break;
    case SelectionState::Selected:
        tint = colors_.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = colors_.disabledColor;
        break;
    }
    g->CrossFadeColor(tint * colors_.colorMultiplier, colors_.fadeDuration, true, true);
}

} // namespace engine
