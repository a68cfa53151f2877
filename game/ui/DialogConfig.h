#pragma once
// DialogConfig: one story dialog as the game ships it, a JSON text asset "Dialogs/<name>":
//
//     {"lines": [{"speaker": 0, "text": "txt_dialog_15_1"},
//                {"speaker": 100, "text": "txt_dialog_74_2",
//                 "choices": [{"text": "txt_dialog_74_yes", "choiceAction": "Dialog_75_1"}]}]}
//
// `speaker` is the speaking role's RoleType (left out for the narrator); texts are localisation
// keys. Dialogs are looked up by name only (letters, digits and '_'), so a name taken from a table
// or a save never reaches another file. A dialog that does not read whole is refused: no lines,
// no partial dialog. Plain values, held by the dialog player that plays them.

#include "game/ui/RoleData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One choice of a dialog line; its action names what the choice leads to ("Dialog_75_1").
struct DialogChoice {
    DialogChoice() = default;
    // Listeners and tests raise a choice by its action alone.
    DialogChoice(std::string action, std::string caption = {})
        : choiceAction(std::move(action)), text(std::move(caption)) {}

    std::string choiceAction;
    std::string text; // localisation key of the choice's caption
};

struct DialogLine {
    std::optional<RoleType> speaker; // none: the narrator
    std::string text;                // localisation key
    std::vector<DialogChoice> choices;
};

class DialogConfig {
public:
    static constexpr const char* kFolder = "Dialogs";
    static constexpr std::size_t kMaxNameLength = 64;
    // Shipped dialogs are a few kilobytes; anything far larger is not one.
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    std::string name;
    std::vector<DialogLine> lines;

    // A name of 1 to kMaxNameLength letters, digits and '_'.
    static bool IsValidName(std::string_view name);
    // The dialog the JSON describes, or none with the reason in *error (when given).
    static std::optional<DialogConfig> Parse(std::string_view json, std::string* error = nullptr);
    // The shipped dialog of that name; none (logged under `caller`) for a refused name, a missing
    // asset or a malformed one.
    static std::optional<DialogConfig> Load(const std::string& name, const char* caller);
};

} // namespace game
