#pragma once
// ToolUnit: class-wide scene and touch helpers of the game: clearing a transform's children,
// ground probes, whether a touch lands on the interface, parsing design-table dates and shuffling
// lists. No state of its own. Main thread only.

#include "runtime/base/DateTime.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ToolUnit {
public:
    // Detaches every child of the parent at once and destroys it (freed at the end of the frame).
    static void RemoveAllChildrenImmediate(engine::Transform* parent);
    // Destroys the object (freed at the end of the frame); nothing for none.
    static void DestroyGameObject(engine::GameObject* target);

    // (hit point, surface normal) of the "ground" layer under the point, probed from 3 units above
    // it and at most 5 units down; two zero vectors when nothing is hit.
    static std::pair<engine::Vector3, engine::Vector3> GetGroundPos(float x, float y, float z);

    // A popup is open, or the pointer (the first finger on a phone) is over the interface.
    static bool IsUITouched();
    // The screen position of the first touch; zero while there is no touch.
    static engine::Vector2 TouchPosition();

    // The date and time of the text in exactly that format; a text that does not match is logged
    // and gives DateTime::MinValue (the design tables' cells are the only callers).
    static base::DateTime DecodeTime(std::string_view text, std::string_view format);

    // A new list with the elements in uniformly random order (every order equally likely), drawn
    // from the engine's seeded random source.
    template <class T> static std::vector<T> RandomSort(const std::vector<T>& list) {
        std::vector<T> result(list);
        for (int i = static_cast<int>(result.size()) - 1; i > 0; --i) {
            const int j = engine::Random::Range(0, i + 1);
            if (j != i) {
                std::swap(result[i], result[j]);
            }
        }
        return result;
    }
};

} // namespace game
