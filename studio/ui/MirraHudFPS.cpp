/*
 * Averages per-frame rates over a short interval and draws the result as tinted text in a small
 * window. Update gathers samples in accum and frames; the coroutine begun by Start has ShowRate
 * turn them into sFPS and color and then clear them. OnGUI draws the latest text and writes the
 * window's position back into startPos.
 */
#include "studio/ui/MirraHudFPS.h"

#include "studio/core/debug/CommonDebugData.h"
#include "runtime/base/Number.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/render/GUI.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <string>

HF_REGISTER_COMPONENT(studio::MirraHudFPS)

namespace studio {

void MirraHudFPS::Start() {
    if (!studio::CommonDebugData::IsFpsHUDEnable()) {
        engine::Object::Destroy(this);
        return;
    }
    startPos = studio::CommonDebugData::FPSHudStartPos();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The inner max keeps the upper bound from falling below 0 when the window is larger than the
    // screen, since clamp needs ordered bounds. On a screen 1000 wide, a start of 0.99 and a
    // window width of 75 give 990, clamped to 925 and stored back as 0.925.
    displayRect.x = std::clamp(startPos.x * width, 0.0f, std::max(0.0f, width - displayRect.width));
    displayRect.y = std::clamp(startPos.y * height, 0.0f, std::max(0.0f, height - displayRect.height));
    if (width > 0.0f && height > 0.0f) {
        startPos = {displayRect.x / width, displayRect.y / height};
    }
    StartCoroutine(FPS(), "FPS");
}

void MirraHudFPS::Update() {
    // A paused frame has no duration; counting it would put 0/0 into the average.
    const float dt = engine::Time::deltaTime();
    if (dt <= 0.0f) {
        return;
    }
    // The scale undoes slow motion: a real 20 ms frame at scale 0.5 has a delta of 0.01, and 0.5 /
    // 0.01 gives 50.
    accum += engine::Time::timeScale() / dt;
    ++frames;
}

engine::Routine MirraHudFPS::FPS() {
    while (true) {
        ShowRate();
        co_yield engine::WaitForSeconds{frequency};
    }
}

void MirraHudFPS::ShowRate() {
    // No frame counted yet: no rate to show (keep the last text).
    if (frames <= 0) {
        return;
    }
    // A mean of rates, not frames over time: frames of 10 ms and 40 ms give (100 + 25) / 2 = 62.5.
    const float rate = accum / static_cast<float>(frames);
    const auto text = base::FormatSingle(rate, "f" + std::to_string(std::clamp(nbDecimal, 0, 10)));
    sFPS = text.ok() ? text.value() : base::ToInvariant(rate);
    // The unrounded rate picks the colour, so 29.96 reads 30.0 with one decimal yet is yellow;
    // exactly 15 is red.
    if (rate >= 30.0f) {
        color = engine::Color::green();
    } else if (rate > 15.0f) {
        color = engine::Color::yellow();
    } else {
        color = engine::Color::red();
    }
    accum = 0.0f;
    frames = 0;
}

void MirraHudFPS::OnGUI() {
    if (sFPS.empty()) {
        return;
    }
    if (!style) {
        style = engine::GUI::skin().label;
        style->normal.textColor = engine::Color::white();
        style->alignment = engine::TextAnchor::MiddleCenter;
    }
    engine::GUI::set_color(updateColor ? color : engine::Color::white());
    const std::string label = sFPS + " FPS";
    displayRect = engine::GUI::Window(
        -1, displayRect,
        [this, &label](int) {
            engine::GUI::Label(engine::Rect(0.0f, 0.0f, displayRect.width, displayRect.height),
                               engine::GUIContent(label), *style);
            if (allowDrag) {
                engine::GUI::DragWindow(engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                                     static_cast<float>(engine::Screen::height())));
            }
        },
        engine::GUIContent(""));
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (width > 0.0f && height > 0.0f) {
        startPos = {displayRect.x / width, displayRect.y / height};
    }
}

} // namespace studio
