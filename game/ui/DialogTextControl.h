#pragma once
// DialogTextControl: the story dialog's line player. It plays one DialogConfig line by line into
// its bubble (DialogUnit): the text localised with its placeholders replaced, the speaker's name
// from the game's roles. A tap moves on to the next line; a line with choices waits for a choice,
// which is passed to the owner and then moves on. After the last line the owner's end callback runs
// once. Under the class-wide automatic-advance flag (automated play, scenes that run a dialog
// unattended) each line moves on by itself after one second of real time, a line with choices
// taking its first. Part of the dialog popup's and the dialog plane's hierarchies; the flag is kept
// for the running engine's world.

#include "game/ui/DialogConfig.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>

namespace game {

class DialogUnit;

// What a DialogTextControl holds once it runs; a clone of its template starts without it.
struct DialogTextControlHeld {
    DialogConfig m_Config;
    std::function<void(const DialogChoice&)> m_OnChoice;
    std::function<void()> m_OnEnd;
    bool m_Playing = false;
    int m_LineIndex = 0;
    int m_PlayId = 0;
    float m_AutoElapsed = 0.0f;
    std::string m_CurText;
    std::string m_CurSpeaker;
};

class DialogTextControl : public engine::MonoBehaviour,
                          private base::FreshOnCopyFields<DialogTextControlHeld> {
    HF_COMPONENT(DialogTextControl, "game::DialogTextControl")
public:
    static constexpr float kAutoLineSeconds = 1.0f;

    DialogTextControl() = default;
    // A copy is an idle player on the same bubble.
    DialogTextControl(const DialogTextControl&) = default;

    static bool enableAutoWork();
    static void set_enableAutoWork(bool enable);

    engine::Ref<DialogUnit> dialogUnit;

    // Starts the dialog at its first line (a dialog already playing is dropped without its end).
    void Play(DialogConfig config, std::function<void(const DialogChoice&)> onChoice,
              std::function<void()> onEnd);
    // The player tapped the dialog: the next line, unless this one waits for a choice.
    void OnTap();
    // The player picked the current line's choice of that index; ignored when it has none such.
    void ChooseChoice(int index);

    bool isPlaying() const { return m_Playing; }
    // The index of the line shown, -1 before and after playing.
    int curLineIndex() const { return m_Playing ? m_LineIndex : -1; }
    const DialogLine* curLine() const;
    // What the bubble shows for the current line (empty when none is shown).
    const std::string& curText() const { return m_CurText; }
    const std::string& curSpeakerName() const { return m_CurSpeaker; }

    void Update() override;

private:
    void ShowLine();
    void Next();
};

} // namespace game
