#pragma once
// DressSceneContent: what the dress-up scene holds besides its manager: the main camera, the
// role's turntable root and the scenery root, the category column and the item grid with its
// centre mark, the style read-out, the skill-requirement panel with its start button, the grey
// background of the gained-clothes fly-in and the two list buttons. Placed on the scene's root
// object; when it wakes it builds what is missing there and hands the pieces to the scene's
// DressSceneManager (pieces already set are kept). Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

class DressSceneManager;

class DressSceneContent : public engine::MonoBehaviour {
    HF_COMPONENT(DressSceneContent, "game::DressSceneContent")
public:
    // An item of the column, the step from one item to the next and the column's inset from the
    // screen's right edge (reference units).
    static constexpr engine::Vector2 kItemSize{220.0f, 160.0f};
    static constexpr float kItemStep = 180.0f;
    static constexpr float kItemColumnInset = 200.0f;
    // The strip of the item column the items are seen in.
    static constexpr const char* kItemViewName = "ItemView";
    // A clothes type's button, the step between two and the column's inset from the screen's left
    // edge; the column stands around the screen's middle height, below the back button.
    static constexpr engine::Vector2 kCategorySize{160.0f, 160.0f};
    static constexpr float kCategoryStep = 180.0f;
    static constexpr float kCategoryColumnInset = 200.0f;

    DressSceneContent() = default;
    DressSceneContent(const DressSceneContent& other) = default;

    // Builds the content under root and wires it into scene (may be null: content only).
    static void Build(engine::GameObject* root, DressSceneManager* scene);
    // Makes `column` the screen canvas of an item column at the screen's right: the item grid and
    // its centre mark stand level at the column's place, and the grid moves so that the chosen item
    // comes level with the mark (once; a column already a canvas is kept). The column is a vertical
    // scroll list over the strip "ItemView" the items stand in: a drag moves the grid, so that
    // every item can be brought into view.
    static void MakeItemColumn(engine::GameObject* column, engine::GameObject* items, engine::GameObject* centre);
    // Gives the item at `index` of the column (0 the top) its rectangle and a picture a touch hits,
    // and grows the grid's rectangle to hold the items up to it, with half the strip's height above
    // the first and below the last, so that a drag can bring each of them level with the mark.
    // The grid's pivot stays on the first item's centre.
    static void PlaceItem(engine::GameObject* item, int index);
    // Gives the category button at `index` of a column of `count` (0 the top) its rectangle and a
    // picture a touch hits.
    static void PlaceCategory(engine::GameObject* button, int index, int count);

protected:
    void Awake() override;
};

} // namespace game
