#pragma once
// The contest lists' two waiting buttons. FCLoadMoreButton: the last item of an outfit list, which
// loads the next outfits and shows a waiting look meanwhile. FCLoadingButton: a button of the rank
// pages that waits (hidden behind its loading look) until its data arrived. Components of the
// lists' templates; the engine owns them.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class FCLoadMoreButton;

// What a FCLoadMoreButton holds once it runs; a clone of its template starts without it.
struct FCLoadMoreButtonRun {
    std::function<void(FCLoadMoreButton*)> OnClickAction;
};

struct FCLoadMoreButtonHeld {
    bool m_Wired = false;
};

class FCLoadMoreButton : public engine::MonoBehaviour,
                         public base::FreshOnCopyFields<FCLoadMoreButtonRun>,
                         private base::FreshOnCopyFields<FCLoadMoreButtonHeld> {
    HF_COMPONENT(FCLoadMoreButton, "game::FCLoadMoreButton")
public:
    FCLoadMoreButton() = default;
    FCLoadMoreButton(const FCLoadMoreButton&) = default;

    engine::Ref<engine::GameObject> m_Loading;
    engine::Ref<engine::GameObject> m_Click;
    engine::Ref<engine::Button> m_Button;

    // Wires the button once: a tap runs OnClickAction with the button.
    void Init();
    // Loading: the waiting look instead of the tap look.
    void SetLoading(bool loading);
    void OnClick();
};

// What a FCLoadingButton holds once it runs; a clone of its template starts without it.
struct FCLoadingButtonRun {
    std::function<void()> OnClickAction;
};

struct FCLoadingButtonHeld {
    bool m_InLoading = false;
    bool m_Wired = false;
};

class FCLoadingButton : public engine::MonoBehaviour,
                        public base::FreshOnCopyFields<FCLoadingButtonRun>,
                        private base::FreshOnCopyFields<FCLoadingButtonHeld> {
    HF_COMPONENT(FCLoadingButton, "game::FCLoadingButton")
public:
    FCLoadingButton() = default;
    FCLoadingButton(const FCLoadingButton&) = default;

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::GameObject> m_Loading;

    // Waiting: the loading look shows and the button is hidden; ready: the reverse.
    void SetInLoading(bool loading);
    bool InLoading() const { return m_InLoading; }
    void OnClick();

    void Awake() override;
};

} // namespace game
