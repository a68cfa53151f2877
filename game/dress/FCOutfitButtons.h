#pragma once
// The contest lists' two waiting buttons. FCLoadMoreButton: the last item of an outfit list, which
// loads the next outfits and shows a waiting look meanwhile. FCLoadingButton: a button of the rank
// pages that waits (hidden behind its loading look) until its data arrived. Components of the
// lists' templates; the engine owns them.

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class FCLoadMoreButton : public engine::MonoBehaviour {
    HF_COMPONENT(FCLoadMoreButton, "game::FCLoadMoreButton")
public:
    FCLoadMoreButton() = default;
    FCLoadMoreButton(const FCLoadMoreButton& other)
        : engine::MonoBehaviour(other), m_Loading(other.m_Loading), m_Click(other.m_Click), m_Button(other.m_Button) {}

    engine::Ref<engine::GameObject> m_Loading;
    engine::Ref<engine::GameObject> m_Click;
    engine::Ref<engine::Button> m_Button;
    std::function<void(FCLoadMoreButton*)> OnClickAction;

    // Wires the button once: a tap runs OnClickAction with the button.
    void Init();
    // Loading: the waiting look instead of the tap look.
    void SetLoading(bool loading);
    void OnClick();

private:
    bool m_Wired = false;
};

class FCLoadingButton : public engine::MonoBehaviour {
    HF_COMPONENT(FCLoadingButton, "game::FCLoadingButton")
public:
    FCLoadingButton() = default;
    FCLoadingButton(const FCLoadingButton& other)
        : engine::MonoBehaviour(other), m_Button(other.m_Button), m_Loading(other.m_Loading) {}

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::GameObject> m_Loading;
    std::function<void()> OnClickAction;

    // Waiting: the loading look shows and the button is hidden; ready: the reverse.
    void SetInLoading(bool loading);
    bool InLoading() const { return m_InLoading; }
    void OnClick();

    void Awake() override;

private:
    bool m_InLoading = false;
    bool m_Wired = false;
};

} // namespace game
