/*
 * Collects keyed texts and draws them as one box. SetInfo() only stores a text and marks the
 * content as changed; the next OnGUI() that may draw joins and measures the texts once, then draws
 * the kept result until another change. Texts set while the overlay is hidden are therefore not
 * lost and appear when it is shown.
 */
#include "online/save/game/BaaSSaveInfoGUI.h"

#include "online/client/BaaSManager.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/render/GUI.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(online::BaaSSaveInfoGUI)

namespace online {

// A copy starts with no infos: the texts belong to the overlay the bridge filled.
BaaSSaveInfoGUI::BaaSSaveInfoGUI(const BaaSSaveInfoGUI&) = default;

void BaaSSaveInfoGUI::SetInfo(const std::string& key, const std::string& info) {
    auto it =
        std::find_if(_infos.begin(), _infos.end(), [&key](const auto& entry) { return entry.first == key; });
    if (it != _infos.end()) {
        it->second = info;
    } else {
        _infos.emplace_back(key, info);
    }
    // Nothing is measured here, so several calls between two drawings cost one rebuild.
    _isContentChanged = true;
}

std::string BaaSSaveInfoGUI::Info(const std::string& key) const {
    auto it =
        std::find_if(_infos.begin(), _infos.end(), [&key](const auto& entry) { return entry.first == key; });
    return it != _infos.end() ? it->second : std::string();
}

bool BaaSSaveInfoGUI::IsShown() {
    BaaSManager* client = BaaSManager::Instance();
    return client != nullptr &&
           static_cast<int>(client->Logger().FilterLevel()) < static_cast<int>(LogLevel::Warning);
}

int BaaSSaveInfoGUI::FontSizeFor(int screenHeight) {
    // The small epsilon keeps an exact product (such as 1000 x 0.02) from rounding up a size.
    const double scaled = std::ceil(static_cast<double>(screenHeight) * 0.02 - 1e-9);
    // A height of 1080 gives 21.6, rounded up to 22; a height of 720 gives 14.4, rounded up to 15
    // and then lifted to the minimum of 16.
    return std::max(16, static_cast<int>(scaled));
}

void BaaSSaveInfoGUI::UpdateContent() {
    _content.clear();
    for (const auto& entry : _infos) {
        _content += entry.second;
        _content += '\n';
    }
    const engine::Vector2 size = _textStyle.CalcSize(engine::GUIContent(_content));
    _areaRect.width = size.x + 4;
    _areaRect.height = size.y;
    // Puts the box's right edge on the screen's edge: a text 196 wide makes a box of 200, which on
    // a 1920 wide screen starts at 1720.
    _areaRect.x = static_cast<float>(engine::Screen::width()) - _areaRect.width;
    _areaRect.y = 0;
    _isContentChanged = false;
}

void BaaSSaveInfoGUI::OnGUI() {
    if (!IsShown()) {
        return;
    }
    // Made on the first drawing that passes IsShown() and kept afterwards. It has to come before
    // UpdateContent(), which measures the text with this style.
    if (!_isStyleMade) {
        _textStyle = engine::GUI::skin().box;
        _textStyle.fontSize = FontSizeFor(engine::Screen::height());
        _textStyle.alignment = engine::TextAnchor::MiddleCenter;
        _textStyle.normal.textColor = engine::Color::green();
        _isStyleMade = true;
    }
    if (_isContentChanged) {
        UpdateContent();
    }
    engine::GUI::Box(_areaRect, engine::GUIContent(_content), _textStyle);
}

} // namespace online
