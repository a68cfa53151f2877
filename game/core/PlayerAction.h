#pragma once
// PlayerAction: one player action that changes what the player owns (coins, gems, energy, goods,
// items, experience) together with the state it pays for or is paid by (a building's timer, an
// entry, a claim). Everything the action writes reaches the file in one commit
// (IGameDB::SaveTogether): the record models' own saves made inside it join that commit, and so do
// the saves of listeners of signals raised inside it. When the commit fails, every record the action
// took part is put back in memory as it was when taken in, the bars are brought back to the record,
// and the action answers false; what was already shown or sent (effects, signals, analytics) is not
// undone. A price is paid through Pay, after its caller checked it the way its screen does (each
// caller keeps its own shortage popup). Main thread only; an action lives for one call.

#include "game/core/GameRecordStateModel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class IGameDB;
}

namespace game {

enum class PayCurrency { Coin, Diamond, Energy, HorsePower, RiderPower };

struct PlayerPrice {
    PayCurrency currency = PayCurrency::Coin;
    int amount = 0;
};

// The text used in logs for a currency ("coin", "diamond", "energy", "horse power", "rider power").
const char* PayCurrencyName(PayCurrency currency);

// A cost read from a design table's cell: a negative cell reads as 0, logged with the table and the
// row, so that no row pays the player for an action.
int CostFromCell(int cell, std::string_view table, std::string_view row);

class PlayerAction {
public:
    // The database is the record's; `name` names the action in the log lines.
    PlayerAction(std::string name, std::shared_ptr<GameRecordStateModel> record);
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;

    // Takes a model's record into the action (once per model, before changing it): its copy is put
    // back when the commit fails. The game record is always taken part.
    template <class Model> void TakePart(const std::shared_ptr<Model>& model) { TakePart(model.get()); }
    template <class Model> void TakePart(Model* model) {
        if (model == nullptr || Has(model)) {
            return;
        }
        parts_.push_back({model, [model, before = model->SnapshotRecord()] { model->RestoreRecord(before); }});
    }

    // Takes a price its caller has checked from the record: through the currency's bar when the
    // scene shows one bound to this record (so the bar saves it and counts down), else from the
    // record. Call it inside Commit. False, with nothing taken, when the record holds less than the
    // price (the caller's check went stale) or the amount is negative.
    bool Pay(const PlayerPrice& price);

    // Runs `writes` so that everything it saves is stored in one commit; false when `writes`
    // answers false, a write failed or the commit failed, and then every record taken part is put
    // back in memory. Once per action.
    bool Commit(const std::function<bool()>& writes);

    GameRecordStateModel* Record() const { return record_.get(); }

private:
    struct Part {
        const void* model = nullptr;
        std::function<void()> restore;
    };

    bool Has(const void* model) const;
    void Restore();

    std::string name_;
    std::shared_ptr<GameRecordStateModel> record_;
    std::vector<Part> parts_;
    bool committed_ = false;
};

// The common case: pays a checked price and runs `buy` (the writes of what it buys) in one commit.
// False, with nothing paid or stored, when the price could not be paid, `buy` answered false or the
// commit failed; a `buy` that changes other records takes them part through a PlayerAction instead.
bool PayTogether(const std::string& name, const std::shared_ptr<GameRecordStateModel>& record,
                 const PlayerPrice& price, const std::function<bool()>& buy);

} // namespace game
