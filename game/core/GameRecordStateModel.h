#pragma once
// GameRecordStateModel: the state model of the game record (GameRecordData, state
// "GameRecordState"). One model per process, bound as a context singleton and shared by
// reference: it loads the record, runs the version check at start, exports and imports the record
// for the cloud save, keeps the four key-value stores and the wallet, energy and clock numbers.
//
// Most setters change the record in memory only; the caller saves with SaveState when its change
// is complete. Setters marked "saves" write at once.

#include "framework/data/StateModel.h"
#include "game/core/GameRecordData.h"
#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace game {

enum class SoundLayer { Music = 0, Main = 1 };

class GameRecordStateModel : public fw::StateModel<GameRecordData> {
public:
    GameRecordStateModel();

    const std::string curVersion = "1.2.8";
    float diamondToCoin = 0.0f;
    float diamondToEnergy = 0.0f;
    float coinToEnergy = 0.0f;
    float waitHour = 4.0f;
    int packAmount = 5;
    int packEnergy = 70;
    int energyMax = 300;
    int packRvReward = 0;
    const std::string timeOffsetKey = "timeOffsetKey";

    // Raised when items become new; the building shop listens.
    inject::Signal<> addNewAvailableItemSignal;
    // The invite-friends control listens; nothing raises it.
    inject::Signal<> updateInviteStatus;
    // Raised after every write of a currency; the currency bars refresh on it. Stands in for the
    // studio's class-wide currency signal until the studio layer provides it.
    inject::Signal<> updateCurrencySignal;

    // --- Persistence and version ---
    bool ValidateInit() override;
    void LoadVersion();
    bool SaveState() { return Save(); }
    bool AppIsNewInstalled() const { return m_RecordedVersion == "0.0.0"; }
    bool IsSpecialVersion() const;
    void CorrectVersion() { Data().appVersion = curVersion; }
    base::DateTime installTime() { return Data().installTime; }
    // A new player's starting energy, coins, gems and training points from the general table (the
    // record's defaults where the table has none), applied and saved at once.
    void ApplyStartingValues();

    bool ShowWhatsNew() { return GetBool("ShowWhatsNew"); }
    void set_ShowWhatsNew(bool value) { SetData("ShowWhatsNew", value); }
    int needResetProgress() const;
    void set_needResetProgress(int value);
    bool needCompensationRole() const;
    void set_needCompensationRole(bool value);
    bool needCorrectCDP() const;

    // The record's JSON, for the cloud save.
    std::string cdpJson();
    // Replaces the record with the one in the text (missing members take their defaults). Refuses,
    // logs and keeps the record when the text is not a game record; clamps the wallet afterwards.
    // Does not save.
    bool ResumeDataByJson(const std::string& text);

    bool rateusEnabled() { return Data().rateusEnabled; }
    void set_rateusEnabled(bool value);
    bool shouldShowRateUs() { return Data().shouldShowRateUs; }
    void set_shouldShowRateUs(bool value);
    bool IsGod() { return Data().isGod; }
    void set_IsGod(bool value);
    base::DateTime LastActiveTime() { return Data().LastActiveTime; }
    void set_LastActiveTime(base::DateTime value);
    base::DateTime LastSupportUsTime() { return Data().LastSupportUsTime; }
    void set_LastSupportUsTime(base::DateTime value);
    int PermissionRequestFlag() { return Data().permissionRequestFlag; }
    void set_PermissionRequestFlag(int value);
    int timeDuration() { return Data().timeDuration; }
    void set_timeDuration(int value) { Data().timeDuration = value; }
    void SetLayerMuted(SoundLayer layer, bool muted);
    bool IsLayerMute(SoundLayer layer);

    // --- Key-value stores (setters save) ---
    void SetData(const std::string& key, int value);
    void SetData(const std::string& key, bool value);
    void SetData(const std::string& key, float value);
    void SetData(const std::string& key, const std::string& value);
    void SetData(const std::string& key, const char* value) { SetData(key, std::string(value)); }
    int GetInt(const std::string& key);
    bool GetBool(const std::string& key);
    float GetFloat(const std::string& key);
    std::string GetString(const std::string& key);
    bool HasKey(const std::string& key);
    void RemoveData(const std::string& key);

    // --- Wallet and progress (clamped to 0 ..= 2147483647; no save) ---
    int coinNum() { return Data().coinNum; }
    void set_coinNum(int value);
    int diamond() { return Data().diamond; }
    void set_diamond(int value);
    int horsePower() { return Data().horsePower; }
    void set_horsePower(int value);
    int riderPower() { return Data().riderPower; }
    void set_riderPower(int value);
    int xp() { return Data().xp; }
    void set_xp(int value) { Data().xp = Clamp(value); }
    int level() { return Data().level; }
    void set_level(int value) { Data().level = Clamp(value); }
    int energy() { return Data().energy; }
    void set_energy(int value) { Data().energy = Clamp(value); }
    int SatisfactionValue() { return Data().SatisfactionValue; }
    void set_SatisfactionValue(int value) { Data().SatisfactionValue = value; }
    const std::vector<int>& lvUpEffect() { return Data().lvUpEffect; }
    void set_lvUpEffect(std::vector<int> value) { Data().lvUpEffect = std::move(value); }
    void ResetDiamond() { Data().diamond = 20; }
    void SetDefaultDiamond(int value) { Data().diamond = value; }

    // --- Energy bookkeeping ---
    base::DateTime energyRefillTime() { return Data().energyRefillTime; }
    void set_energyRefillTime(base::DateTime value) { Data().energyRefillTime = value; }
    float curEnergyProgress() { return Data().curEnergyPrgress; }
    void set_curEnergyProgress(float value) { Data().curEnergyPrgress = value; }
    base::DateTime energyPackTime() { return Data().energyPackTime; }
    void set_energyPackTime(base::DateTime value) { Data().energyPackTime = value; }
    int curPackIndex() { return GetInt("curPackIndex"); }
    void set_curPackIndex(int value) { SetData("curPackIndex", value); }
    bool haveSendEnergy() { return GetBool("haveSendEnergy"); }
    void set_haveSendEnergy(bool value) { SetData("haveSendEnergy", value); }
    bool haveTurnOnEnergyNotify() { return GetBool("haveTurnOnEnergyNotify"); }
    void set_haveTurnOnEnergyNotify(bool value) { SetData("haveTurnOnEnergyNotify", value); }
    void UpdatePackEnergy() {}

    // --- Clock ---
    base::DateTime nowTime();
    base::DateTime utcNowTime();
    int timeOffset() { return GetInt(timeOffsetKey); }
    void set_timeOffset(int seconds) { SetData(timeOffsetKey, seconds); }

    // --- Gem prices ---
    int GetDiamonByTime(int seconds);
    // Rounded up, at least 1 for a positive amount; 0 for none.
    int GetDiamonByCoin(int coins) const { return Convert(coins, diamondToCoin); }
    int GetDiamonByEnergy(int energyAmount) const { return Convert(energyAmount, diamondToEnergy); }
    int GetCoinByEnergy(int energyAmount) const { return Convert(energyAmount, coinToEnergy); }

    // The held record (for the other record operations and tests); replaced by an import.
    GameRecordData& Record() { return Data(); }

private:
    static int Clamp(int value) { return value < 0 ? 0 : value; }
    static int Convert(int amount, float ratio);
    // Brings an imported record into the ranges the setters keep.
    void ClampRecord(GameRecordData& record);

    std::string m_RecordedVersion = "0.0.0";
    const std::vector<std::string> m_SpecialVersions = {"1.2.6", "1.2.7", "1.2.8"};
};

} // namespace game
