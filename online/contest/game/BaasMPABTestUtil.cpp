/*
 * Keeps one small record of two flags in the player preferences and copies it to the two places
 * that act on it, the bridge's ABTestData and the contest module's flag. IgnoreABTest builds a
 * record in memory and applies it. RequestABTest loads the stored record, applies it, and if no
 * request was made yet stores that mark and starts a coroutine whose callback stores and applies
 * the answer. Storing and applying are separate steps, so a change that must both last and take
 * effect needs both calls.
 */
#include "online/contest/game/BaasMPABTestUtil.h"

#include "analytics/LoadingTrackHelper.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "online/contest/game/IFashionContestModule.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FashionContestBuildDebugData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"

namespace online {

namespace {

const char* BaasMPABTestUtilBool(bool value) { return value ? "True" : "False"; }

// The bridge's held type need not have an ABTestRequested member: the requires test drops that
// assignment at compile time when it is missing.
template <class THeld> void BaasMPABTestUtilAssign(THeld& held, const ABTestSaveData& record) {
    held.ABTestEnable = record.ABTestEnable;
    if constexpr (requires { held.ABTestRequested; }) {
        held.ABTestRequested = record.ABTestRequested;
    }
}

} // namespace

ABTestSaveData ABTestSaveData::Load() {
    if (!engine::PlayerPrefs::HasKey(kPrefsKey)) {
        return {};
    }
    auto read = json::FromJson<ABTestSaveData>(engine::PlayerPrefs::GetString(kPrefsKey));
    // The unreadable text stays stored, so the key still exists and later loads come here again.
    if (!read.ok()) {
        engine::Debug::LogError("ABTestSaveData->Load: the stored record is unreadable: " + read.error().ToString());
        return {};
    }
    return read.value();
}

// An empty optional leaves the stored record as it was; it does not delete it.
void ABTestSaveData::Save(const std::optional<ABTestSaveData>& record) {
    if (record) {
        engine::PlayerPrefs::SetString(kPrefsKey, json::ToJson(*record));
        engine::PlayerPrefs::Save();
    }
}

void BaasMPABTestUtil::Apply(const ABTestSaveData& record) {
    // Without a bridge only the module's flag is set, and ABTestRequested is not copied anywhere.
    if (BaaSMPBridge* bridge = BaaSMPBridge::Instance()) {
        BaasMPABTestUtilAssign(bridge->ABTestData(), record);
    }
    IFashionContestModule::set_ABTestRecordEnabled(record.ABTestEnable);
}

void BaasMPABTestUtil::IgnoreABTest() {
    ABTestSaveData record{true, true};
    // An empty name means no server is chosen yet, and then the switch stays on. With the name
    // "pro" and no entry for it, the record becomes requested true, enabled false.
    if (!BaasMPServerUtil::ServerName().empty() && !BaasMPServerUtil::HasServerSetting()) {
        // The chosen server has no image store: the contest cannot work, so it stays off.
        record.ABTestEnable = false;
    }
    Apply(record);
    fw::FCDebug::Log(base::Format("{0} : ABTestRequested = {1}, ABTestEnable = {2}", "IgnoreABTest",
                                  BaasMPABTestUtilBool(record.ABTestRequested),
                                  BaasMPABTestUtilBool(record.ABTestEnable)));
}

ABTestSaveData BaasMPABTestUtil::Load() {
    // Only the presence of the key counts here: an unreadable record gives both flags false and
    // the save data is not consulted.
    if (engine::PlayerPrefs::HasKey(ABTestSaveData::kPrefsKey)) {
        return ABTestSaveData::Load();
    }
    ABTestSaveData record;
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    if (const online::FashionContestSaveData* save = bridge ? bridge->SupportAdapter().SaveData() : nullptr) {
        record.ABTestRequested = save->ABTestRequested;
        record.ABTestEnable = save->ABTestEnable;
    }
    // Stored even when there was no bridge or save data, as two false flags, so the next call
    // finds the key and skips this fallback.
    Save(record);
    return record;
}

void BaasMPABTestUtil::Save(const std::optional<ABTestSaveData>& record) { ABTestSaveData::Save(record); }

void BaasMPABTestUtil::RequestABTest() {
    ABTestSaveData record = Load();
    // Puts the last known answer in force before anything is asked, so the switch has a value
    // while the request runs.
    Apply(record);
    if (!FashionContestBuildDebugData::UseABTest()) {
        // Applied but not saved, so the stored answer is still there when the debug data turns the
        // test on again.
        record.ABTestEnable = true;
        Apply(record);
        return;
    }
    fw::FCDebug::Log(base::Format("{0} start : ABTestRequested = {1}, ABTestEnable = {2}", "RequestABTest",
                                  BaasMPABTestUtilBool(record.ABTestRequested),
                                  BaasMPABTestUtilBool(record.ABTestEnable)));
    if (record.ABTestRequested) {
        return;
    }
    // The mark is stored before the request goes out, which keeps it to one request even if the
    // game closes before the answer arrives.
    record.ABTestRequested = true;
    Save(record);
    Apply(record);
    fw::FCDebug::Log(base::Format("{0} save : ABTestRequested = {1}", "RequestABTest",
                                  BaasMPABTestUtilBool(record.ABTestRequested)));
    analytics::LoadingTrackHelper::OnMultiplayerABTestTrackStart(DECISION_POINT, TEST_NAME);
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        return;
    }
    json::Tree parameters = json::Tree::object();
    parameters["testName"] = TEST_NAME;
    // The callback captures nothing and loads the record afresh, because it can run after this
    // method and its local record are gone.
    GameMPSupportAdapter::DecisionCallback onResponse = [](std::optional<json::Tree> response) {
        analytics::LoadingTrackHelper::OnMultiplayerABTestTrackEnd(DECISION_POINT, TEST_NAME, response);
        ABTestSaveData answered = ABTestSaveData::Load();
        answered.ABTestRequested = true;
        if (response) {
            // Anything but an object yields end(), which the test below turns into false. So
            // {"gldVersion": "AB_test_Multiplayer"} enables the contest, while a list, a missing
            // field or {"gldVersion": 3} disables it. Without a response the stored flag is kept
            // and nothing is saved.
            const auto it = response->is_object() ? response->find("gldVersion") : response->end();
            answered.ABTestEnable =
                it != response->end() && it->is_string() && it->get<std::string>() == "AB_test_Multiplayer";
            ABTestSaveData::Save(answered);
        }
        Apply(answered);
        fw::FCDebug::Log(base::Format("{0} save : ABTestRequested = {1}, ABTestEnable = {2}", "RequestABTest",
                                      BaasMPABTestUtilBool(answered.ABTestRequested),
                                      BaasMPABTestUtilBool(answered.ABTestEnable)));
    };
    engine::Routine routine = bridge->SupportAdapter().RequestDecisionPoint(DECISION_POINT, parameters, onResponse);
    bridge->StartCoroutine(std::move(routine), "RequestABTest");
}

} // namespace online
