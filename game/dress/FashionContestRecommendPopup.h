#pragma once
// FashionContestRecommendPopup: the contest's intro, queued by the map once before level 6
// (without a start button, with the tip that the contest opens later) and once from level 6 (with
// a start button into the contest list). Sits on the popup object beside its ComPopupBase; when the
// popup closes the map's contest button flies in.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class ComPopupBase;

// What a FashionContestRecommendPopup holds once it runs; a clone of its template starts without it.
struct FashionContestRecommendPopupHeld {
    engine::Ref<ComPopupBase> m_Popup;
};

class FashionContestRecommendPopup : public engine::MonoBehaviour,
                                     private base::FreshOnCopyFields<FashionContestRecommendPopupHeld> {
    HF_COMPONENT(FashionContestRecommendPopup, "game::FashionContestRecommendPopup")
public:
    static constexpr const char* kPopupId = "FashionContestRecommendPopup";
    static constexpr const char* kIntroName = "fashioncontest_intro";
    static constexpr const char* kIntroEnterName = "fashioncontest_intro_enter";

    FashionContestRecommendPopup() = default;
    FashionContestRecommendPopup(const FashionContestRecommendPopup&) = default;

    engine::Ref<engine::Button> m_ButtonStart;
    engine::Ref<engine::GameObject> m_LevelTip;

    // Shows the intro at once (the map normally queues it instead).
    static ComPopupBase* Create();

    // The start button: result GO, the popup closes, then the contest list (after the cloud-save
    // service check).
    void OnClickStart();
    ComPopupBase* Popup() const { return m_Popup.get(); }

    void Start() override;
};

} // namespace game
