#pragma once
// PopupTemplates: the shared build steps of the game's own simple popup templates (pause, coming
// soon, the connection messages, rate-us, the countdown): a dimmed background, a body that grows
// in with a localised title and message, and key-named buttons that reach the popup's
// ClickChildBtn. Every part has a rectangle (the popup's root is stretched over the UI root, the
// body is centred) and every button a picture a touch hits, so a tap at a button's place on the
// screen presses it. A static helper; the objects it makes belong to the template being built.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class ComPopupBase;

class PopupTemplates {
public:
    // Background "GrayBg" and body "Body" (the popup's scale canvas) with "Title" and, when a key
    // is given, "Content".
    static void AddFrame(ComPopupBase& popup, const std::string& titleKey, const std::string& contentKey = {});
    // A button under the body whose key is its name; its label shows the localised text.
    static void AddButton(ComPopupBase& popup, const std::string& key, const std::string& labelKey);
    // The close button (id Popup_Close) at the body's top right.
    static void AddCloseButton(ComPopupBase& popup);
    // The popup's body (its scale canvas), or the popup itself before AddFrame.
    static engine::Transform* Body(ComPopupBase& popup);
    // A localised text `name` under `parent` with a rectangle of that size at `at` from the
    // parent's centre; it never takes a tap from the button it sits on.
    static engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& key,
                                 engine::Vector2 size, engine::Vector2 at = {});
    // Stretches the object over its parent's rectangle when it has no rectangle of its own.
    static void EnsureRect(engine::GameObject* root);
    // A full-screen tap area named `name` under `parent`: stretched over it, a clear picture that
    // takes the touch, and a button.
    static engine::GameObject* AddTapArea(engine::GameObject* parent, const char* name);
    // Has a tap on the area's button run `press` on `owner` while the owner lives; once (the flag
    // remembers it). Nothing when the area has no button.
    template <class T> static void ListenToTapArea(engine::GameObject* area, T* owner, void (T::*press)(), bool& listening) {
        engine::Button* button = AreaButton(area);
        if (button == nullptr || listening) {
            return;
        }
        listening = true;
        const engine::Ref<T> self(owner);
        AddPress(*button, [self, press] {
            if (T* live = self.get()) {
                (live->*press)();
            }
        });
    }

private:
    static engine::Button* AreaButton(engine::GameObject* area);
    static void AddPress(engine::Button& button, std::function<void()> press);
};

} // namespace game
