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

ScreenState& State() {
    static ScreenState s;
    return s;
}

} // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    ScreenState& s = State();
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    s.fullScreen = fullscreen;
}

float Screen::dpi() {
    return State().dpi;
}
void Screen::set_dpi(float dpi) {
    State().dpi = dpi;
}

Rect Screen::safeArea() {
    const ScreenState& s = State();
    if (s.safeArea) {
        return *s.safeArea;
    }
    return Rect{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::set_safeArea(Rect area) {
    State().safeArea = area;
}

ScreenOrientation Screen::orientation() {
    return State().orientation;
}
void Screen::set_orientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::set_sleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}
bool Screen::fullScreen() {
    return State().fullScreen;
}
void Screen::set_fullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}

void Screen::ResetForTests() {
    State() = ScreenState{};
}

} // namespace engine
