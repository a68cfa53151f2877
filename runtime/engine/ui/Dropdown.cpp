/*
 * Keeps a list of options, the chosen index and a caption that mirrors it. Index changes go
 * through Set, which clamps, refreshes the caption and then may notify; ClearOptions instead
 * resets the index directly and raises no event. Pointer, submit and cancel handlers change only
 * the expanded flag.
 */
#include "runtime/engine/ui/Dropdown.h"

#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

#include <algorithm>

HF_REGISTER_COMPONENT(engine::Dropdown)

namespace engine {

// Leaves out expanded_, so a copy starts closed even when the source is open.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other), options_(other.options_), value_(other.value_), captionText_(other.captionText_),
      captionImage_(other.captionImage_), template_(other.template_), onValueChanged_(other.onValueChanged_) {
}

void Dropdown::set_options(std::vector<OptionData> options) {
    options_ = std::move(options);
    Set(value_, false);
    // Set returns early when the index stays the same, yet the option at that index may be new, so
    // the caption is refreshed here as well.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) {
        options_.emplace_back(t);
    }
    // Appending to an empty list makes option 0 the shown one.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    // With 3 options, 5 becomes 2. An empty list is handled apart because std::clamp needs an
    // upper bound not below the lower one.
    const int clamped = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    if (sendCallback) {
        // Invoked last, so listeners already see the new value and caption.
        onValueChanged_.Invoke(value_);
    }
}

void Dropdown::set_captionText(Text* t) {
    captionText_ = Ref<Text>(t);
    RefreshShownValue();
}

void Dropdown::set_captionImage(Image* i) {
    captionImage_ = Ref<Image>(i);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options_.size())
                                  ? &options_[static_cast<std::size_t>(value_)]
                                  : nullptr;
    if (Text* t = captionText_.get()) {
        t->set_text(shown != nullptr ? shown->text : std::string{});
    }
    if (Image* i = captionImage_.get()) {
        // The option's sprite goes to the caption only through a typed setter; the enabled flag
        // tells whether an image is shown.
        i->set_enabled(shown != nullptr && shown->image.handle().slot != 0);
    }
}

void Dropdown::Show() {
    if (IsActive() && IsInteractable()) {
        expanded_ = true;
    }
}

void Dropdown::Hide() {
    expanded_ = false;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) {
        return;
    }
    if (expanded_) {
        Hide();
    } else {
        Show();
    }
}

// Unlike a click, a submit only opens the list and never closes it.
void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

} // namespace engine
