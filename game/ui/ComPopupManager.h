#pragma once
// ComPopupManager: the game's popup stack, a process-wide component singleton. Its object carries
// the UI root: the UI camera the studio main controller takes, and under it the popups' canvas (in
// front of that camera, scaled so the popups' reference layout fits the screen, with the graphic raycaster that lets a touch
// reach a popup's controls) whose stretched child is uiRootWidth; and the persistent event system
// when the game has none. The open operations load a popup template from
// the engine's resources (or take a loaded one), put a copy under the width-fitted UI root
// uiRootWidth (or the given parent; a forceOnTop popup only under a given parent), reset its scale
// and offsets and push it on the stack, where its hide type acts on the popups below: HideAll hides
// them, HideGrayBg hides only their grey backgrounds, NotHide leaves them. forceOnTop popups are
// never hidden. When a popup leaves the stack (closed, or destroyed any other way) what it hid
// shows again. A missing template logs "Prefab is null :" with the path and gives none.
//
// Owned by the engine; it refers to the open popups by Ref.

#include "game/ui/ComPopupBase.h"
#include "game/ui/PrePopHideType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

// What a ComPopupManager holds once it runs; a clone of its template starts without it.
struct ComPopupManagerRun {
    using PopupAction = std::function<void(ComPopupBase*)>;

    // Called with a popup when it shows, and before it closes.
    PopupAction ShowPopupCallback;
    PopupAction WillClosePopupCallback;
};

struct ComPopupManagerHeld {
    std::vector<engine::Ref<ComPopupBase>> _stack;
};

class ComPopupManager : public studio::MonoDefaultSingleton<ComPopupManager>,
                        public studio::IMonoSingletonAwakeHandler,
                        public base::FreshOnCopyFields<ComPopupManagerRun>,
                        private base::FreshOnCopyFields<ComPopupManagerHeld> {
    HF_COMPONENT(ComPopupManager, "game::ComPopupManager")
public:
    // The layout the popups' canvas scales to fit (the popups are laid out for it).
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    // The popup root's canvas, and a popup kept on top (forceOnTop), drawn above it.
    static constexpr int kSortingOrder = 100;
    static constexpr int kOnTopSortingOrder = 200;

    using PopupAction = ComPopupManagerRun::PopupAction;

    ComPopupManager() = default;
    ComPopupManager(const ComPopupManager&) = default;

    // Where popups go without a parent; the manager's own object when unset.
    engine::Ref<engine::Transform> uiRootWidth;

    // The shown popup's base (one is added when the template has none), or none when the template
    // is missing. The callback runs right after the push, before the popup's first frame.
    ComPopupBase* ShowPopupWithBase(const std::string& templatePath, PrePopHideType hideType = PrePopHideType::HideAll,
                                    engine::Transform* parent = nullptr);
    ComPopupBase* ShowPopupWithBase(const std::string& templatePath, PrePopHideType hideType,
                                    engine::Transform* parent, const PopupAction& afterPush);
    // As ShowPopupWithBase, answering the popup's object.
    engine::GameObject* ShowPopupWithPrefab(const std::string& templatePath,
                                            PrePopHideType hideType = PrePopHideType::HideAll,
                                            engine::Transform* parent = nullptr);
    // Shows a copy of a loaded template (one from a level pack, say) and answers the copy; none
    // (logged) for a null template. The popup's key is the template's name.
    engine::GameObject* ShowPopupByPrefab(engine::GameObject* templ, PrePopHideType hideType = PrePopHideType::HideAll,
                                          engine::Transform* parent = nullptr);
    engine::GameObject* ShowPopupByPrefab(engine::GameObject* templ, PrePopHideType hideType,
                                          engine::Transform* parent, const PopupAction& afterPush);
    // The same as ShowPopupByPrefab (older name).
    engine::GameObject* ShowPopup(engine::GameObject* templ, PrePopHideType hideType, engine::Transform* parent) {
        return ShowPopupByPrefab(templ, hideType, parent);
    }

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
        shown->CloseWithoutAnimation();
        return nullptr;
    }

    // The open popups, oldest first (closed and destroyed ones left out).
    std::vector<ComPopupBase*> existPopupList();
    std::vector<ComPopupBase*> OpenPopups() { return existPopupList(); }
    int PopupCount() { return static_cast<int>(existPopupList().size()); }
    bool hasPopup() { return PopupCount() > 0; }
    // The newest open popup with that key, or none.
    ComPopupBase* GetExistPopBase(const std::string& key);

    // Builds the UI root on the manager's object when it is missing (a manager placed with its
    // own root keeps it).
    void OnSingletonAwake() override;

private:
    friend class ComPopupBase;
    static void LogMissingPopup(const char* caller, const std::string& templatePath);
    ComPopupBase* Show(engine::GameObject* templ, const std::string& popupKey, PrePopHideType hideType,
                       engine::Transform* parent, const PopupAction& afterPush);
    // Takes the popup off the stack and shows again what only it hid.
    void Remove(ComPopupBase* popup);
    // Applies the hide types of the stack from the top down.
    void Refresh();
};

} // namespace game
