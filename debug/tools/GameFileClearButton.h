#pragma once
// GameFileClearButton: the testers' contest-image cache clearing, on the button of its own object.
// With m_ClearImmediately a click deletes every file of the image cache and the download cache;
// otherwise each cached file last opened the contest debug data's effective days or more before the
// multiplayer bridge's current time. Both stay inside the application's cache folder and never
// follow links (the clean-up's own rules). Acts only in god mode. Owned by the engine with its
// object.

#include "runtime/engine/core/MonoBehaviour.h"

namespace debugtools {

class GameFileClearButton : public engine::MonoBehaviour {
    HF_COMPONENT(GameFileClearButton, "debugtools::GameFileClearButton")
public:
    GameFileClearButton() = default;
    GameFileClearButton(const GameFileClearButton& other)
        : engine::MonoBehaviour(other), m_ClearImmediately(other.m_ClearImmediately) {}

    bool m_ClearImmediately = false;

    void Awake() override;
    void OnClick();
};

} // namespace debugtools
