#pragma once
// CompetitionUiTools: small helpers shared by the competition's popups and tips: whether a
// started mission asks for a level (so a spend belongs to its analytics), and text from players
// made safe for rich-text rows. Static; main thread.

#include "runtime/engine/routines/YieldValue.h"

#include <functional>
#include <string>

namespace engine {
class Texture2D;
}

namespace game {

class CompetitionData;

struct CompetitionUiTools {
    // Where the popups find the run's rider name ("Girl & Horse") and the head pictures; set by the
    // competition scene for its world. Unset: no name, no pictures.
    struct Sources {
        std::function<std::string(const CompetitionData&)> roleName;
        std::function<engine::Texture2D*(const CompetitionData&)> mainRoleTexture;
        std::function<engine::Texture2D*(const CompetitionData&, const std::string& opponent)> opponentTexture;
    };
    static Sources& sources();
    static std::string RoleName(const CompetitionData& data);
    static engine::Texture2D* MainRoleTexture(const CompetitionData& data);
    static engine::Texture2D* OpponentTexture(const CompetitionData& data, const std::string& opponent);

    // A wait of the seconds of unscaled game time from now (it runs on while the game's time is
    // stopped). Yield it from a local: co_yield std::move(wait).
    static engine::WaitUntil UnscaledWait(float seconds);

    // True when one of the player's open missions has a competition task of the level whose
    // started event was sent.
    static bool HaveStartedCompetitionMission(int level);
    // The energy a run of the level costs: its replay cost below the highest unlocked level,
    // else its first-run cost; 0 (logged) for a level the level information does not know.
    static int LevelCostEnergy(int level);
    // The text with every '<' followed by a zero-width space, so a typed name never opens a tag.
    static std::string EscapeRichText(const std::string& text);
};

} // namespace game
