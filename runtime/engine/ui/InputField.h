#pragma once
// InputField: an editable text line. A click focuses it (the event system selects it); while
// focused it takes the text typed each frame (Input::inputString, filtered by contentType and
// characterLimit), Backspace deletes the last character, and Return ends a single-line edit.
// Losing focus ends the edit and raises onEndEdit with the text. onValueChanged is raised on every
// change of text, typed or set. Its text component shows the text (as '*' for passwords) and the
// placeholder shows while the text is empty. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Selectable.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/UnityEvent.h"

#include <functional>
#include <string>

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
    HF_COMPONENT(InputField, "engine::InputField")
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    using OnChangeEvent = UnityEvent<std::string>;
    using SubmitEvent = UnityEvent<std::string>;
    // Returns the character to insert (0 rejects it), given the text, the insert position and the character.
    using OnValidateInput = std::function<char(const std::string&, int, char)>;

    InputField() = default;
    // A copy is not focused.
    InputField(const InputField& other);

    const std::string& text() const { return text_; }
    // Truncated to characterLimit; raises onValueChanged when it changed.
    void set_text(std::string value) { SetText(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }
    // 0: no limit. In characters (UTF-8 code points).
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void set_contentType(ContentType t);
    LineType lineType() const { return lineType_; }
    void set_lineType(LineType t) { lineType_ = t; }
    bool readOnly() const { return readOnly_; }
    void set_readOnly(bool v) { readOnly_ = v; }
    Text* textComponent() const { return textComponent_.get(); }
    void set_textComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Graphic* g);
    OnValidateInput onValidateInput;

    OnChangeEvent& onValueChanged() { return onValueChanged_; }
    void set_onValueChanged(OnChangeEvent e) { onValueChanged_ = std::move(e); }
    SubmitEvent& onEndEdit() { return onEndEdit_; }
    void set_onEndEdit(SubmitEvent e) { onEndEdit_ = std::move(e); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (raising onEndEdit) when focused.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnDisable() override;

private:
    void SetText(std::string value, bool sendCallback);
    // The character accepted for insertion at `pos`, or 0.
    char Validate(const std::string& text, int pos, char c) const;
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    OnChangeEvent onValueChanged_;
    SubmitEvent onEndEdit_;
    bool focused_ = false;
};

} // namespace engine
