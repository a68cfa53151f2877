#pragma once
// Dropdown: a choice among options shown as a caption. value is the chosen option's index; the
// caption text and image show it. A click opens the list (recorded as expanded; the list's items
// are not built headless) and a second click closes it; choosing is done through set_value.
// onValueChanged is raised with the new index when it changes. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Selectable.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/UnityEvent.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class RectTransform;
class Sprite;
class Text;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    HF_COMPONENT(Dropdown, "engine::Dropdown")
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
        OptionData() = default;
        OptionData(std::string t) : text(std::move(t)) {}
        OptionData(std::string t, Ref<Sprite> i) : text(std::move(t)), image(i) {}
    };
    using DropdownEvent = UnityEvent<int>;

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    const std::vector<OptionData>& options() const { return options_; }
    // Replaces the options; the value is kept inside the new range and the caption refreshed.
    void set_options(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changed.
    void set_value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    Text* captionText() const { return captionText_.get(); }
    void set_captionText(Text* t);
    Image* captionImage() const { return captionImage_.get(); }
    void set_captionImage(Image* i);
    RectTransform* templateRect() const { return template_.get(); }
    void set_template(RectTransform* r) { template_ = Ref<RectTransform>(r); }

    DropdownEvent& onValueChanged() { return onValueChanged_; }
    void set_onValueChanged(DropdownEvent e) { onValueChanged_ = std::move(e); }

    // Shows the chosen option's text (empty without options) in the caption.
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return expanded_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

private:
    void Set(int v, bool sendCallback);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    DropdownEvent onValueChanged_;
    bool expanded_ = false;
};

} // namespace engine
