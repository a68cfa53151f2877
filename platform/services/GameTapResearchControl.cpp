/*
 * Connects the game to the survey service and keeps earned rewards across a stop of the app. Init
 * configures the SDK, registers the callbacks and restores stored rewards; a placement reported
 * ready is then listed until it is shown or expires. Rewards go from OnRewardCollectionReceived
 * into _collected and the preferences, and HandOver gives them to the game when the wall is
 * dismissed or HandOverPending is called. Transaction ids tie these steps together:
 * IsTransactionKnown checks the pending list and the granted ids, so a repeated report is not
 * queued again.
 */
#include "platform/services/GameTapResearchControl.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/app/SystemInfo.h"

#include "analytics/IGameAnalyticsEvents.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "runtime/base/Guid.h"
#include "runtime/base/Provided.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/Value.h"

#include <algorithm>

namespace platform {

namespace {

// The service's API tokens are settings of the build, never texts of the source: one for players
// and one for test devices, which only a development build carries.
#ifdef HF_SURVEY_API_TOKEN
constexpr const char* kBuiltApiToken = HF_SURVEY_API_TOKEN;
#else
constexpr const char* kBuiltApiToken = "";
#endif
#if defined(HF_SURVEY_TEST_API_TOKEN) && !defined(NDEBUG)
constexpr const char* kBuiltTestApiToken = HF_SURVEY_TEST_API_TOKEN;
#else
constexpr const char* kBuiltTestApiToken = "";
#endif

// The defaults are the build's values, so a fresh SurveyApiTokens{} restores them; ResetApiTokens
// relies on this.
struct SurveyApiTokens {
    std::string production = kBuiltApiToken;
    std::string test = kBuiltTestApiToken;
};

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
SurveyApiTokens& SurveyTokens() {
    static SurveyApiTokens tokens;
    return tokens;
}

void GameTapResearchControlLog(const std::string& text) {
    engine::Debug::Log("GameTapResearchControl->" + text);
}

} // namespace

bool GameTapResearchControl::TestModeAllowed() {
    return fw::BuildSettings::IsDevelopmentBuild();
}

const std::string& GameTapResearchControl::ApiToken() {
    return SurveyTokens().production;
}

const std::string& GameTapResearchControl::TestApiToken() {
    return SurveyTokens().test;
}

void GameTapResearchControl::SetApiTokens(std::string production, std::string test) {
    // ApiToken and TestApiToken return references into this storage, so a reference taken earlier
    // shows the new text. The SDK receives a token only in Init, so tokens set afterwards need
    // another Init to reach it.
    SurveyTokens() = SurveyApiTokens{std::move(production), std::move(test)};
}

void GameTapResearchControl::ResetApiTokens() {
    SurveyTokens() = SurveyApiTokens{};
}

void GameTapResearchControl::Init() {
    sdk::SurveyPanelSdk& survey = sdk::SurveyPanelSdk::Current();
    if (IsTestMode && !TestModeAllowed()) {
        GameTapResearchControlLog("Init: test mode is for development builds only; the player's token is used");
    }
    // The flag alone is not enough: outside a development build the player's token is used and the
    // SDK's debug mode stays untouched, even with IsTestMode set.
    const bool testMode = IsTestMode && TestModeAllowed();
    const std::string& token = testMode ? TestApiToken() : ApiToken();
    // A missing token is logged but does not stop Init, so the callbacks are still registered and
    // rewards from an earlier run are still restored.
    if (token.empty()) {
        engine::Debug::LogError(std::string("GameTapResearchControl->Init: this build has no ") +
                                (testMode ? "test " : "") + "API token; the survey service will refuse it");
    }
    survey.Configure(token);
    if (testMode) {
        survey.SetDebugMode(true);
    }
    userID = LoadUserID();
    survey.SetUniqueUserIdentifier(userID);
    sdk::SurveyPanelSdk::Callbacks callbacks;
    // The callbacks capture this object, so it must live for as long as the SDK may call them.
    callbacks.surveyWallOpened = [this](const Placement& p) { OnSurveyWallOpened(p); };
    callbacks.surveyWallDismissed = [this](const Placement& p) { OnSurveyWallDismissed(p); };
    callbacks.rewardCollectionReceived = [this](const std::vector<Reward>& r) {
        OnRewardCollectionReceived(r);
    };
    callbacks.rewardReceived = [this](const Reward& r) { OnRewardReceived(r); };
    callbacks.placementExpired = [this](const std::string& id) { OnPlacementExpired(id); };
    // Two SDK events share one handler. It replaces an entry with the same identifier, so a
    // placement reported through both is listed once.
    callbacks.placementEventReady = [this](const Placement& p) { OnPlacementReady(p); };
    callbacks.placementReady = [this](const Placement& p) { OnPlacementReady(p); };
    survey.SetCallbacks(std::move(callbacks));
    studio::DebugToolHooks::RegisterSurveyTests();
    GameTapResearchControlLog("Init: userID " + engine::SystemInfo::MaskSecret(userID));
    RestorePending();
}

// Brings back rewards that an earlier run stored but did not hand over. Nothing is paid here: they
// wait in _collected for HandOverPending or for the next dismissed wall.
void GameTapResearchControl::RestorePending() {
    const std::string stored = engine::PlayerPrefs::GetString(kPendingRewardsKey, "");
    if (stored.empty()) {
        return;
    }
    auto parsed = json::Value::Parse(stored);
    const json::Value::Array* items = nullptr;
    if (parsed.ok()) {
        if (auto array = parsed.value().AsArray(); array.ok()) {
            items = array.value();
        }
    }
    // Text that is not a JSON array is removed, so the same error does not return at each start.
    // The log shows at most its first 80 bytes.
    if (items == nullptr) {
        engine::Debug::LogError("GameTapResearchControl->RestorePending: stored rewards unreadable, dropped: " +
                                stored.substr(0, 80));
        engine::PlayerPrefs::DeleteKey(kPendingRewardsKey);
        engine::PlayerPrefs::Save();
        return;
    }
    for (const json::Value& item : *items) {
        Reward r;
        auto transaction = item.GetString("transaction");
        auto amount = item.GetInt64("amount");
        // The amount is read as 64 bits and checked before it is narrowed to int: 0, -5 and
        // 2147483648 are each skipped, while 2147483647 passes. One malformed entry does not cost
        // the others.
        if (!transaction.ok() || transaction.value().empty() || !amount.ok() || amount.value() <= 0 ||
            amount.value() > INT32_MAX) {
            engine::Debug::LogError("GameTapResearchControl->RestorePending: a stored reward is malformed, skipped");
            continue;
        }
        r.transactionIdentifier = transaction.value();
        r.rewardAmount = static_cast<int>(amount.value());
        r.currencyName = item.GetString("currency").value_or("");
        r.placementIdentifier = item.GetString("placement").value_or("");
        const std::string placementCurrency = item.GetString("placementCurrency").value_or("");
        // Drops an entry that was granted before the pending list could be rewritten, and a second
        // entry with the same id.
        if (IsTransactionKnown(r.transactionIdentifier)) {
            continue;
        }
        // The stored name only fills a gap; a name the SDK has already reported in this run stays.
        if (!placementCurrency.empty() && GetCurrencyName(r.placementIdentifier).empty()) {
            _currencyNames[r.placementIdentifier] = placementCurrency;
        }
        _collected.push_back(std::move(r));
    }
    GameTapResearchControlLog("RestorePending: " + std::to_string(_collected.size()) + " reward(s) wait");
}

void GameTapResearchControl::StorePending() const {
    // With nothing pending the key is removed, so the next RestorePending returns at once.
    if (_collected.empty()) {
        engine::PlayerPrefs::DeleteKey(kPendingRewardsKey);
    } else {
        json::Value::Array items;
        for (const Reward& r : _collected) {
            // The stored list is limited to the first kPendingRewardsKept entries of _collected,
            // which are the oldest.
            if (items.size() >= kPendingRewardsKept) {
                break;
            }
            json::Value::Object item;
            item.insert_or_assign("transaction", json::Value(r.transactionIdentifier));
            item.insert_or_assign("currency", json::Value(r.currencyName));
            item.insert_or_assign("placement", json::Value(r.placementIdentifier));
            item.insert_or_assign("amount", json::Value(r.rewardAmount));
            // Saved beside the reward because _currencyNames lives in memory, and after a restart
            // the SDK may not have reported this placement yet.
            item.insert_or_assign("placementCurrency", json::Value(GetCurrencyName(r.placementIdentifier)));
            items.emplace_back(std::move(item));
        }
        engine::PlayerPrefs::SetString(kPendingRewardsKey, json::Value(std::move(items)).ToJson());
    }
    engine::PlayerPrefs::Save();
}

void GameTapResearchControl::HandOverPending() {
    // Without a receiver the rewards stay where they are, in memory and in the store.
    if (_collected.empty() || !OnRewardCollectAction) {
        return;
    }
    GameTapResearchControlLog("HandOverPending: " + std::to_string(_collected.size()) + " reward(s)");
    // Taken out before the call, since HandOver puts back what the game could not store and the
    // game's action may lead to new rewards meanwhile.
    std::vector<Reward> rewards = std::move(_collected);
    _collected.clear();
    HandOver(std::move(rewards));
}

std::string GameTapResearchControl::LoadUserID() {
    // The shared test id is returned without being saved, so the device's own id comes back once
    // the test flag is off.
    if (engine::PlayerPrefs::GetInt(kTestDevicesKey, 0) == 1 && TestModeAllowed()) {
        return kTestDeviceUserId;
    }
    if (engine::PlayerPrefs::HasKey(kUserIdKey)) {
        return engine::PlayerPrefs::GetString(kUserIdKey);
    }
    std::string id = base::Guid::NewGuid().ToString();
    engine::PlayerPrefs::SetString(kUserIdKey, id);
    // Saved at once: if the new id were lost, the next start would create another and the service
    // would see a different user.
    engine::PlayerPrefs::Save();
    return id;
}

void GameTapResearchControl::Show(const std::string& placementIdentifier) {
    auto it = std::find_if(_placements.begin(), _placements.end(),
                           [&](const Placement& p) { return p.placementIdentifier == placementIdentifier; });
    if (placementIdentifier.empty() || it == _placements.end() || !it->isSurveyWallAvailable) {
        GameTapResearchControlLog("Show: can NOT show placement [" + placementIdentifier + "]");
        return;
    }
    sdk::SurveyPanelSdk::Current().ShowSurveyWall(placementIdentifier);
    // A shown placement leaves the list, so another Show needs a new ready report. Its entry in
    // _currencyNames stays, because rewards from this wall arrive later and are stored with that
    // name.
    Forget(placementIdentifier);
}

GameTapResearchControl::Placement
GameTapResearchControl::GetPlacement(const std::string& currencyName) const {
    for (const Placement& p : _placements) {
        if (p.currencyName == currencyName) {
            return p;
        }
    }
    // An empty Placement stands for none found, so callers must check its identifier. Where
    // placements share a currency, the first in the list is returned.
    return {};
}

std::string GameTapResearchControl::GetCurrencyName(const std::string& placementIdentifier) const {
    auto it = _currencyNames.find(placementIdentifier);
    return it == _currencyNames.end() ? std::string() : it->second;
}

void GameTapResearchControl::OnPlacementReady(const Placement& placement) {
    // The code -1 withdraws a placement: an entry listed earlier is removed, so Show refuses it
    // until it is reported ready again.
    if (placement.placementCode == -1) {
        GameTapResearchControlLog("OnPlacementReady: SDK not ready for placement [" + placement.placementIdentifier + "]");
        Forget(placement.placementIdentifier);
    } else {
        GameTapResearchControlLog("OnPlacementReady: placement [" + placement.placementIdentifier + "] currency [" +
            placement.currencyName + "]");
        auto it = std::find_if(_placements.begin(), _placements.end(), [&](const Placement& p) {
            return p.placementIdentifier == placement.placementIdentifier;
        });
        if (it != _placements.end()) {
            *it = placement;
        } else {
            _placements.push_back(placement);
        }
        _currencyNames[placement.placementIdentifier] = placement.currencyName;
    }
    // Invoked after the list has changed, and in both cases, so listeners that query placements
    // see the new state.
    OnAvailableUpdateAction.Invoke();
}

void GameTapResearchControl::OnPlacementExpired(const std::string& placementIdentifier) {
    GameTapResearchControlLog("OnPlacementExpired: placement [" + placementIdentifier + "]");
    Forget(placementIdentifier);
    OnAvailableUpdateAction.Invoke();
}

void GameTapResearchControl::OnSurveyWallOpened(const Placement& placement) {
    GameTapResearchControlLog("OnSurveyWallOpened: placement [" + placement.placementIdentifier + "]");
    if (auto* events = base::Provided<analytics::IGameAnalyticsEvents>::Get()) {
        events->SendUiInteraction(0, "TapResearch_" + placement.currencyName, "popup");
    }
    OnSurveyWallOpenedAction.Invoke();
}

// Looks first at the pending rewards, then at the granted ones. When the game supplies
// IsGrantedAction its answer is final, and the list kept in the preferences is not consulted.
bool GameTapResearchControl::IsTransactionKnown(const std::string& transactionIdentifier) const {
    // Rewards without an id cannot be told apart, so they are never treated as repeats.
    if (transactionIdentifier.empty()) {
        return false;
    }
    for (const Reward& r : _collected) {
        if (r.transactionIdentifier == transactionIdentifier) {
            return true;
        }
    }
    if (IsGrantedAction) {
        return IsGrantedAction(transactionIdentifier);
    }
    const std::vector<std::string> granted = GrantedTransactions();
    return std::find(granted.begin(), granted.end(), transactionIdentifier) != granted.end();
}

// Returns nullopt when the text is not a JSON array, which is different from a valid empty list.
// Items that are not strings, or are empty, are left out.
std::optional<std::vector<std::string>> GameTapResearchControl::ReadIdList(const std::string& stored) {
    auto parsed = json::Value::Parse(stored);
    if (!parsed.ok()) {
        return std::nullopt;
    }
    auto array = parsed.value().AsArray();
    // A single numeric id in the older form is valid JSON too. It fails here because it is not an
    // array, and so still reaches the ';' reader.
    if (!array.ok()) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const json::Value& item : *array.value()) {
        if (auto id = item.AsString(); id.ok() && !id.value().empty()) {
            ids.push_back(id.value());
        }
    }
    return ids;
}

std::vector<std::string> GameTapResearchControl::GrantedTransactions() {
    std::vector<std::string> ids;
    const std::string stored = engine::PlayerPrefs::GetString(kGrantedTransactionsKey, "");
    if (stored.empty()) {
        return ids;
    }
    if (auto list = ReadIdList(stored)) {
        return *list;
    }
    // The older form joined the ids with ';': read once and stored again as a list.
    std::size_t start = 0;
    // Empty pieces are passed over: "a;;b;" gives "a" and "b". The last id needs no closing ';',
    // as a missing separator counts as the end of the text.
    while (start < stored.size()) {
        std::size_t end = stored.find(';', start);
        if (end == std::string::npos) {
            end = stored.size();
        }
        if (end > start) {
            ids.push_back(stored.substr(start, end - start));
        }
        start = end + 1;
    }
    // Rewriting it now means the next call finds a JSON array and does not come this way again.
    StoreGranted(ids);
    GameTapResearchControlLog("GrantedTransactions: " + std::to_string(ids.size()) +
                              " granted transaction(s) moved to the list form");
    return ids;
}

void GameTapResearchControl::StoreGranted(const std::vector<std::string>& ids) {
    json::Value::Array items;
    for (const std::string& id : ids) {
        items.emplace_back(id);
    }
    engine::PlayerPrefs::SetString(kGrantedTransactionsKey, json::Value(std::move(items)).ToJson());
    engine::PlayerPrefs::Save();
}

// Adds the ids of handed-over rewards to the stored list, which is how a later report of the same
// transaction is recognised when the game keeps no record itself.
void GameTapResearchControl::NoteGranted(const std::vector<Reward>& rewards) {
    std::vector<std::string> ids = GrantedTransactions();
    bool changed = false;
    for (const Reward& r : rewards) {
        if (!r.transactionIdentifier.empty()) {
            ids.push_back(r.transactionIdentifier);
            changed = true;
        }
    }
    // Rewards without ids leave the list as it was, so no write is needed.
    if (!changed) {
        return;
    }
    if (ids.size() > kGrantedTransactionsKept) {
        // New ids are appended, so the oldest stand first: a list 3 over the limit loses its first
        // 3. A transaction dropped here is no longer recognised from this list.
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kGrantedTransactionsKept));
    }
    StoreGranted(ids);
}

void GameTapResearchControl::OnRewardCollectionReceived(const std::vector<Reward>& rewards) {
    for (const Reward& r : rewards) {
        OnRewardReceived(r);
        // The service may report a reward again (a later collection, the next start): it pays once.
        if (IsTransactionKnown(r.transactionIdentifier)) {
            GameTapResearchControlLog("OnRewardCollectionReceived: transaction [" + engine::SystemInfo::MaskSecret(r.transactionIdentifier) +
                "] was collected already; skipped");
            continue;
        }
        // Added inside the loop, so the second of two equal ids in one batch is already known and
        // is skipped.
        _collected.push_back(r);
    }
    // Stored at once: a kill before the wall closes must not lose them.
    StorePending();
    // A tester who triggered the rewards from the debug menu should see their effects.
    if (IsTestMode && !rewards.empty()) {
        studio::DebugToolHooks::CloseDebugMenus();
    }
}

// Only logs. The SDK's single-reward callback ends here as well, and collecting is left to
// OnRewardCollectionReceived, so a reward reported through both is counted once.
void GameTapResearchControl::OnRewardReceived(const Reward& reward) {
    GameTapResearchControlLog("OnRewardReceived: " + std::to_string(reward.rewardAmount) + " " + reward.currencyName +
        " transaction [" + engine::SystemInfo::MaskSecret(reward.transactionIdentifier) + "] placement [" + reward.placementIdentifier + "]");
}

void GameTapResearchControl::OnSurveyWallDismissed(const Placement& placement) {
    GameTapResearchControlLog("OnSurveyWallDismissed: placement [" + placement.placementIdentifier + "]");
    // Listeners hear of the dismissal before the rewards are handed over.
    OnSurveyWallDismissedAction.Invoke();
    // Taken out first: the action may open the next wall, which collects afresh.
    std::vector<Reward> rewards = std::move(_collected);
    // The standard leaves a moved-from vector in an unspecified state, so it is emptied explicitly
    // before new rewards can be added.
    _collected.clear();
    HandOver(std::move(rewards));
}

// Gives the rewards to the game, then settles which of them are finished and rewrites the pending
// list. The caller must have taken them out of _collected first, or they would count as still
// pending.
void GameTapResearchControl::HandOver(std::vector<Reward> rewards) {
    // A dismissed wall without rewards still calls the action, with an empty list; HandOverPending
    // returns before this point when nothing waits.
    if (OnRewardCollectAction) {
        OnRewardCollectAction(rewards);
    } else if (!rewards.empty()) {
        // Nobody grants them yet: they stay stored for the next hand-over.
        _collected = std::move(rewards);
        // No write is needed: these rewards are already in the store from when they were collected
        // or restored.
        return;
    }
    // A game that keeps the granted ids noted them in the grant's own commit; the pending list then
    // empties (a stop before it hands them over again, and the game pays nothing twice). A reward the
    // game could not store (its commit failed) stays pending for the next hand-over.
    if (!IsGrantedAction) {
        // Noted before StorePending empties the pending list. If the app stops between the two,
        // the reward is still stored as pending, but RestorePending finds its id among the granted
        // ones and drops it.
        NoteGranted(rewards);
    } else {
        // Keeps only the rewards the game does not confirm. One without an id cannot be asked
        // about, so it counts as finished and is not offered again.
        std::erase_if(rewards, [this](const Reward& r) {
            return r.transactionIdentifier.empty() || IsTransactionKnown(r.transactionIdentifier);
        });
        if (!rewards.empty()) {
            GameTapResearchControlLog("HandOver: " + std::to_string(rewards.size()) +
                                      " reward(s) were not stored; they wait for the next hand-over");
            // Put ahead of rewards that arrived during the action, so the list stays oldest first,
            // which is the order StorePending favours at its limit.
            _collected.insert(_collected.begin(), rewards.begin(), rewards.end());
        }
    }
    // Writes what is left in _collected; when nothing is left, this removes the stored list.
    StorePending();
}

void GameTapResearchControl::Forget(const std::string& placementIdentifier) {
    // Touches the list of available placements alone; an unknown identifier changes nothing.
    std::erase_if(_placements,
                  [&](const Placement& p) { return p.placementIdentifier == placementIdentifier; });
}

} // namespace platform
