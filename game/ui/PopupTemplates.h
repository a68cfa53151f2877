#pragma once
// PopupTemplates: the shared build steps of the game's own simple popup templates (pause, coming
// soon, the connection messages, rate-us, the countdown): a dimmed background, a body that grows
// in with a localised title and message, and key-named buttons that reach the popup's
// ClickChildBtn. A static helper; the objects it makes belong to the template being built.

#include <string>

namespace game {

class ComPopupBase;

class PopupTemplates {
public:
    // Background "GrayBg" and body "Body" (the popup's scale canvas) with "Title" and, when a key
    // is given, "Content".
    static void AddFrame(ComPopupBase& popup, const std::string& titleKey, const std::string& contentKey = {});
    // A button under the body whose key is its name; its label shows the localised text.
    static void AddButton(ComPopupBase& popup, const std::string& key, const std::string& labelKey);
    // The close button (id Popup_Close) under the body.
    static void AddCloseButton(ComPopupBase& popup);
};

} // namespace game
