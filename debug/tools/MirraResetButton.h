#pragma once
// MirraResetButton: the testers' local-data reset, shown only in god mode (outside it the button
// hides itself when it registers, and a click from code does nothing). A click deletes every stored
// preference and saves the empty set, clears the engine's asset-bundle cache, deletes the game
// database folder "/DB/" under the persistent data path (links inside it are removed, never
// followed; a "DB" that is itself a link is refused), relabels itself "Restart" and switches the
// current event system off, so the screen takes no touch until the application restarts. Owned by
// the engine with its object.

#include "runtime/engine/core/Ref.h"
#include "studio/ui/MirraUINormalButton.h"

#include <string>

namespace engine {
class Text;
}

namespace debugtools {

class MirraResetButton : public studio::MirraUINormalButton {
    HF_COMPONENT(MirraResetButton, "debugtools::MirraResetButton")
public:
    static constexpr const char* kRestartLabel = "Restart";

    MirraResetButton() = default;
    MirraResetButton(const MirraResetButton& other)
        : studio::MirraUINormalButton(other), nameText(other.nameText) {}

    // The child label; the first text below the button when the template sets none.
    engine::Ref<engine::Text> nameText;

    void OnClick() override;

    // Deletes the folder "/DB/" under persistentRoot with its contents without following links;
    // true when no such folder remains (also when there was none).
    static bool DeleteDatabaseFolder(const std::string& persistentRoot);

protected:
    void OnRegister() override;
};

} // namespace debugtools
