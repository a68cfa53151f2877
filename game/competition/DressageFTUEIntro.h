#pragma once
// DressageFTUEIntro: the dressage introduction popup "DressageFTUEIntro". The story opens it once
// the dressage arena is reached (Create); the level-up popup and the festival map queue it
// (CreateInQueue). Open to the player (level at least the tournament's unlock level) it offers the
// way into the dressage scene; below that level it shows the unlock level and never changes scene.
// Owned by the engine; it lives on the game's popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// What the DressageFTUEIntro holds once it runs; a clone of its template starts without it.
struct DressageFTUEIntroHeld {
    bool m_triggerEnter = false;
    bool m_reachMatchLevel = false;
};

class DressageFTUEIntro : public ComPopupBase, private base::FreshOnCopyFields<DressageFTUEIntroHeld> {
    HF_COMPONENT(DressageFTUEIntro, "game::DressageFTUEIntro")
public:
    static constexpr const char* PopupName = "DressageFTUEIntro";
    static constexpr const char* PopupHavenShow = "PopupHavenShowKey";
    static constexpr const char* AutoPopupRecordKey = "AutoOpenFTUEIntroKey";
    static constexpr const char* kEnterButton = "EnterBtn";

    DressageFTUEIntro() = default;
    DressageFTUEIntro(const DressageFTUEIntro& other);

    engine::Ref<engine::GameObject> m_enterButton;
    engine::Ref<engine::GameObject> m_unlockTipPlane;
    engine::Ref<engine::Text> m_unlockTipText;

    // Opens the introduction (hide type HideAll) and answers it; none (logged) without the popup
    // manager or its template.
    static DressageFTUEIntro* Create();
    // Queues the entry "DressageFTUEIntro" (order 1) on the game's pending-popup queue; an entry
    // already queued stays.
    static void CreateInQueue();

    bool reachMatchLevel() const { return m_reachMatchLevel; }

    void Init() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void ClosePopup() override;

private:
};

} // namespace game
