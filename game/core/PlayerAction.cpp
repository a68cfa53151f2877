/*
 * Runs a purchase as one unit: the price and the other writes of a callback go through the
 * database's SaveTogether, and when that fails the models taking part are restored. Commit drives
 * this; the callback calls Pay and then makes its own changes, as PayTogether shows. In a
 * development build a watcher around the callback compares the record before and after, using the
 * prices Pay noted on a shared stack, and reports a price that bought nothing stored.
 */
#include "game/core/PlayerAction.h"

#include "framework/data/IGameDB.h"
#include "framework/data/LooseCommit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameGoodsDefine.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>

namespace game {

const char* PayCurrencyName(PayCurrency currency) {
    switch (currency) {
    case PayCurrency::Coin:
        return "coin";
    case PayCurrency::Diamond:
        return "diamond";
    case PayCurrency::Energy:
        return "energy";
    case PayCurrency::HorsePower:
        return "horse power";
    case PayCurrency::RiderPower:
        return "rider power";
    }
    return "?";
}

// A negative cell makes the item free instead of unbuyable: -5 is logged and returned as 0, which
// Pay accepts, while Pay refuses a negative amount.
int CostFromCell(int cell, std::string_view table, std::string_view row) {
    if (cell >= 0) {
        return cell;
    }
    engine::Debug::LogError(std::string("the table ") + std::string(table) + ", row " + std::string(row) +
                            ", holds the negative cost " + std::to_string(cell) + "; it reads as 0");
    return 0;
}

namespace {

int Held(GameRecordStateModel& record, PayCurrency currency) {
    switch (currency) {
    case PayCurrency::Coin:
        return record.coinNum();
    case PayCurrency::Diamond:
        return record.diamond();
    case PayCurrency::Energy:
        return record.energy();
    case PayCurrency::HorsePower:
        return record.horsePower();
    case PayCurrency::RiderPower:
        return record.riderPower();
    }
    // A currency outside the cases counts as not held, so a positive price in it is refused.
    return 0;
}

// The goods key of the currency, which is also the reward key of its bar.
const char* GoodsOf(PayCurrency currency) {
    switch (currency) {
    case PayCurrency::Coin:
        return GameGoodsDefine::GODDS_COIN;
    case PayCurrency::Diamond:
        return GameGoodsDefine::GOODS_GEM;
    case PayCurrency::Energy:
        return GameGoodsDefine::GOODS_ENERGY;
    case PayCurrency::HorsePower:
        return GameGoodsDefine::HorsePower;
    case PayCurrency::RiderPower:
        return GameGoodsDefine::RiderPower;
    }
    return "";
}

// The registered bar of the currency, when it shows this record.
ComUiBarBase* BarOf(PayCurrency currency, const GameRecordStateModel* record) {
    ComUiBarBase* bar = ComUiBarBase::BarOfFlyType(GoodsOf(currency));
    // A bar tied to another record counts as no bar, which makes Pay use the setters of its own
    // record.
    return bar != nullptr && bar->recordStateModel.get() == record ? bar : nullptr;
}

// Used once the models are restored; the change is 0 because the amounts are already right.
void RefreshBars(const GameRecordStateModel* record) {
    for (PayCurrency currency : {PayCurrency::Coin, PayCurrency::Diamond, PayCurrency::Energy,
                                 PayCurrency::HorsePower, PayCurrency::RiderPower}) {
        if (ComUiBarBase* bar = BarOf(currency, record)) {
            bar->AddValueForEffect(0);
        }
    }
}

// An action's commit in a development build: what it paid, and the record as its commit began, to
// tell a price that bought something stored from one that bought nothing.
struct ActionPayments {
    const PlayerAction* action = nullptr;
    std::vector<PlayerPrice> paid;
};

// A stack, since one action's commit can run inside another's: the last entry belongs to the
// innermost one. It is shared and has no lock, so commits must stay on one thread.
std::vector<ActionPayments>& OpenActionPayments() {
    static std::vector<ActionPayments> open;
    return open;
}

void NotePaid(const PlayerAction* action, const PlayerPrice& price) {
    // The search goes from the innermost commit outwards, because an outer action may pay while a
    // nested one is open. Without an entry, as outside a development build, the price is not
    // noted.
    for (auto it = OpenActionPayments().rbegin(); it != OpenActionPayments().rend(); ++it) {
        if (it->action == action) {
            it->paid.push_back(price);
            return;
        }
    }
}

// Returns a reference to the field itself, so the caller can assign to it. A new currency needs
// its own case here, or the comparison below would put back coins instead.
template <class Data> auto& HeldField(Data& data, PayCurrency currency) {
    switch (currency) {
    case PayCurrency::Coin:
        return data.coinNum;
    case PayCurrency::Diamond:
        return data.diamond;
    case PayCurrency::Energy:
        return data.energy;
    case PayCurrency::HorsePower:
        return data.horsePower;
    case PayCurrency::RiderPower:
        return data.riderPower;
    }
    return data.coinNum;
}

class WatchedAction {
public:
    WatchedAction(const PlayerAction* action, GameRecordStateModel* record)
        : watching_(record != nullptr && fw::BuildSettings::IsDevelopmentBuild()), record_(record),
          firstRow_(fw::WrittenRows().size()) {
        if (watching_) {
            before_ = record->SnapshotRecord();
            OpenActionPayments().push_back({action, {}});
        }
    }
    ~WatchedAction() {
        if (watching_) {
            OpenActionPayments().pop_back();
        }
    }
    // Each destruction of a watching object pops one stack entry, so a copy would remove the entry
    // of another action.
    WatchedAction(const WatchedAction&) = delete;
    WatchedAction& operator=(const WatchedAction&) = delete;

    // Reports the action when it paid and its commit wrote nothing but the price, unless its site
    // holds a LooseCommit saying why.
    void CheckBoughtSomething(const std::string& name) const {
        if (!watching_ || !before_ || fw::LooseCommit::Open() != nullptr) {
            return;
        }
        // The last entry is this action's own, since commits nested in its writes have already
        // popped theirs.
        const std::vector<PlayerPrice>& paid = OpenActionPayments().back().paid;
        if (paid.empty()) {
            return;
        }
        const std::vector<std::string>& rows = fw::WrittenRows();
        const std::string recordRow = before_->GetStateName();
        // Only rows written since the watcher was built count. One row other than the record's
        // shows that something else was stored, so nothing is reported.
        for (size_t i = firstRow_; i < rows.size(); ++i) {
            if (rows[i] != recordRow) {
                return;
            }
        }
        std::optional<GameRecordData> now = record_->SnapshotRecord();
        if (!now) {
            return;
        }
        // The record now with the paid currencies as they were is the record before when the
        // action changed nothing else.
        for (const PlayerPrice& price : paid) {
            // The old amount is assigned, not added back, so two payments in one currency do no
            // harm. With 500 coins before and 200 paid, the record holds 300; set to 500 again it
            // equals before_ and is reported, unless another field changed too.
            HeldField(*now, price.currency) = HeldField(*before_, price.currency);
        }
        if (json::ToJson(*now) != json::ToJson(*before_)) {
            return;
        }
        std::string prices;
        for (const PlayerPrice& price : paid) {
            prices += (prices.empty() ? "" : ", ") + std::to_string(price.amount) + " " +
                      PayCurrencyName(price.currency);
        }
        fw::ReportLooseCommit("the price of \"" + name + "\" (" + prices + "), with nothing it buys,");
    }

private:
    bool watching_;
    GameRecordStateModel* record_;
    size_t firstRow_;
    std::optional<GameRecordData> before_;
};

} // namespace

PlayerAction::PlayerAction(std::string name, std::shared_ptr<GameRecordStateModel> record)
    : name_(std::move(name)), record_(std::move(record)) {
    // The record joins first, so a failed commit restores it even when no other model takes part.
    TakePart(record_);
}

bool PlayerAction::Has(const void* model) const {
    return std::any_of(parts_.begin(), parts_.end(), [model](const Part& part) { return part.model == model; });
}

// True means the price was taken and the record saved. The callback given to Commit must pass a
// false on, or the purchase goes ahead unpaid. Holding exactly the price is enough: 100 held pays
// 100, but not 101.
bool PlayerAction::Pay(const PlayerPrice& price) {
    if (!record_) {
        engine::Debug::LogError(name_ + ": no game record; nothing is paid");
        return false;
    }
    if (price.amount < 0) {
        engine::Debug::LogError(name_ + ": a negative price (" + std::to_string(price.amount) + " " +
                                PayCurrencyName(price.currency) + ") is not paid");
        return false;
    }
    const int held = Held(*record_, price.currency);
    if (held < price.amount) {
        engine::Debug::LogWarning(name_ + ": the price is " + std::to_string(price.amount) + " " +
                                  PayCurrencyName(price.currency) + ", the record holds " + std::to_string(held));
        return false;
    }
    // Leaves before NotePaid, so a free action is not reported as a price that bought nothing.
    if (price.amount == 0) {
        return true;
    }
    NotePaid(this, price);
    if (ComUiBarBase* bar = BarOf(price.currency, record_.get())) {
        // The bar takes the amount off itself, so this branch must return before the setters
        // below, or the price would be taken twice.
        bar->AddValueForSave(-price.amount);
        bar->AddValueForEffect(0);
        // The bar only logs a save it could not make; the record answers whether it can be stored.
        return record_->SaveState();
    }
    switch (price.currency) {
    case PayCurrency::Coin:
        record_->set_coinNum(held - price.amount);
        break;
    case PayCurrency::Diamond:
        record_->set_diamond(held - price.amount);
        break;
    case PayCurrency::Energy:
        record_->set_energy(held - price.amount);
        break;
    case PayCurrency::HorsePower:
        record_->set_horsePower(held - price.amount);
        break;
    case PayCurrency::RiderPower:
        record_->set_riderPower(held - price.amount);
        break;
    }
    return record_->SaveState();
}

bool PlayerAction::Commit(const std::function<bool()>& writes) {
    if (committed_) {
        engine::Debug::LogError(name_ + ": the action was committed already");
        return false;
    }
    // Set before the writes run, so a call from inside them is refused too. It stays set after a
    // failure; a retry needs a new action.
    committed_ = true;
    const std::shared_ptr<fw::IGameDB> db = record_ ? record_->_gameDB : nullptr;
    // Tells two failures apart for the log: writes that gave up, and writes that succeeded but
    // were not stored.
    bool ran = false;
    const bool stored = db ? db->SaveTogether([&] {
        // Built before the writes, so its snapshot still holds the unpaid amounts.
        WatchedAction watch(this, record_.get());
        ran = writes();
        if (ran) {
            watch.CheckBoughtSomething(name_);
        }
        return ran;
    })
                           : false;
    if (!db) {
        engine::Debug::LogError(name_ + ": no database; nothing is stored");
    } else if (!stored) {
        engine::Debug::LogError(name_ + (ran ? ": the commit failed; the action is undone"
                                             : ": the action did not complete; it is undone"));
    }
    // Also reached without a database, when the writes never ran.
    if (!stored) {
        Restore();
    }
    return stored;
}

void PlayerAction::Restore() {
    // The last model to join is restored first and the record, which joined in the constructor,
    // last. The bars follow after that, so they are refreshed from the restored amounts.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        it->restore();
    }
    RefreshBars(record_.get());
}

bool PayTogether(const std::string& name, const std::shared_ptr<GameRecordStateModel>& record,
                 const PlayerPrice& price, const std::function<bool()>& buy) {
    PlayerAction action(name, record);
    // A refused payment stops before buy runs, and an empty buy means only the price is taken.
    // With 100 coins and a price of 30, a buy returning false makes the writes fail, and Commit
    // restores the 100.
    return action.Commit([&] { return action.Pay(price) && (!buy || buy()); });
}

} // namespace game
