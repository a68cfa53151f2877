#include "game/ui/DialogTextControl.h"

#include "game/core/GameGlobalData.h"
#include "game/ui/DialogUnit.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct DialogFlags {
    bool enableAutoWork = false;
};

// Without global data the text is still localised, but its placeholders stay in it.
std::string LocalText(const std::shared_ptr<GameGlobalData>& global, const std::string& key) {
    std::string text = studio::GameLocalization::Get(key);
    return global ? global->getTextWithReplaceWords(text) : text;
}

} // namespace

bool DialogTextControl::enableAutoWork() {
    return studio::detail::World<DialogFlags>().enableAutoWork;
}

void DialogTextControl::set_enableAutoWork(bool enable) {
    studio::detail::World<DialogFlags>().enableAutoWork = enable;
}

void DialogTextControl::Play(DialogConfig config, std::function<void(const DialogChoice&)> onChoice,
                             std::function<void()> onEnd) {
    m_Config = std::move(config);
    m_OnChoice = std::move(onChoice);
    m_OnEnd = std::move(onEnd);
    m_LineIndex = 0;
    ++m_PlayId;
    // A config without lines never counts as playing: ShowLine clears the bubble's choices and the
    // end callback runs before Play returns.
    m_Playing = !m_Config.lines.empty();
    ShowLine();
    if (!m_Playing && m_OnEnd) {
        std::function<void()> end = std::move(m_OnEnd);
        m_OnEnd = nullptr;
        end();
    }
}

// The pointer goes into m_Config, so it must not be kept across a Play, which replaces the lines.
const DialogLine* DialogTextControl::curLine() const {
    if (!m_Playing || m_LineIndex < 0 || m_LineIndex >= static_cast<int>(m_Config.lines.size())) {
        return nullptr;
    }
    return &m_Config.lines[static_cast<std::size_t>(m_LineIndex)];
}

void DialogTextControl::OnTap() {
    const DialogLine* line = curLine();
    if (line == nullptr || !line->choices.empty()) {
        return;
    }
    Next();
}

void DialogTextControl::ChooseChoice(int index) {
    const DialogLine* line = curLine();
    if (line == nullptr || index < 0 || index >= static_cast<int>(line->choices.size())) {
        return;
    }
    // Copied because the listener may call Play, which would destroy the line this choice belongs
    // to.
    const DialogChoice choice = line->choices[static_cast<std::size_t>(index)];
    const int play = m_PlayId;
    const int lineIndex = m_LineIndex;
    if (m_OnChoice) {
        m_OnChoice(choice);
    }
    // A listener may have ended or restarted the dialog meanwhile.
    if (m_Playing && play == m_PlayId && lineIndex == m_LineIndex) {
        Next();
    }
}

void DialogTextControl::Update() {
    if (!m_Playing || !enableAutoWork()) {
        // Cleared while the flag is off, so that switching it on gives the current line its full
        // second.
        m_AutoElapsed = 0.0f;
        return;
    }
    m_AutoElapsed += engine::Time::unscaledDeltaTime();
    if (m_AutoElapsed < kAutoLineSeconds) {
        return;
    }
    const DialogLine* line = curLine();
    if (line != nullptr && !line->choices.empty()) {
        ChooseChoice(0);
    } else {
        Next();
    }
}

void DialogTextControl::ShowLine() {
    m_AutoElapsed = 0.0f;
    m_CurText.clear();
    m_CurSpeaker.clear();
    DialogUnit* unit = dialogUnit.get();
    const DialogLine* line = curLine();
    if (line == nullptr) {
        if (unit != nullptr) {
            unit->SetChoices({}, nullptr);
        }
        return;
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    m_CurText = LocalText(global, line->text);
    // The name stays empty for the narrator or without global data, and SetLine then hides the
    // name plate.
    if (line->speaker && global) {
        m_CurSpeaker = global->getRoleNameByType(*line->speaker);
    }
    if (unit == nullptr) {
        return;
    }
    unit->SetLine(m_CurSpeaker, m_CurText);
    std::vector<std::string> captions;
    for (const DialogChoice& choice : line->choices) {
        captions.push_back(LocalText(global, choice.text));
    }
    // A Ref rather than `this` is captured, so a press that comes after the control is gone does
    // nothing.
    const engine::Ref<DialogTextControl> self(this);
    unit->SetChoices(captions, [self](int index) {
        if (DialogTextControl* control = self.get()) {
            control->ChooseChoice(index);
        }
    });
}

void DialogTextControl::Next() {
    if (!m_Playing) {
        return;
    }
    ++m_LineIndex;
    if (m_LineIndex < static_cast<int>(m_Config.lines.size())) {
        ShowLine();
        return;
    }
    // Cleared before ShowLine so that curLine answers none: the choice buttons go, while the
    // bubble itself keeps the last line's text.
    m_Playing = false;
    ShowLine();
    if (m_OnEnd) {
        // Moved out before the call because the callback may start another dialog; clearing the
        // member afterwards would wipe the new dialog's end callback.
        std::function<void()> end = std::move(m_OnEnd);
        m_OnEnd = nullptr;
        end();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::DialogTextControl)
