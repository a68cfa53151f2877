#pragma once
// FCCameraPos: the x positions live role cameras stand at, so that every camera and its role stay
// apart in the world. Process-wide (per engine world), never reset; main thread only.

#include <vector>

namespace game {

class FCCameraPos {
public:
    // 500 with none in use, else the last recorded position + 10; recorded.
    static int GetPos();
    static void Remove(int pos);
    static std::vector<int>& posList();
};

} // namespace game
