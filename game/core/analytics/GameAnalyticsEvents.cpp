// The game's analytics events the platform's services send (analytics::IGameAnalyticsEvents).

#include "analytics/IGameAnalyticsEvents.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "runtime/base/Provided.h"

namespace game {

namespace {

// Bridges the platform's analytics interface to the game's own senders. The manager is looked up
// on every call, so it may appear or go away between calls.
class GameAnalyticsEvents final : public analytics::IGameAnalyticsEvents {
public:
    // Without a manager the event is dropped, not queued.
    void SendUiInteraction(int actionType, const std::string& uiName, const std::string& uiType) override {
        if (auto* ddna = GameDDNAManager::Instance()) {
            ddna->SendUiInteractionDDNA(actionType, uiName, uiType);
        }
    }
    void SendPopupResult(const std::string& popupName, analytics::DDNAPopupResult result) override {
        GameDDNAPopUpData::LunchDDNA(popupName, result, nullptr, true);
    }
    bool HasGameRecord() override {
        const GameDDNAManager* ddna = GameDDNAManager::Instance();
        return ddna != nullptr && ddna->recordStateModel() != nullptr;
    }
};

// Defined above the registrar because objects in one source file are constructed in order, so the
// instance exists before it is registered.
GameAnalyticsEvents kGameAnalyticsEvents;

} // namespace

const base::Provided<analytics::IGameAnalyticsEvents>::Registrar kGameAnalyticsEventsRow{kGameAnalyticsEvents};

} // namespace game
