#pragma once
// ProgressBar: a bar with a "current/maximum" label, current capped at maximum. A component on the
// bar; it owns nothing but its state.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace online {

class ProgressBar : public engine::MonoBehaviour {
    HF_COMPONENT(ProgressBar, "online::ProgressBar")
public:
    ProgressBar() = default;
    ProgressBar(const ProgressBar&) = default;

    engine::Ref<engine::Image> m_Fill;
    engine::Ref<engine::Text> m_Text;

    // `immediately` is kept for callers that animate; the bar is set at once either way.
    void SetProgress(int current, int maximum, bool immediately = false);
    int Current() const { return _current; }
    int Maximum() const { return _maximum; }

private:
    int _current = 0;
    int _maximum = 0;
};

} // namespace online
