/*
 * Turns popup requests into templates shown by the game's popup manager and hands the pressed
 * button's index back to the caller. A request by type gets its template name first and then goes
 * through the overload that takes a name; the sync choice, the busy indicator and the gem effect
 * end in that same overload. It reports -1 itself when nothing can be shown, so its callers only
 * stop on a null popup and must not report again. The gem effect also borrows a reward panel that
 * is built once, kept in the state of the engine world and afterwards only switched on and off.
 */
#include "online/save/GamePopupUtil.h"

#include "game/core/GameGoodsDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComUiBarBase.h"
#include "online/client/BaaSManager.h"
#include "online/save/game/IPopupExtraInfoSetter.h"
#include "online/save/game/LinkRewardContent.h"
#include "online/save/game/PopupParts.h"
#include "online/save/game/PopupSyncInfoSetter.h"
#include "online/save/game/SelectionPopup.h"
#include "online/save/module/PopupShowOptions.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/localization/GameUILocalizeView.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/MirraLoad.h"

namespace online {

namespace {

// showing is true from the moment the grant popup is up until the effect's finish step has run.
// rewardPanel stays empty until the panel is first asked for.
struct PopupUtilState {
    bool showing = false;
    engine::Ref<OneTimeRewardPanel> rewardPanel;
};

PopupUtilState& State() {
    return studio::detail::World<PopupUtilState>();
}

void LogVerbose(const std::string& message) {
    BaaSManager::Instance()->Logger().LogVerbose(message);
}

// Calling an empty std::function throws, and callers may pass none, as ShowProcessIndicator does,
// so reports in this file go through this test.
void Call(const std::function<void(int)>& endAction, int index) {
    if (endAction) {
        endAction(index);
    }
}

} // namespace

bool GamePopupUtil::IsLinkRewardGrantEffectShowing() {
    return State().showing;
}

void GamePopupUtil::set_IsLinkRewardGrantEffectShowing(bool showing) {
    State().showing = showing;
}

std::optional<std::string> GamePopupUtil::GetPopupName(PopupType popupType) {
    switch (popupType) {
    case PopupType::NoInternet: return POPUP_NAME_NO_INTERNET;
    case PopupType::LinkPrompt: return POPUP_NAME_CONNECT_PROMPT;
    case PopupType::LinkPromptWithReward: return POPUP_NAME_CONNECT_PROMPT_REWARD;
    case PopupType::LinkChange: return POPUP_NAME_CONNECT_CHANGE;
    case PopupType::UnlinkConfirm: return POPUP_NAME_SIGN_OUT_CONFIRM;
    // Both choices share one template; ShowSelectionPopup tells them apart afterwards by the
    // PopupSyncType it passes on.
    case PopupType::AccountSelect:
    case PopupType::SyncSelect: return POPUP_NAME_SYNC_SELECT;
    case PopupType::LinkReward: return POPUP_NAME_CONNECT_REWARD;
    case PopupType::LinkBack: return POPUP_NAME_CONNECT_AGAIN;
    case PopupType::LinkFail: return POPUP_NAME_CONNECT_FAILURE;
    case PopupType::LinkForbidden: return POPUP_NAME_CONNECT_FORBIDDEN;
    case PopupType::KickOut: return POPUP_NAME_KICK_OUT_WARNING;
    case PopupType::KickOutReset: return POPUP_NAME_RESET_CONFIRM;
    case PopupType::PrivacyNoConsent: return POPUP_NAME_PRIVACY_NO_CONSENT;
    case PopupType::PrivacyForgetMe: return POPUP_NAME_PRIVACY_FORGET_ME;
    case PopupType::PrivacyForgetMeWithFacebook: return POPUP_NAME_PRIVACY_FORGET_ME_WITH_FACEBOOK;
    case PopupType::PrivacyUnavailable: return POPUP_NAME_PRIVACY_UNAVAILABLE;
    }
    // Reached only by a value without a case above, for example an integer cast to the enum. The
    // empty result makes ShowSelectionPopup answer -1.
    BaaSManager::Instance()->Logger().LogError(base::Format("{0}->{1}: popup type [{2}] is NOT supported!",
                                                            "GamePopupUtil", "GetPopupName",
                                                            static_cast<int>(popupType)));
    return std::nullopt;
}

void GamePopupUtil::ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                       std::shared_ptr<IPopupExtraInfo> extraInfo, std::function<void(int)> endAction) {
    LogVerbose(base::Format("{0}->{1}: show popup: {2}", "GamePopupUtil", "ShowSelectionPopup",
                            static_cast<int>(popupType)));
    const std::optional<std::string> name = GetPopupName(popupType);
    if (!name) {
        // The caller may be waiting for an answer, so it gets one although no popup appeared.
        Call(endAction, -1);
        return;
    }
    // The sync choice leaves here because its setter also needs the sync type. showOptions is not
    // used on this path: ShowSyncSelectPopup makes its own. AccountSelect goes on as Account and
    // SyncSelect as Remote.
    if (*name == POPUP_NAME_SYNC_SELECT) {
        ShowSyncSelectPopup(popupType == PopupType::AccountSelect ? PopupSyncType::Account : PopupSyncType::Remote,
                            std::move(extraInfo), std::move(endAction));
        return;
    }
    SelectionPopup* popup = ShowSelectionPopup(*name, std::move(showOptions), std::move(endAction));
    // A null popup has already reported -1 through endAction. A template without a setter is still
    // shown, only without the extra information.
    if (popup != nullptr && extraInfo) {
        if (IPopupExtraInfoSetter* setter = IPopupExtraInfoSetter::FindOn(popup->gameObject())) {
            setter->SetExtraInfo(extraInfo);
        }
    }
}

SelectionPopup* GamePopupUtil::ShowSelectionPopup(const std::string& popupName,
                                                  std::shared_ptr<PopupShowOptions> showOptions,
                                                  std::function<void(int)> endAction) {
    // A null showOptions means the defaults; the copy spares the rest of the method further null
    // tests.
    const PopupShowOptions options = showOptions ? *showOptions : PopupShowOptions{};
    const std::string path = std::string(RES_ROOT_PATH) + "/" + popupName;
    engine::GameObject* templ = engine::Templates::Load(path);
    if (templ == nullptr) {
        BaaSManager::Instance()->Logger().LogError("GamePopupUtil->ShowSelectionPopup: no template " + path);
        Call(endAction, -1);
        return nullptr;
    }
    // Set before the manager receives the template, and written on each call, false as well as
    // true, so that the template carries this request's value.
    if (auto* base = templ->GetComponent<game::ComPopupBase>()) {
        base->forceOnTop = options.forceOnTop;
    }
    // Without a popup manager shown stays null and the request takes the same failure path as a
    // popup that did not open.
    game::ComPopupManager* manager = game::ComPopupManager::Instance();
    engine::GameObject* shown =
        manager ? manager->ShowPopupByPrefab(templ, options.hideOther ? game::PrePopHideType::HideAll
                                                                      : game::PrePopHideType::NotHide,
                                             nullptr)
                : nullptr;
    SelectionPopup* popup = shown ? shown->GetComponent<SelectionPopup>() : nullptr;
    // Two failures meet here: nothing was shown, or the shown object has no SelectionPopup. The
    // second could never report a button, so it is closed at once, before -1 goes out.
    if (popup == nullptr) {
        if (shown != nullptr) {
            if (auto* base = shown->GetComponent<game::ComPopupBase>()) {
                base->CloseWithoutAnimation();
            }
        }
        Call(endAction, -1);
        return nullptr;
    }
    popup->ApplyShowOptions(options);
    // The handler runs after this method has returned, so it holds its own copies of the name and
    // the callback. The index is passed on unchanged.
    popup->OnButtonSelected.Subscribe([popupName, endAction](int index) {
        LogVerbose(base::Format("{0}->{1}: selection index: {2} in popup: {3}", "GamePopupUtil",
                                "ShowSelectionPopup", index, popupName));
        Call(endAction, index);
    });
    return popup;
}

// Fixes the options itself: the popup shows by itself and the back button is off, so that the
// player answers with one of its buttons.
void GamePopupUtil::ShowSyncSelectPopup(PopupSyncType syncType, std::shared_ptr<IPopupExtraInfo> extraInfo,
                                        std::function<void(int)> endAction) {
    auto options = std::make_shared<PopupShowOptions>();
    options->autoShow = true;
    options->disableBackButton = true;
    SelectionPopup* popup = ShowSelectionPopup(POPUP_NAME_SYNC_SELECT, options, std::move(endAction));
    // On a null popup endAction has already had its -1. Without extra information the sync type is
    // not set either.
    if (popup == nullptr || !extraInfo) {
        return;
    }
    IPopupExtraInfoSetter* setter = IPopupExtraInfoSetter::FindOn(popup->gameObject());
    if (setter == nullptr) {
        return;
    }
    setter->SetExtraInfo(extraInfo);
    // Only PopupSyncInfoSetter knows a sync type. It receives the information first and the type
    // second; another kind of setter keeps just the information.
    if (auto* sync = dynamic_cast<PopupSyncInfoSetter*>(setter)) {
        sync->SetSyncType(syncType);
    }
}

// The comparison is exact, so "link" gives the empty text. ShowProcessIndicator still shows the
// indicator then, just without a message.
std::string GamePopupUtil::GetIndicatorMessage(const std::string& key) {
    if (key == "Link" || key == "Kick") {
        return studio::GameLocalization::Get(POPUP_TEXT_KEY_PROCESSING_MESSAGE);
    }
    return {};
}

// Passes no endAction, so a failure is seen only in the null result.
PopupProcessIndicator* GamePopupUtil::ShowProcessIndicator(const std::string& key, bool grayBg) {
    auto options = std::make_shared<PopupShowOptions>();
    options->autoShow = true;
    options->disableBackButton = true;
    SelectionPopup* popup = ShowSelectionPopup(POPUP_NAME_PROCESS_INDICATOR, options, {});
    if (popup == nullptr) {
        return nullptr;
    }
    // With grayBg the alpha is 167/255, about 0.65; without it 1/255, about 0.004.
    if (engine::Graphic* gray = popup->grayBg.get()) {
        // Nearly clear without grayBg: the background still takes the touches.
        gray->set_color(engine::Color(0.0f, 0.0f, 0.0f, (grayBg ? 167.0f : 1.0f) / 255.0f));
    }
    auto* indicator = popup->gameObject()->GetComponentInChildren<PopupProcessIndicator>(true);
    if (indicator == nullptr) {
        return nullptr;
    }
    indicator->Show(GetIndicatorMessage(key));
    return indicator;
}

// Null is accepted, so the result of ShowProcessIndicator can be handed back without a test, even
// when nothing was shown.
void GamePopupUtil::HideProcessIndicator(PopupProcessIndicator* indicator) {
    if (indicator != nullptr) {
        indicator->Hide();
    }
}

// Builds the panel on the first call and reuses it later. The template is looked up with Has
// before it is instantiated, and a failure leaves the state empty, so the next call tries again.
OneTimeRewardPanel* GamePopupUtil::ShowOneTimeRewardPanel() {
    PopupUtilState& state = State();
    if (!state.rewardPanel) {
        const std::string path = std::string(RES_ROOT_PATH) + "/" + ONE_TIME_REWARD_PANEL_NAME;
        engine::GameObject* go = engine::Templates::Has(path) ? studio::MirraLoad::Instantiate(path, nullptr,
                                                                     studio::MirraLoad::TransStayOption::Non)
                                                              : nullptr;
        auto* panel = go ? go->GetComponent<OneTimeRewardPanel>() : nullptr;
        if (panel == nullptr) {
            return nullptr;
        }
        // The panel is kept for later calls, so it must survive a scene change.
        engine::Object::DontDestroyOnLoad(go);
        state.rewardPanel = engine::Ref<OneTimeRewardPanel>(panel);
    }
    OneTimeRewardPanel* panel = state.rewardPanel.get();
    // Needed on reuse, because HideOneTimeRewardPanel only deactivates the object.
    panel->gameObject()->SetActive(true);
    return panel;
}

void GamePopupUtil::HideOneTimeRewardPanel() {
    if (OneTimeRewardPanel* panel = State().rewardPanel.get()) {
        panel->gameObject()->SetActive(false);
    }
}

// Runs in stages: the panel and its gem bar come to the top, the grant popup opens over them, and
// closing the popup starts the gem flight, whose end runs finish. A step that is not possible is
// left out, and the effect then ends sooner.
void GamePopupUtil::ShowGrantLinkRewardEffectPopup(std::shared_ptr<ILinkRewardContent> rewardContent,
                                                   std::function<void()> endAction) {
    // Stays 0 when the content is null or of another class, since the cast then gives null; the
    // close handler starts no flight in that case.
    int gems = 0;
    if (auto* content = dynamic_cast<LinkRewardContent*>(rewardContent.get())) {
        gems = content->gems;
    }
    OneTimeRewardPanel* panel = ShowOneTimeRewardPanel();
    engine::Ref<game::ComUiBarBase> bar(panel ? panel->DiamondControl() : nullptr);
    if (game::ComUiBarBase* b = bar.get()) {
        // The bar and the fly effect's shared settings get the same limit, and the bar gets it
        // before it is raised.
        b->maxLayer = 90;
        game::ComFlyEffectTool::settings().maxLayer = 90;
        b->ShowUiAtTopLayer();
    }
    // The index is dropped: a pressed button and the -1 of a failed show both lead to endAction.
    SelectionPopup* popup = ShowSelectionPopup(POPUP_NAME_CONNECT_REWARD_GRANT, nullptr, [endAction](int) {
        if (endAction) {
            endAction();
        }
    });
    // endAction has already run by now, through the -1 report, so it is not called again here.
    if (popup == nullptr) {
        // Nothing to fly: the effect ends at once.
        HideOneTimeRewardPanel();
        return;
    }
    // Set only once the popup exists; the failure path above never runs finish, which is what
    // clears the flag.
    set_IsLinkRewardGrantEffectShowing(true);
    if (IPopupExtraInfoSetter* setter = IPopupExtraInfoSetter::FindOn(popup->gameObject())) {
        setter->SetExtraInfo(std::make_shared<PopupExtraInfo>(rewardContent));
    }
    engine::Ref<OneTimeRewardPanel> panelRef(panel);
    // Used by both endings, at once or after the flight. It holds the bar by Ref and tests it
    // again, because the flight ends long after this method has returned.
    auto finish = [bar] {
        if (game::ComUiBarBase* b = bar.get()) {
            b->maxLayer = game::ComUiBarBase::oldMaxLayer;
            b->HideUiAtLowLayer(game::ComUiBarBase::kDefaultLayer);
        }
        HideOneTimeRewardPanel();
        // This is the bar registered for gems, looked up separately from the panel's own bar. It
        // rereads its value once the gems have landed.
        if (game::ComUiBarBase* main = game::ComUiBarBase::BarOfFlyType(game::GameGoodsDefine::GOODS_GEM)) {
            main->RefreshValue();
        }
        set_IsLinkRewardGrantEffectShowing(false);
    };
    popup->onWillClose.Subscribe([gems, panelRef, bar, finish](game::ComPopupBase* closing) {
        // The gems start at the panel, or at the closing popup if there is no panel. The position
        // is read now, while the popup is still there.
        engine::Vector3 from = panelRef ? panelRef->transform()->position() : closing->transform()->position();
        // With 20 gems and a bar the flight starts and finish waits for its end; with 0 gems or no
        // bar nothing would call finish later, so it runs here.
        if (!bar || gems <= 0) {
            finish();
            return;
        }
        game::ComFlyEffectTool::AddEffect("Gem", from, gems, 0.0f, false, false, bar.get(), finish);
    });
}

void GamePopupUtil::UpdateLocalizedText(engine::Text* text, std::function<void(engine::Text*)> updateAction) {
    if (!updateAction) {
        return;
    }
    if (text == nullptr) {
        // The action still runs for a missing text, so it must accept null.
        updateAction(nullptr);
        return;
    }
    // A localised text is written again when the language changes, which would wipe out a value
    // filled in once. The action is therefore handed to the view instead of being called here.
    if (auto* localize = text->gameObject()->GetComponent<studio::GameUILocalizeView>()) {
        // The callback can outlive the text, so it holds a Ref and does nothing when the text is
        // gone.
        engine::Ref<engine::Text> ref(text);
        localize->AddOnLocalized([ref, updateAction] {
            if (engine::Text* t = ref.get()) {
                updateAction(t);
            }
        });
        return;
    }
    updateAction(text);
}

void GamePopupUtil::UpdateTextContent(engine::Text* contentText, const std::string& pattern, const std::string& value) {
    if (contentText == nullptr) {
        return;
    }
    std::string text = contentText->text();
    if (text.empty()) {
        contentText->set_text(value);
        return;
    }
    // An empty pattern would be found at the same position again and again, and the loop below
    // would never end. Without a match the text is left untouched.
    if (pattern.empty() || text.find(pattern) == std::string::npos) {
        return;
    }
    // Example: "Get ##REWARD_GEM## gems" with the value "20". The pattern is found at 4 and is 14
    // long, so "Get " and "20" are copied, from becomes 18 and the rest " gems" follows: "Get 20
    // gems". The inserted value is not searched, so a value that contains the pattern cannot cause
    // a loop.
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        out.append(text, from, at - from);
        out += value;
        from = at + pattern.size();
    }
    out.append(text, from, std::string::npos);
    contentText->set_text(out);
}

std::string GamePopupUtil::GetSignModeName(SignMode signMode) {
    switch (signMode) {
    case SignMode::Facebook: return "Facebook";
    case SignMode::Apple: return "Apple";
    case SignMode::Google: return "Google";
    default: return {};
    }
}

} // namespace online
