/*
 * Gives out spaced x positions from one shared list; a caller returns its own through Remove.
 */
#include "game/dress/FCCameraPos.h"

#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {
struct CameraSlots {
    std::vector<int> list;
};
} // namespace

std::vector<int>& FCCameraPos::posList() { return studio::detail::World<CameraSlots>().list; }

int FCCameraPos::GetPos() {
    std::vector<int>& list = posList();
    // With 500, 510 and 520 in use, removing 510 still gives 530 next; removing 520 gives 520
    // again.
    const int pos = list.empty() ? 500 : list.back() + 10;
    list.push_back(pos);
    return pos;
}

void FCCameraPos::Remove(int pos) {
    std::vector<int>& list = posList();
    const auto it = std::find(list.begin(), list.end(), pos);
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace game
