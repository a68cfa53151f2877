#pragma once
// BaaSSaveInfoGUI: the cloud save's debug overlay, a small green box of info lines at the screen's
// top right corner, drawn in the immediate-mode GUI pass while the game-server client's log filter
// level lets Info lines through (the debug settings choose it; a shipped game filters at Error, so
// nothing shows). Each info is kept under a key, in the order the keys first came; the keys are not
// shown. The bridge adds one overlay to its object when it initialises. Owned by the engine, as a
// component; main thread only.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/GUIStyle.h"

#include <string>
#include <utility>
#include <vector>

namespace online {

// What a BaaSSaveInfoGUI holds once it runs; a clone of its template starts without it.
struct BaaSSaveInfoGUIHeld {
    engine::GUIStyle _textStyle;
    bool _isStyleMade = false;
    engine::Rect _areaRect{0, 0, 0, 0};
    std::vector<std::pair<std::string, std::string>> _infos;
    std::string _content;
    bool _isContentChanged = false;
};

class BaaSSaveInfoGUI : public engine::MonoBehaviour,
                        private base::FreshOnCopyFields<BaaSSaveInfoGUIHeld> {
    HF_COMPONENT(BaaSSaveInfoGUI, "online::BaaSSaveInfoGUI")
public:
    BaaSSaveInfoGUI() = default;
    BaaSSaveInfoGUI(const BaaSSaveInfoGUI& other);

    // Stores the text under the key, replacing an earlier one in its place.
    void SetInfo(const std::string& key, const std::string& info);
    // The stored text of the key; empty when none.
    std::string Info(const std::string& key) const;

    // What the last drawing showed (empty before the first).
    const std::string& Content() const { return _content; }
    engine::Rect AreaRect() const { return _areaRect; }
    const engine::GUIStyle& TextStyle() const { return _textStyle; }
    // Whether the overlay draws now: the client's log filter is below Warning.
    static bool IsShown();
    // The overlay's font size on a screen of that height.
    static int FontSizeFor(int screenHeight);

    void OnGUI() override;

private:
    void UpdateContent();
};

} // namespace online
