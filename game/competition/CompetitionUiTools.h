#pragma once
// CompetitionUiTools: small helpers shared by the competition's popups and tips: whether a
// started mission asks for a level (so a spend belongs to its analytics), and text from players
// made safe for rich-text rows. Static; main thread.

#include <string>

namespace game {

struct CompetitionUiTools {
    // True when one of the player's open missions has a competition task of the level whose
    // started event was sent.
    static bool HaveStartedCompetitionMission(int level);
    // The text with every '<' followed by a zero-width space, so a typed name never opens a tag.
    static std::string EscapeRichText(const std::string& text);
};

} // namespace game
