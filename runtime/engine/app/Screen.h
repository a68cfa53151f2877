#pragma once
// The screen the game draws on, as the engine reports it: size in pixels, density, the safe area
// clear of notches and rounded corners, orientation and sleep setting. A headless build has no
// display, so these are plain values that the program and tests set. Process-wide static state;
// main thread only.

#include "runtime/engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
    Landscape = 3,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    // Sets the size; the safe area follows the size until one is set explicitly.
    static void SetResolution(int width, int height, bool fullscreen);
    static float dpi();
    static void set_dpi(float dpi);
    // In pixels, origin bottom-left; the whole screen unless set.
    static Rect safeArea();
    static void set_safeArea(Rect area);
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation orientation);
    static int sleepTimeout();
    static void set_sleepTimeout(int timeout);
    static bool fullScreen();
    static void set_fullScreen(bool fullScreen);

    // Back to a 1920 x 1080 landscape screen at 96 dpi, full screen, with no safe-area inset.
    static void ResetForTests();
};

} // namespace engine
