#pragma once
// ComPopupManager: the game's popup stack, a process-wide component singleton. Its object carries
// the UI camera the studio main controller takes. ShowPopupWithBase loads a popup template from the
// engine's resources and shows it on top of the stack (hide type NotHide keeps the popups below
// visible; the others hide them until it closes). Owned by the engine; it refers to the open
// popups by Ref.

#include "game/ui/ComPopupBase.h"
#include "game/ui/PrePopHideType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ComPopupManager : public studio::MonoDefaultSingleton<ComPopupManager> {
    HF_COMPONENT(ComPopupManager, "game::ComPopupManager")
public:
    ComPopupManager() = default;
    ComPopupManager(const ComPopupManager& other) : studio::MonoDefaultSingleton<ComPopupManager>(other) {}

    // The shown popup, or none (logged) when the template is missing. A null parent puts it under
    // the manager's object.
    ComPopupBase* ShowPopupWithBase(const std::string& templatePath, PrePopHideType hideType,
                                    engine::Transform* parent);
    // Shows a copy of the given template (one loaded from a level pack, say) on top of the stack and
    // answers the shown object; none (logged) for a null template. The popup's key is the
    // template's name.
    engine::GameObject* ShowPopup(engine::GameObject* templ, PrePopHideType hideType,
                                  engine::Transform* parent);
    // Shows the template through the running manager and answers its popup component of type T; none
    // when there is no manager or no template, and none (logged under the caller's name, the shown
    // popup closed again) when the template carries no T.
    template <class T> static T* ShowPopupOf(const std::string& templatePath, PrePopHideType hideType,
                                             const char* caller) {
        ComPopupManager* manager = Instance();
        ComPopupBase* shown = manager ? manager->ShowPopupWithBase(templatePath, hideType, nullptr) : nullptr;
        if (shown == nullptr) {
            return nullptr;
        }
        if (auto* popup = shown->gameObject()->GetComponent<T>()) {
            return popup;
        }
        LogMissingPopup(caller, templatePath);
        shown->Close();
        return nullptr;
    }
    // The open popups, bottom first (closed ones dropped).
    std::vector<ComPopupBase*> OpenPopups();
    int PopupCount() { return static_cast<int>(OpenPopups().size()); }
    bool hasPopup() { return PopupCount() > 0; }

private:
    friend class ComPopupBase;
    static void LogMissingPopup(const char* caller, const std::string& templatePath);
    ComPopupBase* Show(engine::GameObject* templ, const std::string& popupName, PrePopHideType hideType,
                       engine::Transform* parent);
    void OnPopupClosed(ComPopupBase* popup);
    std::vector<engine::Ref<ComPopupBase>> _stack;
};

} // namespace game
