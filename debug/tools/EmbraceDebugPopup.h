#pragma once
// EmbraceDebugPopup: the performance-monitoring test popup of the layer-2 debug menu. Register adds
// its entry once the monitoring service runs. Static; main thread only.

namespace debugtools {

class EmbraceDebugPopup {
public:
    static constexpr const char* kLayerName = "EmbraceDebugPopup";
    static void Register();
};

} // namespace debugtools
