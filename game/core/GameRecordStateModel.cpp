/*
 * Loads, changes and exports the game record that the base class StateModel holds and Data()
 * returns. At start, ValidateInit runs LoadVersion, which compares the stored version with
 * curVersion, before the base class does its own check. After that the setters write into Data():
 * the key-value and flag setters save at once, while the wallet setters clamp, raise the currency
 * signal and leave saving to the caller. An import builds a separate record and swaps it in whole.
 * Prices rest on ratios copied from a table in the constructor, and clock reads go through an
 * offset kept in the integer store.
 */
#include "game/core/GameRecordStateModel.h"

#include "framework/data/LMPlayerPrefs.h"
#include "framework/data/LooseCommit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/data/MirraSignals.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Pairs with the extern template declaration in the header: files that include the header rely on
// this one instantiation when they link.
template class fw::StateModel<game::GameRecordData>;

namespace game {

namespace {

// The game record holds the wallet, the bars' values and the progress a player pays for.
[[maybe_unused]] const bool kGameRecordCountsAsOwned = fw::CountAsOwned("GameRecordState");

// These marks go through LMPlayerPrefs and not the record, so they are not part of cdpJson and an
// import does not replace them.
constexpr const char* kNeedResetProgress = "needResetProgress";
constexpr const char* kNeedCompensation = "needCompensation";
constexpr const char* kNeedCorrectCDP = "needCorrectCDP";

// Whether this run has logged that a store build ignores the stored clock offset.
struct ClockOffsetState {
    bool ignoredLogged = false;
};

// The result becomes part of a stored key, "MuteLayerMusic" or "MuteLayerMain", so a changed word
// loses the mute choices saved under the old key. Layers other than Music share "Main".
const char* LayerName(fw::SoundLayer layer) {
    return layer == fw::SoundLayer::Music ? "Music" : "Main";
}

// Erases the old entry first, so the emplace meets no entry under this key and the new value is
// the one stored.
template <class V> void Put(RecordMap<V>& store, const std::string& key, V value) {
    store.erase(key);
    store.emplace(key, std::move(value));
}

} // namespace

bool GameRecordStateModel::SaveState() {
    return Save();
}

// Copies the ratios once, so the table has to be loaded before the model is built. Otherwise they
// stay 0 and Convert answers with the maximum price.
GameRecordStateModel::GameRecordStateModel() {
    if (auto* iap = GameAssetsControl::gameIAPLinkedGLD()) {
        diamondToCoin = iap->GetMoneyChangeValue(MoneyChangeType::diamondToCoin);
        diamondToEnergy = iap->GetMoneyChangeValue(MoneyChangeType::diamondToEnergy);
        coinToEnergy = iap->GetMoneyChangeValue(MoneyChangeType::coinToEnergy);
    } else {
        engine::Debug::LogError(
            "GameRecordStateModel: the IAPLinked table is not loaded; gem prices have no ratios");
    }
}

bool GameRecordStateModel::ValidateInit() {
    LoadVersion();
    return fw::StateModel<GameRecordData>::ValidateInit();
}

void GameRecordStateModel::LoadVersion() {
    const fw::LooseCommit version(
        "the version check at start: the stored version, its marks and a first start's install time");
    fw::HeldSaves held(*this);
    // Kept before appVersion is overwritten: the tests below and AppIsNewInstalled need the
    // version of the previous run, which the record no longer holds afterwards.
    m_RecordedVersion = Data().appVersion;
    if (m_RecordedVersion != curVersion) {
        Data().appVersion = curVersion;
        set_rateusEnabled(true);
        set_ShowWhatsNew(true);
        // Exact matches, not ranges: a record from "1.2.4" gets the compensation mark, one from
        // "0.0.1" gets the other two, and one from "1.2.5" gets none.
        if (m_RecordedVersion == "0.0.1") {
            fw::LMPlayerPrefs::SetValue(kNeedCorrectCDP, 1);
            fw::LMPlayerPrefs::SetValue(kNeedResetProgress, 1);
        } else if (m_RecordedVersion == "1.2.4") {
            fw::LMPlayerPrefs::SetValue(kNeedCompensation, 1);
        }
    }
    // Must follow the block above: "0.0.0" also differs from curVersion, so that block has just
    // turned ShowWhatsNew on, and a first start turns it off again. The rate-us flag stays on.
    if (m_RecordedVersion == "0.0.0") {
        set_ShowWhatsNew(false);
        Data().installTime = base::DateTime::Now();
    }
    SaveState();
}

// Tests curVersion, not the recorded version. "1.2.8" is in m_SpecialVersions, so the answer is
// true now; after a change of curVersion it stays true only if the list holds the new value.
bool GameRecordStateModel::IsSpecialVersion() const {
    return std::find(m_SpecialVersions.begin(), m_SpecialVersions.end(), curVersion) !=
           m_SpecialVersions.end();
}

void GameRecordStateModel::ApplyStartingValues() {
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    auto startValue = [general](const char* section, int fallback) {
        if (general == nullptr) {
            return fallback;
        }
        const int row = general->GetStartIndexByName(section);
        int value = 0;
        // The row test comes first so that a negative row, meaning the section was not found,
        // never reaches CellOrEmpty. The value is read from column 1 and must parse as an int.
        if (row < 0 || !base::TryParseInt(general->CellOrEmpty(row, 1), value)) {
            engine::Debug::LogWarning(std::string("GameRecordStateModel->ApplyStartingValues: no starting value [") +
                                      section + "] in the general table; the record's default stays");
            return fallback;
        }
        return value;
    };
    // The fallbacks come from a newly built record, not the current one, so amounts the player
    // already has never serve as starting values.
    const GameRecordData defaults;
    // Going through the setters clamps the table's numbers too: a cell of -5 gives 0.
    set_energy(startValue("Starting energy", defaults.energy));
    set_coinNum(startValue("Starting coins", defaults.coinNum));
    set_diamond(startValue("Starting gems", defaults.diamond));
    set_horsePower(startValue("Starting Horse Power", defaults.horsePower));
    set_riderPower(startValue("Starting Rider Power", defaults.riderPower));
    SaveState();
}

int GameRecordStateModel::needResetProgress() const {
    return fw::LMPlayerPrefs::GetValue(kNeedResetProgress, 0);
}

void GameRecordStateModel::set_needResetProgress(int value) {
    fw::LMPlayerPrefs::SetValue(kNeedResetProgress, value);
}

bool GameRecordStateModel::needCompensationRole() const {
    return fw::LMPlayerPrefs::GetValue(kNeedCompensation, 0) == 1;
}

void GameRecordStateModel::set_needCompensationRole(bool value) {
    fw::LMPlayerPrefs::SetValue(kNeedCompensation, value ? 1 : 0);
}

bool GameRecordStateModel::needCorrectCDP() const {
    return fw::LMPlayerPrefs::GetValue(kNeedCorrectCDP, 0) == 1;
}

// Reads the record in memory, so changes not yet saved are exported as well.
std::string GameRecordStateModel::cdpJson() {
    return json::ToJson(Data());
}

bool GameRecordStateModel::ResumeDataByJson(const std::string& text) {
    auto tree = json::ParseTree(text);
    if (!tree.ok() || !tree.value().is_object()) {
        engine::Debug::LogError(
            "GameRecordStateModel->ResumeDataByJson: the cloud record is not a JSON object (" +
            std::to_string(text.size()) + " bytes); the record is kept");
        return false;
    }
    // Members missing from the text take their defaults, so without this test an object such as {}
    // would read without error and replace the player's record with an empty one.
    if (tree.value().find("appVersion") == tree.value().end()) {
        engine::Debug::LogError("GameRecordStateModel->ResumeDataByJson: the document is not a game record "
                                "(no appVersion); the record is kept");
        return false;
    }
    // Read into a separate record, so a failure halfway through leaves the held one untouched.
    GameRecordData fresh;
    auto read = json::FromTreeOverwrite(tree.value(), fresh);
    if (!read.ok()) {
        engine::Debug::LogError("GameRecordStateModel->ResumeDataByJson: " + read.error().ToString() +
                                "; the record is kept");
        return false;
    }
    // Clamped before the swap, so the held record never shows negative amounts from the text. The
    // imported appVersion is kept as it is, since LoadVersion does not run here.
    ClampRecord(fresh);
    ReplaceRecord(std::move(fresh));
    return true;
}

// Works on the record passed in, because the setters would write to the held one. A coin count of
// -5 becomes 0, and so does a goods count of -3.
void GameRecordStateModel::ClampRecord(GameRecordData& record) {
    for (int* value : {&record.coinNum, &record.diamond, &record.horsePower, &record.riderPower, &record.xp,
                       &record.level, &record.energy}) {
        *value = Clamp(*value);
    }
    for (auto& [name, goods] : record._GameGoods) {
        goods.count = Clamp(goods.count);
    }
}

void GameRecordStateModel::set_rateusEnabled(bool value) {
    Data().rateusEnabled = value;
    SaveState();
}

void GameRecordStateModel::set_shouldShowRateUs(bool value) {
    Data().shouldShowRateUs = value;
    SaveState();
}

void GameRecordStateModel::set_IsGod(bool value) {
    Data().isGod = value;
    SaveState();
}

void GameRecordStateModel::set_LastActiveTime(base::DateTime value) {
    Data().LastActiveTime = value;
    SaveState();
}

void GameRecordStateModel::set_LastSupportUsTime(base::DateTime value) {
    Data().LastSupportUsTime = value;
    SaveState();
}

void GameRecordStateModel::set_PermissionRequestFlag(int value) {
    Data().permissionRequestFlag = value;
    SaveState();
}

void GameRecordStateModel::SetLayerMuted(fw::SoundLayer layer, bool muted) {
    SetData(std::string("MuteLayer") + LayerName(layer), muted);
}

bool GameRecordStateModel::IsLayerMute(fw::SoundLayer layer) {
    return GetBool(std::string("MuteLayer") + LayerName(layer));
}

// Each value type has its own store, so one key can hold an int and a bool side by side, and
// GetInt does not see what the bool overload wrote.
void GameRecordStateModel::SetData(const std::string& key, int value) {
    Put(Data().intKeyValueDic, key, value);
    SaveState();
}

// C++ prefers turning a string literal into bool over building a std::string. The const char*
// overload in the header keeps literals away from this one and must stay.
void GameRecordStateModel::SetData(const std::string& key, bool value) {
    Put(Data().boolKeyValueDic, key, value);
    SaveState();
}

void GameRecordStateModel::SetData(const std::string& key, float value) {
    Put(Data().floatKeyValueDic, key, value);
    SaveState();
}

void GameRecordStateModel::SetData(const std::string& key, const std::string& value) {
    Put(Data().stringKeyValueDic, key, value);
    SaveState();
}

// A missing key reads as 0, the same as a stored 0; HasKey tells them apart, though it does not
// say which store holds the key.
int GameRecordStateModel::GetInt(const std::string& key) {
    const int* v = Data().intKeyValueDic.get(key);
    return v ? *v : 0;
}

bool GameRecordStateModel::GetBool(const std::string& key) {
    const bool* v = Data().boolKeyValueDic.get(key);
    return v ? *v : false;
}

float GameRecordStateModel::GetFloat(const std::string& key) {
    const float* v = Data().floatKeyValueDic.get(key);
    return v ? *v : 0.0f;
}

std::string GameRecordStateModel::GetString(const std::string& key) {
    const std::string* v = Data().stringKeyValueDic.get(key);
    return v ? *v : std::string();
}

bool GameRecordStateModel::HasKey(const std::string& key) {
    auto& d = Data();
    return d.intKeyValueDic.contains(key) || d.boolKeyValueDic.contains(key) ||
           d.floatKeyValueDic.contains(key) || d.stringKeyValueDic.contains(key);
}

void GameRecordStateModel::RemoveData(const std::string& key) {
    auto& d = Data();
    // The sum makes all four erases run; joined with || they would stop at the first store that
    // held the key.
    const std::size_t removed = d.intKeyValueDic.erase(key) + d.boolKeyValueDic.erase(key) +
                                d.floatKeyValueDic.erase(key) + d.stringKeyValueDic.erase(key);
    // An unknown key changes nothing, so no save is made.
    if (removed > 0) {
        SaveState();
    }
}

void GameRecordStateModel::CurrencyChanged() {
    studio::MirraSignals::updateCurrencySignal().Dispatch();
}

// The value is stored before the signal goes out, so a listener that reads the wallet back sees
// the new amount.
void GameRecordStateModel::set_coinNum(int value) {
    Data().coinNum = Clamp(value);
    CurrencyChanged();
}

void GameRecordStateModel::set_diamond(int value) {
    Data().diamond = Clamp(value);
    CurrencyChanged();
}

void GameRecordStateModel::set_horsePower(int value) {
    Data().horsePower = Clamp(value);
    CurrencyChanged();
}

void GameRecordStateModel::set_riderPower(int value) {
    Data().riderPower = Clamp(value);
    CurrencyChanged();
}

// The offset is added in UTC and the conversion to local time comes last, so the local rules are
// those of the shifted moment.
base::DateTime GameRecordStateModel::nowTime() {
    return utcNowTime().ToLocalTime();
}

// With a stored offset of 3600, a development build runs one hour ahead and a store build returns
// the real time.
base::DateTime GameRecordStateModel::utcNowTime() {
    const int offset = timeOffset();
    if (offset != 0 && !fw::BuildSettings::IsDevelopmentBuild()) {
        // The clock cheat is a development tool: a store build keeps to the real clock.
        bool& logged = studio::detail::World<ClockOffsetState>().ignoredLogged;
        // The flag is a reference into shared state, so the warning appears once and not at each
        // clock read.
        if (!logged) {
            logged = true;
            engine::Debug::LogWarning("GameRecordStateModel: the stored clock offset of " +
                                      std::to_string(offset) + " s is ignored by a store build");
        }
        return base::DateTime::UtcNow();
    }
    // A stored offset that passes the calendar holds the game's clock at its end.
    return base::AddSaturated(base::DateTime::UtcNow(), base::SaturatedSpanFromSeconds(offset));
}

int GameRecordStateModel::GetDiamonByTime(double seconds) {
    auto* iap = GameAssetsControl::gameIAPLinkedGLD();
    if (iap == nullptr) {
        return 0;
    }
    constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    // NaN needs its own test because clamp would pass it through, and casting it to int is
    // undefined. Both int limits are exact in a double, so the cast stays in range; it drops the
    // fraction, so 90.9 seconds count as 90.
    return iap->GetGemsNumByTime(std::isnan(seconds) ? 0 : static_cast<int>(std::clamp(seconds, kMin, kMax)));
}

int GameRecordStateModel::Convert(int amount, float ratio) {
    if (amount <= 0) {
        return 0;
    }
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    // Written as a negation so that NaN is caught together with zero and negative ratios.
    if (!(ratio > 0.0f)) {
        engine::Debug::LogError(
            "GameRecordStateModel: no currency ratio for a price; the price is the maximum");
        return std::numeric_limits<int>::max();
    }
    // The quotient is rounded to float before ceil, which absorbs the error of decimal ratios: 7 /
    // 0.7f is about 10.0000002 in double and would cost 11, but as a float it is 10. A true
    // fraction still rounds up: 100 at a ratio of 30 is 3.33 and costs 4.
    const double price = std::ceil(static_cast<double>(static_cast<float>(amount) / ratio));
    // The upper limit matters for small ratios: 2147483647 at 0.001 is far beyond an int and is
    // held at the maximum.
    return static_cast<int>(std::clamp(price, 1.0, kMax));
}

} // namespace game
