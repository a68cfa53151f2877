#pragma once
// GameTapResearchTest: the survey test tool of the layer-2 debug menu. Init adds its entry once the
// survey panel is configured. Static; main thread only.

namespace debugtools {

class GameTapResearchTest {
public:
    static constexpr const char* kLayerName = "GameTapResearchTest";
    static void Init();
};

} // namespace debugtools
