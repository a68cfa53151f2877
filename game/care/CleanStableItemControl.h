#pragma once
// CleanStableItemControl: one cell of the stable memory game's grid. In a turn the cell may show a
// dung heap, is then covered with grass, and takes one tap: a tap on a cell that held dung reports a
// right tap, any other a wrong tap. Taps before the cell is set up for the turn, and a second tap,
// are ignored. Owned by the engine; CleanStableControl drives the cells of the grid in play.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "studio/ui/MirraUINormalButton.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace game {

// What a CleanStableItemControl holds once it runs; a clone of its template starts without it.
struct CleanStableItemControlRun {
    bool isHasPool = false;
    base::Event<> OnTapErrorAction;
    base::Event<> OnTapRightAction;
    bool isClick = true;
    bool isInit = false;
};

class CleanStableItemControl : public studio::MirraUINormalButton,
                               public base::FreshOnCopyFields<CleanStableItemControlRun> {
    HF_COMPONENT(CleanStableItemControl, "game::CleanStableItemControl")
    HF_INJECTABLE(CleanStableItemControl, studio::MirraUINormalButton);

public:
    CleanStableItemControl() = default;
    CleanStableItemControl(const CleanStableItemControl&) = default;

    engine::Ref<engine::GameObject> pooImg;
    // The grass cover; its image is the graphic switched on and off.
    engine::Ref<engine::GameObject> grassImg;

    void InitItem(bool hasPool);
    // The dung heap pops in.
    void SetItemActive();
    // The grass grows over the cell.
    void SetItemHidden();
    // End of a turn: a found heap shrinks, a missed one vanishes under shrinking grass, an empty
    // cell's grass shrinks.
    void SetItemUnActiveAnimation();
    // Starts the vanish animation.
    void SetItemUnActive();
    // Back to the start look at once.
    void SetItemTryAgain();
    // One tap on the cell (also what a pointer click does).
    void Tap();

    bool PooShown() const;
    bool GrassOn() const;

    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::Image* Grass() const;
    engine::Image* Poo() const;
    void SetGrass(bool on);
    engine::Routine PlaydiasplayAnimation();
};

} // namespace game
