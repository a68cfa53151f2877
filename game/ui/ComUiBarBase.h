#pragma once
// ComUiBarBase: the base of the heads-up bars (coins, gems, energy, experience, training points and
// the horse skills). A bar shows one value of the game record; "add for save" changes the stored
// value and saves the record at once without touching what the bar shows, "add for effect" brings
// the shown value up to date when a reward lands. Each bar class has one class-wide instance: the
// bar that registered with the game context and is still on screen; a second bar of a class that
// registers while the first lives removes itself. A bar that shows a reward key ("Coin", "XP", ...)
// also answers for that key while it is registered, which is how a flying reward finds its bar and
// how the game's base and the server layers reach the bar of a kind of goods without naming its
// class. Injected views owned by the engine; main thread.

#include "framework/kernel/injection/GameView.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/Hook.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {
class Transform;
}

namespace game {

class ComFlyEffectTool;

// Whether a count from the number on screen to the target plays the counter sound: every gain, and
// drops of 50 or more; small spends count silently.
bool CountPlaysSound(long long shown, long long target);

// What a ComUiBarBase holds once it runs; a clone of its template starts without it.
struct ComUiBarBaseRun {
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    // The icon flying to the bar now (the last one started).
    engine::Ref<ComFlyEffectTool> curFlyUi;
};

struct ComUiBarBaseHeld {
    bool _playAudio = true;
    bool _registered = false;
    int _sortLayer = 0;
    bool _atTopLayer = false;
};

class ComUiBarBase : public fw::GameView,
                     public base::FreshOnCopyFields<ComUiBarBaseRun>,
                     private base::FreshOnCopyFields<ComUiBarBaseHeld> {
    HF_COMPONENT(ComUiBarBase, "game::ComUiBarBase")
    HF_INJECTABLE(ComUiBarBase, fw::GameView);

public:
    ComUiBarBase() = default;
    ComUiBarBase(const ComUiBarBase&) = default;

    // Canvas sorting orders: bars draw at the default layer, above popups while rewards fly in.
    static constexpr int oldMaxLayer = 25;
    static constexpr int oldMinLayer = 21;
    // Passed to HideUiAtLowLayer to put a bar back on its default layer.
    static constexpr int kDefaultLayer = -1000;

    HF_INJECT_HELD(std::shared_ptr<GameRecordStateModel>, recordStateModel);

    // Adds the amount (negative to spend) to the record value and saves the record.
    virtual void AddValueForSave(int pValue);
    // As above without the bar's cap, for purchased, promotional and reward amounts; a bar without
    // a cap adds as AddValueForSave does.
    virtual void AddValueForSaveNoLimite(int pValue) { AddValueForSave(pValue); }
    // Brings the shown value to the record value (the amount is not used: the record is the target).
    virtual void AddValueForEffect(int pValue);
    // Whether the player can pay the amount; a bar that sells its value opens its shop when not.
    virtual bool CheckHaveEnoughValue(int pValue, bool pHideBeforePopup);
    // As above, answering 1 (enough) or 0 through the action; some bars answer later, from a popup.
    virtual void CheckHaveEnoughValue(int pValue, const std::function<void(int)>& pResultAc,
                                      bool pHideBeforePopup);
    virtual bool isShowingEffect() const { return false; }
    // Shows the record value at once.
    virtual void RefreshValue();
    // The value the bar shows once its running count (if any) has ended.
    int shownValue() const { return _shownValue; }
    // The bonus a level of the bar's value gives (the skill bars'); 0 for a bar without bonuses.
    virtual float GetBouns(int) { return 0.0f; }
    // Whether the bar's counts play the counter sound; a silent recount turns it off around it.
    bool playAudio() const { return _playAudio; }
    void set_playAudio(bool value) { _playAudio = value; }

    // The reward key the bar shows ("Coin", "XP", ...); empty when no reward flies to it.
    virtual std::string FlyType() const { return {}; }
    // The registered bar that shows the reward key, or null.
    static ComUiBarBase* BarOfFlyType(const std::string& key);

    // Where reward icons land: the bar's icon, else the bar itself.
    engine::Ref<engine::Transform> flyIcon;
    engine::Transform* FlyTarget() const;
    // Local heights of the bar slid in and slid out.
    float showPosY = 0.0f;
    float hidePosY = 0.0f;
    // Text shown by bars at their maximum; the localised text of kMaxTextKey once the bar wakes.
    static constexpr const char* kMaxTextKey = "txt_com_max";
    std::string maxTxt = "MAX";
    // Sorting order while the bar is raised.
    int maxLayer = oldMaxLayer;
    // Whether the bar claims its class-wide instance; a bar that does not works on the same record
    // but is never reached through the instance.
    bool updateInstance = true;

    // Draws the bar above the popups while a reward flies to it, and back (kDefaultLayer: layer 21).
    void ShowUiAtTopLayer();
    void HideUiAtLowLayer(int layer);
    int sortLayer() const { return _sortLayer; }
    bool atTopLayer() const { return _atTopLayer; }
    // Slides the bar in (or out) over the seconds, on unscaled time; the action follows the slide.
    // Sliding in first ends a running slide.
    virtual void ShowUiAtPosY(float seconds, std::function<void()> pEndAc = nullptr);
    virtual void HideUiAtPosY(float seconds, std::function<void()> pEndAc = nullptr);
    // A short pulse when a reward lands: the icon grows to 1.3 over 0.1 s and back.
    virtual void ShakeScale();

    // On the map, writes the cross-device copy of the progress (wallet changes made there must
    // reach the player's other devices) through CrossDeviceSaveHook; elsewhere, or when no layer
    // keeps a cross-device copy, nothing.
    static void SaveCrossDeviceOnMap();
    // Writes the cross-device copy now; set by the server layer that keeps it.
    static constinit inline base::Hook<void()> CrossDeviceSaveHook{"game::ComUiBarBase::CrossDeviceSaveHook"};
    static inline const base::HookListing kCrossDeviceSaveHookListing{CrossDeviceSaveHook};

    // The registered bar of class T, or null.
    template <class T> static T* InstanceOf() { return static_cast<T*>(Claimed(typeid(T))); }

protected:
    void Awake() override;
    void Start() override;
    void OnRegister() override;
    void OnUnRegister() override;

    // The bar's record value; the base has none.
    virtual int ReadValue(GameRecordStateModel&) { return 0; }
    virtual void WriteValue(GameRecordStateModel&, int) {}
    // The record value after adding the amount: the sum, kept within the integer range.
    virtual int Added(GameRecordStateModel& record, int amount);
    // Saves the record.
    void SaveRecord();

    // The count of a number on screen from `start` to `target` over kCountSeconds, linear: plays
    // the looped counter sound on the bar when CountPlaysSound says so, hands each step's value
    // (start + fraction of the span, not rounded) to `show`, and at the end shows the target and
    // runs `onEnd`, which stops the sound when no other count of the bar still runs. `tag` names the count's
    // tween for cancelling. The bar's own callbacks run only while the bar lives.
    static constexpr float kCountSeconds = 0.5f;
    static constexpr const char* kCounterSound = "Coin Counter new";
    void StartCount(int start, int target, const void* tag, std::function<void(double)> show,
                    std::function<void()> onEnd);
    // Stops a count's sound and its tween.
    void StopCount(const void* tag);
    void set_shownValue(int value) { _shownValue = value; }
    // Whether this bar holds its class-wide instance (false when it removed itself on registering).
    bool registered() const { return _registered; }

    // Moves the bar's local height (or, sideways, its horizontal position) to `to` over the seconds
    // with ease-out-quad on unscaled time; endRunning first ends the bar's running slide.
    void SlideTo(float to, float seconds, std::function<void()> endAc, bool endRunning,
                 bool sideways = false);

private:
    static ComUiBarBase* Claimed(std::type_index type);
    static engine::Ref<ComUiBarBase>& Slot(std::type_index type);
    int _shownValue = 0;
};

} // namespace game
