/*
 * Keeps the reported screen values in one static ScreenState that the accessors read and write
 * directly. Only two methods do more: SetResolution corrects the size, and safeArea derives its
 * result from that size while no area is stored.
 */
#include "runtime/engine/app/Screen.h"

#include <optional>

namespace engine {

namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 96.0f;
    std::optional<Rect> safeArea; // empty: the whole screen
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
    bool fullScreen = true;
};

ScreenState& ScreenStateOf() {
    static ScreenState s;
    return s;
}

} // namespace

int Screen::width() {
    return ScreenStateOf().width;
}
int Screen::height() {
    return ScreenStateOf().height;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    ScreenState& s = ScreenStateOf();
    // Zero and negative sizes become 1, so SetResolution(0, -5, false) leaves a 1 x 1 screen and
    // code dividing by either side never meets zero.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.fullScreen = fullscreen;
}

float Screen::dpi() {
    return ScreenStateOf().dpi;
}
void Screen::set_dpi(float dpi) {
    ScreenStateOf().dpi = dpi;
}

Rect Screen::safeArea() {
    const ScreenState& s = ScreenStateOf();
    // A stored area, even one of zero size, is returned unchanged after later resolution changes;
    // only ResetForTests empties it. Without one, SetResolution(1280, 720, true) gives 0, 0, 1280,
    // 720.
    if (s.safeArea) {
        return *s.safeArea;
    }
    return Rect{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::set_safeArea(Rect area) {
    ScreenStateOf().safeArea = area;
}

ScreenOrientation Screen::orientation() {
    return ScreenStateOf().orientation;
}
void Screen::set_orientation(ScreenOrientation orientation) {
    ScreenStateOf().orientation = orientation;
}
int Screen::sleepTimeout() {
    return ScreenStateOf().sleepTimeout;
}
void Screen::set_sleepTimeout(int timeout) {
    ScreenStateOf().sleepTimeout = timeout;
}
bool Screen::fullScreen() {
    return ScreenStateOf().fullScreen;
}
void Screen::set_fullScreen(bool fullScreen) {
    ScreenStateOf().fullScreen = fullScreen;
}

void Screen::ResetForTests() {
    ScreenStateOf() = ScreenState{};
}

} // namespace engine
