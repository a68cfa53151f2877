/*
 * Takes promotion pushes and pays out their reward once. ReceivePush parses the payload, drops
 * repeats, checks the amount and starts DeliverPromo, which waits until the game is ready, stores
 * the reward with its delivery key, and only then shows the popups. A promotion is known by its
 * key: `_inDelivery` holds it while the coroutine works, and the saved list holds it afterwards.
 * Each way out of DeliverPromo before the popups has to release the key from `_inDelivery`, or
 * later copies would be dropped as repeats.
 */
#include "game/ui/promotions/PromoReceiver.h"

#include "framework/data/GameElementData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/ui/ComUiBarBase.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "game/ui/promotions/PromoHelper.h"
#include "game/ui/promotions/PromoRewardInfoSetter.h"
#include "game/ui/promotions/PromoUiPanel.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>

HF_REGISTER_COMPONENT(game::PromoReceiver)

namespace game {

namespace {
// The result becomes part of stored keys, so the algorithm and the format must stay as they are:
// with a different digest, promotions already delivered would no longer match their saved keys.
std::string PromoReceiverDigest(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a: stable across runs, unlike std::hash
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits, padded with zeros, and the terminator.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

void PromoReceiverDestroy(const engine::Ref<PromoUiPanel>& panel) {
    if (panel) {
        engine::Object::Destroy(panel->gameObject());
    }
}

// Polled by the wait in DeliverPromo. A missing adapter counts as not ready, so the delivery goes
// on waiting instead of failing.
bool PromoReceiverReadyForDelivery() {
    platform::DDNAPushAdapter* adapter = platform::DDNAPushAdapter::Instance();
    return adapter != nullptr && adapter->IsReadyForDeliverPromo;
}

std::string PromoReceiverRewardKind(const std::string& promoType) {
    if (promoType == PromoReceiver::PUSH_PARAM_VALUE_PROMP_TYPE_GEMS) {
        return "Gem";
    }
    if (promoType == PromoReceiver::PUSH_PARAM_VALUE_PROMP_TYPE_COINS) {
        return "Coin";
    }
    if (promoType == PromoReceiver::PUSH_PARAM_VALUE_PROMP_TYPE_ENERGY) {
        return "Energy";
    }
    // An empty kind marks an unsupported type, which DeliverPromo drops before it waits or grants.
    return {};
}
} // namespace

std::string PromoData::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "promoType", promoType, "promoValue",
                        promoValue, "promoId", promoId, "campaignId", campaignId);
}

bool PromoReceiver::ReceivePromo(const json::Tree& payload, PromoData& out) {
    if (!platform::DDNAPushUtil::GetStringFromPayload(&payload, PUSH_PARAM_KEY_PROMO_TYPE, out.promoType)) {
        platform::DDNAPushUtil::LogInfo("PromoReceiver->ReceivePromo: cant NOT get promo type");
        return false;
    }
    if (!platform::DDNAPushUtil::GetIntFromPayload(&payload, PUSH_PARAM_KEY_PROMO_VALUE, out.promoValue)) {
        platform::DDNAPushUtil::LogInfo("PromoReceiver->ReceivePromo: cant NOT get promo value");
        return false;
    }
    // Type and value are required, but the two ids are optional and their results ignored. Without
    // a promotion id, DeliveryKey falls back to a digest of the payload.
    platform::DDNAPushUtil::GetStringFromPayload(&payload, PUSH_PARAM_KEY_PROMO_ID, out.promoId);
    platform::DDNAPushUtil::GetIntFromPayload(&payload, PUSH_PARAM_KEY_CAMPAIGN_ID, out.campaignId);
    return true;
}

// True means the push was dealt with as a promotion, even when it was dropped as a repeat or
// rejected as too large. False means it held no usable promotion: an empty payload, a missing type
// or value, or an amount of zero or less.
bool PromoReceiver::ReceivePush(const json::Tree& payload) {
    if (!payload.is_object() || payload.empty()) {
        platform::DDNAPushUtil::LogInfo("PromoReceiver->ReceivePush: empty payload");
        return false;
    }
    PromoData data;
    const bool isPromo = ReceivePromo(payload, data);
    if (isPromo) {
        // Three lookups follow: deliveries still running in this component, saved keys in today's
        // form, and saved keys made from the payload's original field order.
        const std::string key = DeliveryKey(data, payload);
        // Earlier versions remembered the payload as received.
        if (_inDelivery.count(key) != 0 || WasDelivered(key) || WasDelivered(ReceivedOrderKey(data, payload))) {
            // The same promotion can arrive both at launch and from the background, or again later.
            platform::DDNAPushUtil::LogWarning("PromoReceiver->ReceivePush: promo already delivered, dropped: " +
                                     data.ToString());
            return true;
        }
        platform::DDNAPushUtil::LogInfo(
            base::Format("{0}->{1}: promo received: {2}", "PromoReceiver", "ReceivePromo", data.ToString()));
        // Recorded before the amount is checked, so a promotion refused below still counts as
        // received.
        RecordEvent(EVENT_NAME_PROMO_RECEIVED, EVENT_PARAM_VALUE_PROMO_CHANNEL_PUSH, data);
    }
    if (!isPromo || data.promoValue <= 0) {
        platform::DDNAPushUtil::LogWarning(base::Format("{0}->{1}: invalid promo data: {2}", "PromoReceiver",
                                              "ReceivePush", isPromo ? data.ToString() : std::string()));
        return false;
    }
    const int max = MaxValue(data.promoType);
    // A maximum of 0 or less means no limit. With a maximum of 500, an amount of 500 passes and
    // 501 is rejected. An unknown type gets 0 from MaxValue and passes here, to be dropped in
    // DeliverPromo.
    if (max > 0 && data.promoValue > max) {
        platform::DDNAPushUtil::LogError(base::Format("PromoReceiver->ReceivePush: promo value above the maximum {0}, "
                                            "rejected: {1}",
                                            max, data.ToString()));
        return true;
    }
    const std::string key = DeliveryKey(data, payload);
    // Entered before the coroutine starts, so a second copy that arrives during its long wait is
    // recognised.
    _inDelivery.insert(key);
    StartCoroutine(DeliverPromo(data, key), "DeliverPromo");
    return true;
}

int PromoReceiver::MaxValue(const std::string& promoType) const {
    if (promoType == PUSH_PARAM_VALUE_PROMP_TYPE_GEMS) {
        return maxGems;
    }
    if (promoType == PUSH_PARAM_VALUE_PROMP_TYPE_COINS) {
        return maxCoins;
    }
    if (promoType == PUSH_PARAM_VALUE_PROMP_TYPE_ENERGY) {
        return maxEnergy;
    }
    return 0;
}

// The prefixes keep the two sorts of key apart, so an id can never equal a digest: an id of "A7"
// gives "id:A7". Without an id, the payload is parsed again into nlohmann::json, whose objects
// keep their keys sorted, so {"b":1,"a":2} and {"a":2,"b":1} give the same digest.
std::string PromoReceiver::DeliveryKey(const PromoData& data, const json::Tree& payload) {
    if (!data.promoId.empty()) {
        return "id:" + data.promoId;
    }
    // A canonical form (keys sorted at every level): the same promotion sent with its fields in
    // another order is the same promotion.
    return "msg:" + PromoReceiverDigest(nlohmann::json::parse(json::Dump(payload)).dump());
}

// Used only for looking up, never for saving. With an id it equals DeliveryKey; without one it
// digests the fields in the order they came.
std::string PromoReceiver::ReceivedOrderKey(const PromoData& data, const json::Tree& payload) {
    return data.promoId.empty() ? "msg:" + PromoReceiverDigest(json::Dump(payload)) : DeliveryKey(data, payload);
}

namespace {

// Entries that are not strings are skipped and the rest kept. Text that is no array gives an empty
// list, so the caller carries on as if nothing had been remembered there.
std::vector<std::string> PromoReceiverKeyList(const std::string& stored, const char* where) {
    std::vector<std::string> keys;
    if (stored.empty()) {
        return keys;
    }
    auto tree = json::ParseTree(stored);
    if (!tree.ok() || !tree.value().is_array()) {
        platform::DDNAPushUtil::LogError(std::string("PromoReceiver->DeliveredKeys: unreadable ") + where +
                               ", treated as none");
        return keys;
    }
    for (const auto& v : tree.value()) {
        if (v.is_string()) {
            keys.push_back(v.get<std::string>());
        }
    }
    return keys;
}

} // namespace

std::vector<std::string> PromoReceiver::DeliveredKeys() {
    // The list the preferences kept before the game record kept it: still known, never written.
    std::vector<std::string> keys =
        PromoReceiverKeyList(engine::PlayerPrefs::GetString(PREFS_KEY_DELIVERED, ""), PREFS_KEY_DELIVERED);
    // Without a record, or before its first delivery, the answer comes from the preferences alone.
    // A key found in both lists appears twice, which does not matter to a search.
    if (auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
        record && record->HasKey(RECORD_KEY_DELIVERED)) {
        for (std::string& key :
             PromoReceiverKeyList(record->GetString(RECORD_KEY_DELIVERED), RECORD_KEY_DELIVERED)) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

bool PromoReceiver::WasDelivered(const std::string& key) {
    const std::vector<std::string> keys = DeliveredKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool PromoReceiver::RememberDelivered(game::GameRecordStateModel& record, const std::string& key) {
    // Starts from the record's list only; keys from the preferences are not copied over, as
    // DeliveredKeys still reads them there.
    std::vector<std::string> keys =
        record.HasKey(RECORD_KEY_DELIVERED)
            ? PromoReceiverKeyList(record.GetString(RECORD_KEY_DELIVERED), RECORD_KEY_DELIVERED)
            : std::vector<std::string>{};
    keys.push_back(key);
    if (keys.size() > kMaxRememberedPromos) {
        // New keys go to the end, so cutting from the front forgets the oldest. With a limit of 3,
        // the keys a, b, c and a new d leave b, c, d.
        keys.erase(keys.begin(), keys.end() - static_cast<std::ptrdiff_t>(kMaxRememberedPromos));
    }
    json::Tree list = json::Tree::array();
    for (const auto& k : keys) {
        list.push_back(k);
    }
    record.SetData(RECORD_KEY_DELIVERED, json::Dump(list));
    return record.SaveState();
}

void PromoReceiver::RecordEvent(const std::string& eventName, const std::string& promoChannel,
                                const PromoData& data) {
    analytics::MirraFlurry::Parameters params;
    platform::DDNAPushUtil::AddEventParams(params, EVENT_PARAM_KEY_PROMO_CHANNEL, promoChannel);
    platform::DDNAPushUtil::AddEventParams(params, EVENT_PARAM_KEY_PROMO_TYPE, data.promoType);
    platform::DDNAPushUtil::AddEventParams(params, EVENT_PARAM_KEY_PROMO_VALUE, std::to_string(data.promoValue));
    platform::DDNAPushUtil::AddEventParams(params, EVENT_PARAM_KEY_PROMO_ID, data.promoId);
    platform::DDNAPushUtil::AddEventParams(params, EVENT_PARAM_KEY_CAMPAIGN_ID, data.campaignId);
    analytics::MirraFlurry::LogEventDeltaDNA(eventName, params);
}

// The path without a panel bar; it runs inside the commit in DeliverPromo. Any kind other than
// "Gem" or "Coin" is added to energy, so the caller must have ruled out unknown kinds first.
bool PromoReceiver::GrantIntoRecord(const std::string& rewardKind, int value) {
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    if (!record) {
        return false;
    }
    if (rewardKind == "Gem") {
        record->set_diamond(fw::GameElementData::SaturatedSum(record->diamond(), value, rewardKind));
    } else if (rewardKind == "Coin") {
        record->set_coinNum(fw::GameElementData::SaturatedSum(record->coinNum(), value, rewardKind));
    } else {
        // Promotions are not held to the energy cap.
        record->set_energy(fw::GameElementData::SaturatedSum(record->energy(), value, rewardKind));
    }
    if (!record->SaveState()) {
        platform::DDNAPushUtil::LogError("PromoReceiver->DeliverPromo: the game record could not be saved");
        return false;
    }
    return true;
}

// `data` and `key` are taken by value because the coroutine goes on long after ReceivePush and its
// locals are gone.
engine::Routine PromoReceiver::DeliverPromo(PromoData data, std::string key) {
    const std::string kind = PromoReceiverRewardKind(data.promoType);
    if (kind.empty()) {
        platform::DDNAPushUtil::LogWarning("PromoReceiver->DeliverPromo: promo type [" + data.promoType +
                                 "] not supported");
        _inDelivery.erase(key);
        co_return;
    }
    platform::DDNAPushUtil::LogInfo("PromoReceiver->DeliverPromo: wait for ready");
    co_yield engine::WaitUntil{&PromoReceiverReadyForDelivery};
    // Held as a Ref and tested again after the waits, as the panel can be destroyed while the
    // coroutine is suspended. ShowPanel may also give null, which leaves the grant to go straight
    // into the record.
    engine::Ref<PromoUiPanel> panel(PromoHelper::ShowPanel(PROMO_PANEL_NAME, kind));
    platform::DDNAPushUtil::LogInfo(
        base::Format("{0}->{1}: promo delivered: {2}", "PromoReceiver", "DeliverPromo", data.ToString()));
    // The panel is asked for its bar only after two yields, so a bar that appears in its first
    // frames is still found.
    co_yield nullptr;
    co_yield nullptr;
    // No yield lies between this test and the commit, so the choice made here still fits when the
    // reward is added.
    const bool viaPanel = panel && panel->HasCurrentBar();
    if (!viaPanel && !studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>()) {
        platform::DDNAPushUtil::LogError("PromoReceiver->DeliverPromo: no game record, nothing granted: " +
                               data.ToString());
        PromoReceiverDestroy(panel);
        // Nothing was stored, so releasing the key lets a later copy of the promotion try again.
        _inDelivery.erase(key);
        co_return;
    }
    // The delivered key and the grant reach the file in one commit: a stop between them neither
    // loses the promotion nor grants it twice.
    std::shared_ptr<game::GameRecordStateModel> record =
        viaPanel && panel->RecordOfBar() ? panel->RecordOfBar()
                                         : studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    bool granted = false;
    // The bar's own record is preferred, so that the key and the reward land in the same one. If
    // the bar has none and the root has none either, `granted` stays false and the failure path
    // below runs.
    if (record) {
        game::PlayerAction action("promotion " + key, record);
        granted = action.Commit([&] {
            // The key goes first: if it cannot be stored, the step ends before any amount is
            // added.
            if (!RememberDelivered(*record, key)) {
                return false;
            }
            if (viaPanel) {
                // Both the reward and the save must succeed, or the delivery counts as not
                // granted.
                return panel->AddReward(data.promoValue) && record->SaveState();
            }
            // Without the panel's bar (its template is not shipped in every build) the amount goes
            // into the record directly rather than being lost.
            platform::DDNAPushUtil::LogWarning(std::string("PromoReceiver->DeliverPromo: no panel ") +
                                     PROMO_PANEL_NAME + ", grant into the record");
            return GrantIntoRecord(kind, data.promoValue);
        });
    }
    // After a success the saved list has taken over the key, so repeats are still dropped. After a
    // failure it is in neither place, and the promotion can be received again.
    _inDelivery.erase(key);
    if (!granted) {
        platform::DDNAPushUtil::LogError(
            "PromoReceiver->DeliverPromo: the delivery could not be stored, nothing granted: " +
            data.ToString());
        PromoReceiverDestroy(panel);
        co_return;
    }
    // Sent only once the reward is stored, so a delivery that failed is not counted. The popups
    // come later still, and quitting while they are open does not lose the reward.
    RecordEvent(EVENT_NAME_PROMO_DELIVERED, EVENT_PARAM_VALUE_PROMO_CHANNEL_PUSH, data);
    platform::DDNAPushUtil::LogInfo("PromoReceiver->DeliverPromo: show reward popup, start");
    if (panel) {
        for (const char* popupName : {PROMO_POPUP_NAME, PROMO_REWARD_GRANT_POPUP_NAME}) {
            // Each popup has its own flag, shared with the callback, which may outlive this round
            // of the loop. ShowPopup runs the callback at once when the popup cannot be made, so
            // the wait below then ends straight away and the next popup follows.
            auto closed = std::make_shared<bool>(false);
            std::function<void()> onClosed = [closed] { *closed = true; };
            engine::GameObject* popup = PromoHelper::ShowPopup(popupName, panel->transform(), onClosed);
            // A popup without the setter is still shown, only without the promotion's data.
            if (auto* setter = popup ? popup->GetComponent<PromoRewardInfoSetter>() : nullptr) {
                setter->SetData(data);
            }
            engine::WaitUntil popupClosed{[closed] { return *closed; }};
            co_yield std::move(popupClosed);
        }
        platform::DDNAPushUtil::LogInfo("PromoReceiver->DeliverPromo: show reward grant popup");
        // Tested again because the player may have kept the popups open for long, and the panel
        // may be gone since.
        if (panel) {
            auto landed = std::make_shared<bool>(false);
            std::function<void()> onLanded = [landed] { *landed = true; };
            panel->ShowRewardEffect(onLanded);
            // Also ends when the panel is gone, since its effect might then never call back and
            // the coroutine would wait for ever.
            engine::WaitUntil effectEnded{[landed, panel] { return *landed || !panel; }};
            co_yield std::move(effectEnded);
        }
        PromoReceiverDestroy(panel);
    }
    // The registered bar of the promotion's currency; any other kind refreshes the energy bar.
    if (auto* bar = game::ComUiBarBase::BarOfFlyType(kind == "Gem" || kind == "Coin" ? kind : "Energy")) {
        // Reached with or without a panel, so the bar is also refreshed when the amount went
        // straight into the record.
        bar->RefreshValue();
    }
    platform::DDNAPushUtil::LogInfo("PromoReceiver->DeliverPromo: show reward popup, end");
}

} // namespace game
