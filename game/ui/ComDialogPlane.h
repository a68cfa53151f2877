#pragma once
// ComDialogPlane: a story dialog shown in the scene itself rather than on the popup stack (guides
// that talk over their own screen). Create reads the dialog by name and plays it in a plane under
// the given parent; a tap moves it on, a picked choice goes out on the dialog popup's class-wide
// selectChoiceEvent, and after the last line the end action runs and the plane removes itself.
// Owned by the engine under its parent.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace game {

class DialogTextControl;

// The dialog a ComDialogPlane plays; a clone of its template starts without one.
struct ComDialogPlaneHeld {
    std::string m_DialogName;
};

class ComDialogPlane : public engine::MonoBehaviour, private base::FreshOnCopyFields<ComDialogPlaneHeld> {
    HF_COMPONENT(ComDialogPlane, "game::ComDialogPlane")
public:
    static constexpr const char* kTemplatePath = "ComDialogPlane";

    ComDialogPlane() = default;
    ComDialogPlane(const ComDialogPlane&) = default;

    // The plane playing the dialog under the parent (the scene's root when none). None (logged) for a
    // refused name, a missing or malformed dialog or no template; the end action is not run then, so
    // a caller that gets none goes on by itself.
    static ComDialogPlane* Create(engine::Transform* parent, const std::string& dialogName,
                                  std::function<void()> endAction);

    // Holds the dialog's content (the bubble).
    engine::Ref<engine::Transform> ContentRoot;
    engine::Ref<DialogTextControl> textControl;

    const std::string& dialogName() const { return m_DialogName; }
    // The player tapped the dialog.
    void OnTap();
};

} // namespace game
