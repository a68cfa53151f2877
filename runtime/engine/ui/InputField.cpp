/*
 * Edits a UTF-8 string at its end from the keys typed each frame. A click or submit focuses the
 * field, OnUpdateSelected then builds the new text from Backspace and the typed bytes, and SetText
 * stores it, refreshes the label and notifies listeners. Return, deselection and disabling all end
 * the edit through DeactivateInputField, which raises onEndEdit once per focus. Limits and masking
 * count code points, while positions passed to validators are byte offsets.
 */
#include "runtime/engine/ui/InputField.h"

#include "runtime/engine/input/InputState.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/Text.h"

#include <cctype>

HF_REGISTER_COMPONENT(engine::InputField)

namespace engine {

namespace {
// Byte length of the first `limit` code points of s.
std::size_t PrefixOfCodePoints(const std::string& s, int limit) {
    int count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a code point, so only the others are counted. For
        // "aéb" with limit 2 the third start is at byte 3, and the cut falls after the whole é.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == limit) {
                return i;
            }
            ++count;
        }
    }
    return s.size();
}
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes are removed until the lead byte has gone too: "aé" loses two bytes
        // and leaves "a".
        if ((c & 0xC0) != 0x80) {
            break;
        }
    }
}
int CodePointCount(const std::string& s) {
    int n = 0;
    for (char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}
} // namespace

// Members are listed by hand, so a new one must be added here to be copied. focused_ is left out
// and starts false.
InputField::InputField(const InputField& other)
    : Selectable(other), onValidateInput(other.onValidateInput), text_(other.text_),
      characterLimit_(other.characterLimit_), contentType_(other.contentType_), lineType_(other.lineType_),
      readOnly_(other.readOnly_), textComponent_(other.textComponent_), placeholder_(other.placeholder_),
      onValueChanged_(other.onValueChanged_), onEndEdit_(other.onEndEdit_) {}

void InputField::SetText(std::string value, bool sendCallback) {
    if (characterLimit_ > 0) {
        value.resize(PrefixOfCodePoints(value, characterLimit_));
    }
    // Compared after truncation: with limit 3, setting "abcd" over "abc" changes nothing and
    // raises nothing.
    if (value == text_) {
        return;
    }
    text_ = std::move(value);
    UpdateLabel();
    if (sendCallback) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::set_characterLimit(int n) {
    characterLimit_ = n < 0 ? 0 : n;
    // Setting the text to itself applies the new limit, and listeners hear of it only if something
    // was cut.
    set_text(text_);
}

void InputField::set_contentType(ContentType t) {
    contentType_ = t;
    // The other content types leave lineType as it is. Text already entered is not checked against
    // the new type.
    if (t == ContentType::IntegerNumber || t == ContentType::DecimalNumber || t == ContentType::Pin ||
        t == ContentType::Alphanumeric || t == ContentType::Name || t == ContentType::EmailAddress) {
        lineType_ = LineType::SingleLine;
    }
    UpdateLabel();
}

void InputField::set_textComponent(Text* t) {
    textComponent_ = Ref<Text>(t);
    UpdateLabel();
}

void InputField::set_placeholder(Graphic* g) {
    placeholder_ = Ref<Graphic>(g);
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) {
        const bool hide = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        // One star per code point, not per byte, so "é" shows a single star.
        t->set_text(hide ? std::string(static_cast<std::size_t>(CodePointCount(text_)), '*') : text_);
    }
    if (Graphic* p = placeholder_.get(); p != nullptr && p->gameObject() != nullptr) {
        p->set_enabled(text_.empty());
    }
}

// Judges one byte at a time and is used for typed input only; SetText does not call it. A minus
// sign is accepted only as the first byte, and a decimal point only once.
char InputField::Validate(const std::string& text, int pos, char c) const {
    const auto uc = static_cast<unsigned char>(c);
    switch (contentType_) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        if (std::isdigit(uc)) {
            return c;
        }
        if (contentType_ == ContentType::IntegerNumber && c == '-' && pos == 0 &&
            text.find('-') == std::string::npos) {
            return c;
        }
        return 0;
    case ContentType::DecimalNumber:
        if (std::isdigit(uc)) {
            return c;
        }
        if (c == '-' && pos == 0 && text.find('-') == std::string::npos) {
            return c;
        }
        if (c == '.' && text.find('.') == std::string::npos) {
            return c;
        }
        return 0;
    case ContentType::Alphanumeric:
        return std::isalnum(uc) ? c : 0;
    case ContentType::Name:
        return std::isalpha(uc) || c == ' ' || c == '\'' || uc >= 0x80 ? c : 0;
    case ContentType::EmailAddress:
        return std::isalnum(uc) || std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(c) != std::string_view::npos
                   ? c
                   : 0;
    default:
        return c;
    }
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    focused_ = true;
    // Selection is skipped when this object is already selected or the event system is in the
    // middle of a selection change, which keeps the two from calling each other in a loop.
    if (EventSystem* es = EventSystem::current();
        es != nullptr && es->currentSelectedGameObject() != gameObject() && !es->alreadySelecting()) {
        es->SetSelectedGameObject(gameObject());
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a listener that deactivates the field again returns at once
    // instead of raising onEndEdit twice.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() == PointerEventData::InputButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) {
        return;
    }
    InputState* input = InputState::Current();
    if (input == nullptr) {
        return;
    }
    // The event is used even when the field is read-only, as long as it is focused.
    eventData.Use();
    if (readOnly_) {
        return;
    }
    // Edits are gathered in a copy and stored once, so a frame with several keys raises
    // onValueChanged at most once.
    std::string next = text_;
    if (input->keyDown(KeyCode::Backspace)) {
        PopCodePoint(next);
    }
    for (char c : input->inputString()) {
        if (c == '\n' || c == '\r') {
            if (lineType_ != LineType::MultiLineNewline) {
                continue;
            }
        }
        // Only a byte that starts a code point is stopped at the limit. With limit 2 and "a"
        // present, the first byte of é brings the count to 2 and its second byte still gets in.
        if (characterLimit_ > 0 && CodePointCount(next) >= characterLimit_ &&
            (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            break;
        }
        const int pos = static_cast<int>(next.size());
        char accepted = onValidateInput ? onValidateInput(next, pos, c) : Validate(next, pos, c);
        if (accepted != 0) {
            next.push_back(accepted);
        }
    }
    // Stored before Return is handled, so onEndEdit carries the characters typed in this same
    // frame.
    SetText(std::move(next), true);
    const bool enter = input->keyDown(KeyCode::Return) || input->keyDown(KeyCode::KeypadEnter);
    if (enter && lineType_ != LineType::MultiLineNewline) {
        DeactivateInputField();
    }
}

void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) {
        ActivateInputField();
    }
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace engine
