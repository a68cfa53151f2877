/*
 * Turns the current input into UI events: Process first serves the selected object, then takes
 * touches, or the mouse when there are none, through raycast, press, move and drag steps. Each
 * pointer's PointerEventData in pointers_ carries its press, drag target, click count and hovered
 * objects between frames, so the steps build on what earlier ones stored. ProcessPress has to run
 * before ProcessDrag because it records the press position and the drag target. Events go out
 * through ExecuteEvents, so handler code runs in the middle of these steps. Selection is held
 * apart from the pointers, and a press by itself only clears it.
 */
#include "runtime/engine/ui/EventSystem.h"

#include "runtime/engine/input/InputState.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "runtime/engine/ui/ExecuteEvents.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/UISystem.h"

#include <algorithm>
#include <set>
#include <tuple>

HF_REGISTER_COMPONENT(engine::EventSystem)

namespace engine {

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ != nullptr ? eventSystem_->currentSelectedGameObject() : nullptr;
}

// The replaced object moves to lastPress_, which ProcessPress compares with the next press to
// count repeated clicks. Releasing button A sets null here, so A becomes lastPress_ at that
// moment. The early return matters when null is set twice, as when a drag ended the press before
// the release: without it the second call would overwrite A with null.
void PointerEventData::set_pointerPress(GameObject* go) {
    if (pointerPress_.get() == go) {
        return;
    }
    lastPress_ = pointerPress_;
    pointerPress_ = Ref<GameObject>(go);
}

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// Sibling indices from the scene root down: later in the hierarchy compares greater.
std::vector<int> HierarchyKey(const GameObject* go) {
    std::vector<int> key;
    for (const Transform* t = go->transform(); t != nullptr; t = t->parent()) {
        key.push_back(t->GetSiblingIndex());
    }
    // The handle is pushed last so that after the reversal it comes first, and comparison goes by
    // scene, then by the highest ancestor that differs. In scene 3, {3, 0, 2} sorts above its
    // parent {3, 0} and below {3, 1}.
    key.push_back(go->scene().handle());
    std::reverse(key.begin(), key.end());
    return key;
}

bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) {
        return true;
    }
    // Comparing squares avoids a square root. With a threshold of 10, a press at (100, 100) starts
    // a drag at (106, 108), since 36 + 64 reaches 100.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

// Walks up from a, itself included, and stops at the first transform that is also b or above b, so
// the result is the deepest shared one. That is a itself when b lies below it, and null when the
// two have different roots.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) {
        return nullptr;
    }
    for (Transform* t1 = a->transform(); t1 != nullptr; t1 = t1->parent()) {
        for (Transform* t2 = b->transform(); t2 != nullptr; t2 = t2->parent()) {
            if (t1 == t2) {
                return t1->gameObject();
            }
        }
    }
    return nullptr;
}

} // namespace

// selected_, selecting_ and pointers_ are left to their default initializers. A defaulted copy
// constructor would be deleted, because pointers_ holds unique_ptr values.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other), pixelDragThreshold_(other.pixelDragThreshold_),
      sendNavigationEvents_(other.sendNavigationEvents_), firstSelected_(other.firstSelected_) {}

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Current();
    return ui != nullptr ? ui->currentEventSystem() : nullptr;
}

void EventSystem::set_current(EventSystem* eventSystem) {
    if (UISystem* ui = UISystem::Current()) {
        ui->set_currentEventSystem(eventSystem);
    }
}

void EventSystem::OnEnable() {
    if (UISystem* ui = UISystem::Current()) {
        ui->Register(*this);
    }
}

// Pointers are dropped without sending up, exit or end-drag. After enabling again, the next input
// creates new data, so its first delta is zero. The selection is kept.
void EventSystem::OnDisable() {
    pointers_.clear();
    if (UISystem* ui = UISystem::Current()) {
        ui->Unregister(*this);
    }
}

// Handlers may call back into this method, so selecting_ makes a nested call log an error and
// change nothing. Selecting the object that is already selected sends no events. The caller's
// eventData, if given, goes to both handlers; otherwise a local one does.
void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    if (selecting_) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                            " while already selecting an object",
                        this);
        return;
    }
    if (selected == selected_.get()) {
        return;
    }
    BaseEventData fallback(this);
    BaseEventData& data = eventData != nullptr ? *eventData : fallback;
    selecting_ = true;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two events: during OnDeselect currentSelectedGameObject() is still the
    // old object, during OnSelect it is the new one.
    selected_ = Ref<GameObject>(selected);
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (const PointerEventData* d = GetPointerData(pointerId)) {
        return d->pointerEnter() != nullptr;
    }
    // Reached for -1 only while no mouse data exists. Once the mouse has been processed its entry
    // stays until OnDisable, and the answer then comes from the mouse alone.
    if (pointerId == kMouseLeftId) {
        return std::any_of(pointers_.begin(), pointers_.end(),
                           [](const auto& p) { return p.first >= 0 && p.second->pointerEnter() != nullptr; });
    }
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? it->second.get() : nullptr;
}

// operator[] inserts an empty pointer for an unknown id, which is how created is found out. The
// data lives on the heap, so the reference survives other insertions and ends when the entry is
// erased.
PointerEventData& EventSystem::PointerData(int pointerId, bool& created) {
    auto& slot = pointers_[pointerId];
    created = slot == nullptr;
    if (created) {
        slot = std::make_unique<PointerEventData>(this);
        slot->set_pointerId(pointerId);
    }
    return *slot;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    UISystem* ui = UISystem::Current();
    if (ui == nullptr) {
        return;
    }
    struct Ranked {
        RaycastResult result;
        bool overlay;
        int order;
        std::vector<int> canvasKey;
    };
    std::vector<Ranked> ranked;
    for (GraphicRaycaster* raycaster : ui->raycasters()) {
        if (!raycaster->isActiveAndEnabled()) {
            continue;
        }
        Canvas* canvas = raycaster->canvas();
        if (canvas == nullptr || !canvas->isActiveAndEnabled()) {
            continue;
        }
        std::vector<RaycastResult> hits;
        raycaster->Raycast(eventData, hits);
        if (hits.empty()) {
            continue;
        }
        // A nested canvas follows the mode of its root canvas. A canvas without an event camera
        // ranks as overlay whatever its mode.
        const bool overlay =
            canvas->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay || !canvas->hasEventCamera();
        const std::vector<int> key = HierarchyKey(canvas->gameObject());
        for (auto& h : hits) {
            ranked.push_back({h, overlay, canvas->effectiveSortingOrder(), key});
        }
    }
    // Each key decides only when those before it are equal: overlay first, then higher order,
    // later hierarchy position, greater depth and last the smaller distance. Being stable, the
    // sort leaves full ties in the order the raycasters reported them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.overlay != b.overlay) {
            return a.overlay;
        }
        if (a.order != b.order) {
            return a.order > b.order;
        }
        if (a.canvasKey != b.canvasKey) {
            return a.canvasKey > b.canvasKey;
        }
        if (a.result.depth != b.result.depth) {
            return a.result.depth > b.result.depth;
        }
        return a.result.distance < b.result.distance;
    });
    // The index is the rank after sorting across all canvases, so 0 is the topmost hit.
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        ranked[i].result.index = static_cast<float>(i);
        results.push_back(std::move(ranked[i].result));
    }
}

// The position in data must be set before this call. With no hit the result is a default
// RaycastResult.
RaycastResult EventSystem::FirstRaycast(PointerEventData& data) const {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::Process() {
    InputState* input = InputState::Current();
    if (input == nullptr) {
        return;
    }
    // Selection events go out before the pointers are handled, so a selection made by a press this
    // frame gets its first update-selected on the next Process.
    SendSelectionEvents();
    if (!input->touches().empty()) {
        ProcessTouches();
    } else if (input->mouseUsed()) {
        ProcessMouse();
    }
    // Fingers that lifted are forgotten once their release was dispatched.
    std::set<int> live;
    for (const Touch& t : input->touches()) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            live.insert(t.fingerId);
        }
    }
    // Only finger ids, which are zero or more, are erased. Mouse entries have negative ids and
    // stay, so lastPress and clickTime are still there for the second click of a double click.
    std::erase_if(pointers_, [&](const auto& p) { return p.first >= 0 && live.count(p.first) == 0; });
}

void EventSystem::ProcessTouches() {
    InputState* input = InputState::Current();
    for (const Touch& touch : input->touches()) {
        bool created = false;
        PointerEventData& data = PointerData(touch.fingerId, created);
        data.Reset();
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // The delta needs the previous position, so it is computed before set_position. A new or
        // just pressed finger has no earlier position to compare with and gets zero.
        data.set_delta(created || pressed ? Vector2::zero() : touch.position - data.position());
        data.set_position(touch.position);
        if (pressed) {
            data.set_pressPosition(touch.position);
        }
        data.set_button(PointerEventData::InputButton::Left);
        data.set_pointerCurrentRaycast(FirstRaycast(data));
        ProcessPress(data, pressed, released, true);
        // ProcessPress already sent the exits for a lifted finger; ProcessMove would enter the
        // object under it again.
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        }
    }
}

void EventSystem::ProcessMouse() {
    InputState* input = InputState::Current();
    const Vector2 position = input->mousePosition();
    const std::pair<int, PointerEventData::InputButton> buttons[] = {
        {kMouseLeftId, PointerEventData::InputButton::Left},
        {kMouseRightId, PointerEventData::InputButton::Right},
        {kMouseMiddleId, PointerEventData::InputButton::Middle},
    };
    // The buttons share one position, so one raycast serves them all. It is made for the left
    // button, which is first in the list and never skipped.
    RaycastResult hit;
    bool raycastDone = false;
    for (const auto& [id, button] : buttons) {
        const int index = static_cast<int>(button);
        // Read before PointerData, which would create the entry. The right and middle buttons get
        // data on their first press and are handled from then on, which lets their releases
        // through.
        const bool known = GetPointerData(id) != nullptr;
        if (id != kMouseLeftId && !known && !input->mouseDown(index)) {
            continue;
        }
        bool created = false;
        PointerEventData& data = PointerData(id, created);
        data.Reset();
        data.set_delta(created ? Vector2::zero() : position - data.position());
        data.set_position(position);
        data.set_scrollDelta(id == kMouseLeftId ? input->mouseScrollDelta() : Vector2::zero());
        data.set_button(button);
        if (!raycastDone) {
            hit = FirstRaycast(data);
            raycastDone = true;
        }
        data.set_pointerCurrentRaycast(hit);
        ProcessPress(data, input->mouseDown(index), input->mouseUp(index), false);
        if (id == kMouseLeftId) {
            ProcessMove(data);
        }
        ProcessDrag(data);
        if (id == kMouseLeftId && data.IsScrolling()) {
            GameObject* over = data.pointerCurrentRaycast().gameObject.get();
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over,
                                                            [&](IScrollHandler& h) { h.OnScroll(data); });
        }
    }
}

// Handles a press, a release, or both in one frame, in that order, so a quick tap still gets down,
// up and click. With neither flag set it does nothing.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* currentOverGo = data.pointerCurrentRaycast().gameObject.get();
    if (pressed) {
        data.set_eligibleForClick(true);
        data.set_delta(Vector2::zero());
        data.set_dragging(false);
        data.set_useDragThreshold(true);
        data.set_pressPosition(data.position());
        data.set_pointerPressRaycast(data.pointerCurrentRaycast());
        // Runs before OnPointerDown, so an object that selects itself in that handler is not
        // deselected again by the same press.
        DeselectIfSelectionChanged(currentOverGo, data);
        if (data.pointerEnter() != currentOverGo) {
            HandlePointerExitAndEnter(data, currentOverGo);
        }
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            currentOverGo, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that only handles clicks must still count as pressed, or the release would
        // find no pointerPress to match.
        if (newPressed == nullptr) {
            newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        }
        const float time = Time::unscaledTime();
        // Time is measured from press to press, and lastPress is filled by the release in between.
        // Presses on one object at 10.0 s and 10.2 s give a count of 2; a third at 10.6 s starts
        // again at 1.
        if (newPressed != nullptr && newPressed == data.lastPress() &&
            time - data.clickTime() < kDoubleClickSeconds) {
            data.set_clickCount(data.clickCount() + 1);
        } else {
            data.set_clickCount(1);
        }
        data.set_clickTime(time);
        data.set_pointerPress(newPressed);
        data.set_rawPointerPress(currentOverGo);
        // Looked up apart from the pressed object, so a press on a button inside a draggable
        // parent can have the button as pointerPress and the parent as pointerDrag. The
        // potential-drag handler runs after useDragThreshold was set to true, so it can turn the
        // threshold off for this press.
        data.set_pointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
        if (GameObject* drag = data.pointerDrag()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The click handler is searched from the object now under the pointer. Pressing a button
        // and releasing on its child still clicks, while releasing elsewhere does not.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        if (data.pointerPress() != nullptr && data.pointerPress() == clickHandler &&
            data.eligibleForClick()) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                data.pointerPress(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        } else if (data.pointerDrag() != nullptr && data.dragging()) {
            // Sent only when no click was. pointerDrag and dragging are still set here, so the
            // drop handler can see what was dragged, and the end-drag follows after it.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(currentOverGo,
                                                          [&](IDropHandler& h) { h.OnDrop(data); });
        }
        data.set_eligibleForClick(false);
        data.set_pointerPress(nullptr);
        data.set_rawPointerPress(nullptr);
        if (data.pointerDrag() != nullptr && data.dragging()) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.set_dragging(false);
        data.set_pointerDrag(nullptr);
        if (isTouch) {
            // A lifted finger is over nothing.
            HandlePointerExitAndEnter(data, nullptr);
        } else if (currentOverGo != data.pointerEnter()) {
            HandlePointerExitAndEnter(data, currentOverGo);
        }
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast().gameObject.get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || data.pointerDrag() == nullptr) {
        return;
    }
    // pixelDragThreshold_ is tested only until the drag begins; from then on each movement sends
    // OnDrag, even back near the press position. The frame that begins a drag also sends its first
    // OnDrag.
    if (!data.dragging() &&
        ShouldStartDrag(data.pressPosition(), data.position(), static_cast<float>(pixelDragThreshold_),
                        data.useDragThreshold())) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag(),
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.set_dragging(true);
    }
    if (data.dragging()) {
        // Another object took over the drag, so the press ends here without a click. On later
        // frames pointerPress is null and Execute sends nothing for a null target, so the up goes
        // out once. If both are the same object, the press stays and can still end in a click.
        if (data.pointerPress() != data.pointerDrag()) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.set_eligibleForClick(false);
            data.set_pointerPress(nullptr);
            data.set_rawPointerPress(nullptr);
        }
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

// Sends exits from the old object upwards and enters from the new one upwards, both stopping below
// their common root. Moving from button A to button B in one panel exits A and enters B, while the
// panel hears nothing. Moving from a panel onto its child only enters the child.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (newEnter == nullptr || data.pointerEnter() == nullptr) {
        // A copy, so the loop stays valid if a handler causes data.hovered() to change.
        auto hovered = data.hovered();
        for (auto& h : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        }
        data.hovered().clear();
        if (newEnter == nullptr) {
            data.set_pointerEnter(nullptr);
            return;
        }
    }
    if (data.pointerEnter() == newEnter) {
        return;
    }
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter(), newEnter);
    if (GameObject* old = data.pointerEnter()) {
        for (Transform* t = old->transform(); t != nullptr; t = t->parent()) {
            if (commonRoot != nullptr && commonRoot->transform() == t) {
                break;
            }
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            std::erase_if(data.hovered(), [&](const Ref<GameObject>& r) { return r.get() == go; });
        }
    }
    data.set_pointerEnter(newEnter);
    for (Transform* t = newEnter->transform(); t != nullptr && t->gameObject() != commonRoot;
         t = t->parent()) {
        GameObject* go = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(
            go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered().emplace_back(go);
    }
}

// The lookup walks up the parents, so pressing a label inside the selected button keeps the
// selection. Pressing empty space gives null and clears whatever was selected.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != currentSelectedGameObject()) {
        SetSelectedGameObject(nullptr, &data);
    }
}

// Process has already checked that InputState::Current() is not null, which the key tests here
// rely on.
void EventSystem::SendSelectionEvents() {
    GameObject* selected = currentSelectedGameObject();
    if (selected == nullptr) {
        return;
    }
    BaseEventData data(this);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    // The same data goes to all three events, so an OnUpdateSelected handler that marks it used,
    // such as a text field taking the keys, holds back submit and cancel for this frame.
    if (!sendNavigationEvents_ || data.used()) {
        return;
    }
    InputState* input = InputState::Current();
    if (input->keyDown(KeyCode::Return) || input->keyDown(KeyCode::KeypadEnter)) {
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
    }
    if (input->keyDown(KeyCode::Escape)) {
        ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(data); });
    }
}

} // namespace engine
