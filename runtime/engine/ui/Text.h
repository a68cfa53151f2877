#pragma once
// Text: a label on the UI. The text is kept exactly as set, rich-text tags included
// ("<color=#FF0000>12</color>"). Nothing is rasterised, but layout code sizes backgrounds and buttons from
// preferredWidth and preferredHeight, so those follow a fixed, documented metric:
//
//   advance of a character  = 0.5 x size for code points below U+2E80 (Latin, digits, punctuation,
//                             Cyrillic...), 1.0 x size from U+2E80 (CJK, kana, fullwidth forms);
//                             size is fontSize, or the <size=n> in force
//   line height             = the largest size on the line x lineSpacing
//   preferredWidth          = the widest line, lines split only at '\n'
//   preferredHeight         = the sum of the line heights, after wrapping words at the rect's
//                             width when horizontalOverflow is Wrap and the rect has a width;
//                             an empty text still has one line
// With supportRichText the tags b, i, color, size, material and quad take no room; without it
// they are measured as text. Owned by the registry.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/ILayoutElement.h"
#include "runtime/engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
    HF_COMPONENT(Text, "engine::Text")
public:
    Text();
    Text(const Text& other) = default;

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    // The font asset's name (fonts are not loaded headless).
    const std::string& font() const { return font_; }
    void set_font(std::string name) { font_ = std::move(name); }
    int fontSize() const { return fontSize_; }
    void set_fontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void set_fontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a) { alignment_ = a; }
    bool alignByGeometry() const { return alignByGeometry_; }
    void set_alignByGeometry(bool v) { alignByGeometry_ = v; }
    bool supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool v) { supportRichText_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float v) { lineSpacing_ = v; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void set_horizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void set_verticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void set_resizeTextForBestFit(bool v) { resizeTextForBestFit_ = v; }
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void set_resizeTextMinSize(int v) { resizeTextMinSize_ = v; }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void set_resizeTextMaxSize(int v) { resizeTextMaxSize_ = v; }

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }

    // The metric itself, for a text at a font size: the widest line, and the height after
    // wrapping at wrapWidth (no wrapping when wrapWidth <= 0).
    static float MeasureWidth(const std::string& text, int fontSize, bool richText);
    static float MeasureHeight(const std::string& text, int fontSize, float lineSpacing, bool richText,
                               float wrapWidth);

private:
    std::string text_;
    std::string font_ = "Arial";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    bool supportRichText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
};

} // namespace engine
