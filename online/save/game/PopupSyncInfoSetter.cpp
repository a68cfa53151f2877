/*
 * Fills the two progress cards and marks the better one. SetExtraInfo unpacks the sign mode and
 * the other side's JSON for UpdateInfo, which loads the remote card from that JSON and the local
 * one from GameGLDtoCDP, then compares the records the cards kept and highlights the winner.
 * SetSyncType reads the sign mode that UpdateInfo stored, so for the Account and Remote types it
 * has to run afterwards.
 */
#include "online/save/game/PopupSyncInfoSetter.h"

#include "game/core/GameLevelTable.h"
#include "game/core/GameRecordData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ObjectShow.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/game/SelectionPopup.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/PopupShowOptions.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(online::CDPItemView)
HF_REGISTER_COMPONENT(online::PopupSyncInfoSetter)

namespace online {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) {
        t->set_text(value);
    }
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.get()) {
        s->set_value(value);
    }
}

void SetTitle(CDPItemView* item, const std::string& title) {
    // An empty title keeps the one already on the card.
    if (item == nullptr || title.empty()) {
        return;
    }
    GamePopupUtil::UpdateLocalizedText(item->titleText.get(), [title](engine::Text* t) {
        if (t != nullptr) {
            t->set_text(title);
        }
    });
}

} // namespace

CDPItemView::CDPItemView(const CDPItemView&) = default;

// Defined here because the header only forward-declares GameRecordData, and the unique_ptr needs
// the full type to delete it.
CDPItemView::~CDPItemView() = default;

std::string CDPItemView::FormatDuration(long long seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    // 93784 seconds give 1 day, 2 hours and 3 minutes, shown as "1d 2h 3m" with the last 4 seconds
    // dropped; 3725 seconds give "1h 2m 5s".
    const long long days = seconds / 86400;
    const long long hours = seconds % 86400 / 3600;
    const long long minutes = seconds % 3600 / 60;
    if (days >= 1) {
        return base::Format("{0}d {1}h {2}m", days, hours, minutes);
    }
    return base::Format("{0}h {1}m {2}s", hours, minutes, seconds % 60);
}

void CDPItemView::setData(const GLDtoCDPData& blob) {
    auto read = json::FromJson<game::GameRecordData>(blob.curDataJson);
    if (!read.ok()) {
        engine::Debug::LogError("CDPItemView->setData: the progress record cannot be read; the card stays");
        // The old record goes although the old texts stay, so DecideHighlightItem no longer counts
        // this card's earlier progress.
        RecordData.reset();
        return;
    }
    RecordData = std::make_unique<game::GameRecordData>(read.value());
    const game::GameRecordData& record = *RecordData;
    const int maxXp = game::GameLevelTable::GetMaxXp(record.level);
    SetText(levelText, base::Format("{0}", record.level));
    SetText(levelProgressText, base::Format("{0}/{1}", record.xp, maxXp));
    // The casts keep the fraction: 150 of 600 experience gives 0.25, where integer division would
    // give 0. A maximum of 0 gives an empty slider instead of a division by zero.
    SetSlider(levelSlider, maxXp > 0 ? static_cast<float>(record.xp) / static_cast<float>(maxXp) : 0.0f);
    // The injected model is optional: without it the shared instance is tried, and with neither
    // the maximum counts as 0, so 30 energy reads "30/0" with an empty slider.
    std::shared_ptr<game::GameRecordStateModel> current = recordStateModel;
    if (!current) {
        current = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    }
    const int energyMax = current ? current->energyMax : 0;
    SetText(energyText, base::Format("{0}/{1}", record.energy, energyMax));
    SetSlider(energySlider, energyMax > 0 ? static_cast<float>(record.energy) / static_cast<float>(energyMax) : 0.0f);
    SetText(coinText, base::Format("{0}", record.coinNum));
    SetText(diamondText, base::Format("{0}", record.diamond));
    // The save time is "MM/dd/yyyy HH:mm:ss"; the card shows its date.
    SetText(timeText, blob.saveTime.substr(0, blob.saveTime.find(' ')));
    SetText(durationText, FormatDuration(record.timeDuration));
}

void CDPItemView::SetHighlight(bool highlighted, const PopupHighlightSetting& setting) {
    game::SetShown(glowGo, highlighted && setting.glowBg);
    game::SetShown(recommendedGo, highlighted && setting.showRecommended);
    // Done for both outcomes, so a card that loses the recommendation stops pulsing. The scale
    // goes back to 1 so that a repeated call does not start the new pulse from a size caught
    // halfway through the old one.
    _pulse.Kill();
    transform()->set_localScale(engine::Vector3::one());
    if (!highlighted) {
        return;
    }
    engine::Ref<engine::Transform> target(transform());
    const float to = setting.scale;
    // With the default setting the scale swings between 1 and 1.05. The lambdas check the Ref each
    // time, as the transform can go before the tween does.
    _pulse = tween::Tween::To([target] { return target ? target->localScale() : engine::Vector3::one(); },
                              [target](engine::Vector3 v) {
                                  if (engine::Transform* t = target.get()) {
                                      t->set_localScale(v);
                                  }
                              },
                              engine::Vector3(to, to, to), setting.pingPongTime)
                 .SetLoops(-1, tween::LoopType::Yoyo)
                 .SetUpdate(true)
                 .SetLink([target] { return static_cast<bool>(target); });
}

void PopupSyncInfoSetter::SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) {
    auto* info = dynamic_cast<PopupExtraInfo*>(extraInfo.get());
    if (info == nullptr) {
        return;
    }
    const auto* signMode = std::any_cast<SignMode>(&info->content1);
    if (signMode == nullptr) {
        return;
    }
    // The progress comes as text, or as the manager's pending save (none: no progress to show).
    if (const auto* json = std::any_cast<std::string>(&info->content2)) {
        UpdateInfo(*signMode, *json);
    } else if (const auto* pending = std::any_cast<std::optional<std::string>>(&info->content2)) {
        // No pending save becomes an empty string, for which UpdateInfo stores the mode and leaves
        // the cards alone.
        UpdateInfo(*signMode, pending->value_or(""));
    }
}

void PopupSyncInfoSetter::UpdateInfo(SignMode signMode, const std::string& json) {
    // Stored before the early returns, so SetSyncType can name the remote card even when its
    // progress is missing or unreadable.
    _syncSignMode = signMode;
    if (json.empty()) {
        return;
    }
    auto remote = json::FromJson<GLDtoCDPData>(json);
    if (!remote.ok()) {
        // Outside input: the cards stay as the template made them.
        engine::Debug::LogError("PopupSyncInfoSetter->UpdateInfo: the other progress cannot be read");
        return;
    }
    if (CDPItemView* item = itemRemote.get()) {
        item->setData(remote.value());
    }
    if (CDPItemView* item = itemLocal.get()) {
        item->setData(GameGLDtoCDP::Instance()->GetCurData());
    }
    // Both setData calls must come first, as the comparison reads the records they leave in the
    // cards.
    CDPItemView* recommended = DecideHighlightItem(itemRemote.get(), itemLocal.get());
    for (CDPItemView* item : {itemRemote.get(), itemLocal.get()}) {
        if (item != nullptr) {
            item->SetHighlight(item == recommended, highlight);
        }
    }
}

CDPItemView* PopupSyncInfoSetter::DecideHighlightItem(CDPItemView* remote, CDPItemView* local) {
    const game::GameRecordData* r = remote ? remote->RecordData.get() : nullptr;
    const game::GameRecordData* l = local ? local->RecordData.get() : nullptr;
    // A missing card counts like one without a record. If neither side has one, the local pointer
    // is returned, which can itself be null.
    if (r == nullptr) {
        return local;
    }
    if (l == nullptr) {
        return remote;
    }
    // A later value counts only when the earlier ones are equal: level 12 with 30 experience loses
    // to level 12 with 80, whatever the play times.
    if (r->level != l->level) {
        return r->level > l->level ? remote : local;
    }
    if (r->xp != l->xp) {
        return r->xp > l->xp ? remote : local;
    }
    return r->timeDuration > l->timeDuration ? remote : local;
}

void PopupSyncInfoSetter::SetSyncType(PopupSyncType syncType) {
    auto* popup = gameObject()->GetComponent<SelectionPopup>();
    switch (syncType) {
    case PopupSyncType::iCloud:
        SetTitle(itemRemote.get(), "iCloud");
        if (popup != nullptr) {
            popup->m_DDNAPopupName = "iCloudSyncPopup";
        }
        break;
    case PopupSyncType::Account: {
        // The remote card is named after the mode from the extra info, the local card after the
        // mode linked last.
        SetTitle(itemRemote.get(), GamePopupUtil::GetSignModeName(_syncSignMode));
        SignMode last = SignMode::None;
        if (BaaSSaveManager* manager = BaaSSaveManager::Instance()) {
            last = manager->LastLinkedSignMode();
        }
        SetTitle(itemLocal.get(), GamePopupUtil::GetSignModeName(last));
        if (popup != nullptr) {
            popup->m_DDNAPopupName = "AccountSelectPopup";
        }
        break;
    }
    // Only the remote title changes here; the local title and the popup's analytics name stay as
    // they are.
    case PopupSyncType::Remote:
        SetTitle(itemRemote.get(), GamePopupUtil::GetSignModeName(_syncSignMode));
        break;
    }
}

} // namespace online
