#pragma once
// The sync popup's content: two progress cards (cloud and local) with level, experience, energy,
// coins, gems, play time and save date, and the recommended one highlighted: the card with a
// record beats one without, then the higher level, the higher experience, the longer play time;
// a full tie recommends the local card. The sync type sets the cards' titles and the popup's
// analytics name. Owned by the engine with the popup.

#include "framework/kernel/injection/GameView.h"
#include "online/client/SignMode.h"
#include "online/save/game/IPopupExtraInfoSetter.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/OptionalInject.h"
#include "runtime/tween/TweenHandle.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine
namespace game {
class GameRecordStateModel;
struct GameRecordData;
} // namespace game

namespace online {

struct GLDtoCDPData;
enum class PopupSyncType : int;

struct PopupHighlightSetting {
    bool glowBg = true;
    bool showRecommended = true;
    float scale = 1.05f;
    float pingPongTime = 1.0f;
};

// What a CDPItemView holds once it runs; a clone of its template starts without it.
struct CDPItemViewRun {
    // The record last shown, or none.
    std::unique_ptr<game::GameRecordData> RecordData;
};

struct CDPItemViewHeld {
    tween::TweenHandle _pulse;
};

class CDPItemView : public fw::GameView,
                    public base::FreshOnCopyFields<CDPItemViewRun>,
                    private base::FreshOnCopyFields<CDPItemViewHeld> {
    HF_COMPONENT(CDPItemView, "online::CDPItemView")
    HF_INJECTABLE(CDPItemView, fw::GameView);

public:
    CDPItemView() = default;
    CDPItemView(const CDPItemView& other);
    ~CDPItemView() override;

    HF_INJECT_OPTIONAL(std::shared_ptr<game::GameRecordStateModel>, recordStateModel);
    engine::Ref<engine::Text> levelText, levelProgressText, energyText, coinText, diamondText, durationText, timeText;
    engine::Ref<engine::Slider> levelSlider, energySlider;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::GameObject> glowGo, recommendedGo;

    void setData(const GLDtoCDPData& blob);
    void SetHighlight(bool highlight, const PopupHighlightSetting& setting);
    // "{0}d {1}h {2}m" from one whole day on, else "{0}h {1}m {2}s".
    static std::string FormatDuration(long long seconds);
};

class PopupSyncInfoSetter : public engine::MonoBehaviour, public IPopupExtraInfoSetter {
    HF_COMPONENT(PopupSyncInfoSetter, "online::PopupSyncInfoSetter")
public:
    PopupSyncInfoSetter() = default;
    PopupSyncInfoSetter(const PopupSyncInfoSetter& other)
        : engine::MonoBehaviour(other), itemRemote(other.itemRemote), itemLocal(other.itemLocal),
          highlight(other.highlight) {}

    engine::Ref<CDPItemView> itemRemote;
    engine::Ref<CDPItemView> itemLocal;
    PopupHighlightSetting highlight;

    // A PopupExtraInfo of a SignMode and the other side's progress JSON.
    void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) override;
    void UpdateInfo(SignMode signMode, const std::string& json);
    void SetSyncType(PopupSyncType syncType);
    // The recommended card (the remote one first); the local card on a full tie.
    static CDPItemView* DecideHighlightItem(CDPItemView* remote, CDPItemView* local);
    SignMode SyncSignMode() const { return _syncSignMode; }

private:
    SignMode _syncSignMode = SignMode::None;
};

} // namespace online
