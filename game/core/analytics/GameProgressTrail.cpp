// The game's side of the studio's game-progress trail (StudioBridges.h): each step goes
// to the campaign engine's breadcrumbs with the player's level.
#include "game/core/analytics/GameDDNAManager.h"
#include "studio/core/StudioBridges.h"

#include <memory>

namespace game {

namespace {

class GameProgressTrail : public studio::IGameProgressTrail {
public:
    void SendGameProgress(const std::string& text) override {
        if (auto* manager = GameDDNAManager::Instance()) {
            manager->SendGameProgressDDNA(text);
        }
    }
};

GameProgressTrail kGameProgressTrailObject;
const base::Provided<studio::IGameProgressTrail>::Registrar kGameProgressTrail{kGameProgressTrailObject};

} // namespace

} // namespace game
