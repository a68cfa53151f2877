#pragma once
// ABTestControl: the design-data group holder. It answers which variant of the design tables the
// registry loads (the design-data group, one source for GameAssetsControl::gldGroup), whether
// rewarded videos may shorten building times, whether the player is in the group that sees all
// festival packs, the spin-wheel group and the store discount. It registers one test,
// "dummyABIOS", whose state and group live in the preferences; nothing assigns a new group in this
// build, only a group stored by an earlier version or forced by the debug popup counts.
//
// One process-wide component on its own persistent object "ABTestControl", made by Instance (the
// registry's first table load asks it). Main thread only.

#include "game/core/ABTestDataBase.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace game {

class ABTestControl : public engine::MonoBehaviour {
    HF_COMPONENT(ABTestControl, "game::ABTestControl")

public:
    static constexpr const char* Control_Group = "Control";
    static constexpr const char* NoResponse_Group = "NoResponse";
    static constexpr const char* Decision_Point = "needGLD";
    static constexpr const char* Default_Group = "default";
    static constexpr const char* coinsWideTest = "dummyABIOS";

    ABTestControl() = default;
    ABTestControl(const ABTestControl& other) = default;

    // The holder; made (with its test registered) on first use. Null without an engine.
    static ABTestControl* Instance();

    // Registers "dummyABIOS" unless a test is registered already.
    void InitABTest();

    int GetGldGroup() const { return _gldGroup; }
    bool enableRvSpeedTime() const { return _enableRVSpeedTime; }
    // "dummyABIOS" is registered and its stored group is "allPacks".
    bool isZGroup() const;
    int GetWheelGroup() const { return 2; }
    // (discount, hours): the festival sale runs while the first is above 0.
    std::pair<float, float> GetStoreDiscount() const { return {0.5f, 48.0f}; }
    // The stored group of a registered test, else "Control".
    std::string GetGroupByTestName(const std::string& name) const;
    // For the debug popup: the test's state becomes "Excluded", its group the given one and its
    // remove-users flag false. Unregistered names are ignored.
    void ForceSetGroup(const std::string& name, const std::string& group);
    // "[key,state,group] " for every registered test.
    std::string GetAllABTestDebugStatus() const;
    void SetABTestForNewInstall(bool) {}
    bool isBusy() const { return inProcessing; }
    bool allABTestReady() const { return _allABTestReady; }
    void set_allABTestReady(bool ready) { _allABTestReady = ready; }

    // Not set by the game.
    std::function<void(const ABTestDataBase&)> onResponseAc;
    std::function<void()> onAllReadyAc;
    std::map<std::string, ABTestDataBase> allABTestDic;
    bool inProcessing = false;
    // The design-data group: -1, no suffix.
    int _gldGroup = -1;
    bool _enableRVSpeedTime = true;

private:
    bool _allABTestReady = false;
};

} // namespace game
