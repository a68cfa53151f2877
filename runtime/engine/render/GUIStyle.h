#pragma once
// GUIStyle: how an immediate-mode GUI control looks (font size and style, alignment, padding and
// margins, background and text colour per state, fixed sizes), and how much room a content needs
// (CalcSize). Nothing is rasterised, so sizes come from a fixed metric, the one UI text uses:
//   advance of a character = 0.5 x size below U+2E80, 1.0 x size from U+2E80 (CJK, kana);
//   line height = size; lines split at '\n'; size = fontSize, or kDefaultFontSize when 0.
// CalcSize adds the padding; fixedWidth / fixedHeight, when above 0, replace the measure.
// GUIContent, GUIStyleState and RectOffset are the small value types that go with it. Plain values,
// copied freely.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/RectOffset.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/TextAnchor.h"

#include <string>

namespace engine {

struct GUIContent {
    std::string text;
    Ref<Texture> image;
    std::string tooltip;

    GUIContent() = default;
    GUIContent(std::string text_) : text(std::move(text_)) {}
    GUIContent(const char* text_) : text(text_ != nullptr ? text_ : "") {}
    GUIContent(std::string text_, Texture* image_, std::string tooltip_ = {})
        : text(std::move(text_)), image(image_), tooltip(std::move(tooltip_)) {}
    static GUIContent none() { return {}; }
};

struct GUIStyleState {
    Ref<Texture> background;
    Color textColor = Color::black();
};

class GUIStyle {
public:
    static constexpr int kDefaultFontSize = 13;

    GUIStyle() = default;
    explicit GUIStyle(std::string name) : name_(std::move(name)) {}

    // The style with no name and no padding.
    static GUIStyle none() { return GUIStyle(); }

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    GUIStyleState normal, hover, active, focused, onNormal, onHover, onActive, onFocused;
    RectOffset border, margin, padding, overflow;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    bool stretchWidth = true;
    bool stretchHeight = false;
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    Vector2 contentOffset{0.0f, 0.0f};

    // Width and height the content needs with this style (see the header note).
    Vector2 CalcSize(const GUIContent& content) const;
    // Height with the text wrapped at words to `width` (without wordWrap, one line per '\n').
    float CalcHeight(const GUIContent& content, float width) const;
    float lineHeight() const { return static_cast<float>(effectiveFontSize()); }
    int effectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }

private:
    std::string name_;
};

} // namespace engine
