/*
 * Shows popups from named templates and turns whatever ends them into a single call of the end
 * action. The three-argument ShowSelectionPopup does the work: it loads the template, has the
 * popup manager show it, then listens for a button and for the close. The four-argument form adds
 * extra info to the shown popup, and ShowMessagePopup builds on that with a PopupMessageInfo,
 * which PopupMessageSetter unpacks to fill the texts. The templates registered at the end build
 * message popups with that setter already wired to their labels.
 */
#include "online/contest/game/GameMPPopupUtil.h"

#include "game/ui/ComPopupBase.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "online/client/BaaSManager.h"
#include "online/contest/game/PopupMessageSetter.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/game/SelectionPopup.h"
#include "online/save/module/PopupShowOptions.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"

#include <any>

HF_REGISTER_COMPONENT(online::PopupMessageSetter)

namespace online {

namespace {

Logger& GameMPPopupUtilLog() { return BaaSManager::Instance()->Logger(); }

void GameMPPopupUtilCall(const std::function<void(int)>& action, int index) {
    if (action) {
        action(index);
    }
}

engine::Text* GameMPPopupUtilText(engine::Transform* root, const char* path) {
    engine::Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// A message popup: a title, a message and one button ("Button0") that closes it.
engine::GameObject* GameMPPopupUtilBuildMessagePopup(const char* name) {
    auto* root = engine::GameObject::Create(name);
    auto* popup = root->AddComponent<SelectionPopup>();
    popup->m_DDNAPopupName = name;
    game::PopupTemplates::AddFrame(*popup, "", "txt_empty");
    // The name has to come out as Button0, since the label is looked up below as Button0/Label.
    game::PopupTemplates::AddButton(*popup, std::string(SelectionPopup::BUTTON_PREFIX) + "0", "");
    popup->buttonResults.push_back(analytics::DDNAPopupResult::OK);
    engine::Transform* body = popup->scaleCanvas->transform();
    auto* setter = root->AddComponent<PopupMessageSetter>();
    setter->titleText = engine::Ref<engine::Text>(GameMPPopupUtilText(body, "Title"));
    setter->messageText = engine::Ref<engine::Text>(GameMPPopupUtilText(body, "Content"));
    setter->buttonText = engine::Ref<engine::Text>(GameMPPopupUtilText(body, "Button0/Label"));
    return root;
}

} // namespace

SelectionPopup* GameMPPopupUtil::ShowSelectionPopup(const std::string& popupName,
                                                    std::shared_ptr<PopupShowOptions> showOptions,
                                                    std::function<void(int)> endAction) {
    const PopupShowOptions options = showOptions ? *showOptions : PopupShowOptions{};
    engine::GameObject* templ = engine::Templates::Load(popupName);
    if (templ == nullptr) {
        // Reported as a popup that cannot be shown, so an awaiting caller ends.
        GameMPPopupUtilLog().LogError("GameMPPopupUtil->ShowSelectionPopup: no popup template " + popupName);
        GameMPPopupUtilCall(endAction, -1);
        return nullptr;
    }
    // Written on the template before the manager shows it, and also when the option is false, so a
    // value left by an earlier show of the same template does not carry over.
    if (auto* base = templ->GetComponent<game::ComPopupBase>()) {
        base->forceOnTop = options.forceOnTop;
    }
    game::ComPopupManager* manager = game::ComPopupManager::Instance();
    game::ComPopupBase* shown =
        manager ? manager->ShowPopupWithBase(popupName, options.hideOther ? game::PrePopHideType::HideAll
                                                                          : game::PrePopHideType::NotHide)
                : nullptr;
    SelectionPopup* popup = shown ? shown->gameObject()->GetComponent<SelectionPopup>() : nullptr;
    if (popup == nullptr) {
        if (shown != nullptr) {
            // A popup without a SelectionPopup has nothing to report a choice through, so it is
            // taken down before the caller hears -1.
            shown->CloseWithoutAnimation();
        }
        GameMPPopupUtilCall(endAction, -1);
        return nullptr;
    }
    popup->ApplyShowOptions(options);
    // One report per show: the chosen index, or -1 when the popup closes without one.
    auto reported = std::make_shared<bool>(false);
    // Both handlers hold the same flag through the shared pointer, and it is set before the end
    // action runs. With button 0 pressed, endAction(0) runs; a close that follows, even from
    // inside the end action, finds the flag set and adds no -1. A second press is dropped the same
    // way.
    popup->OnButtonSelected.Subscribe([popupName, endAction, reported](int index) {
        if (*reported) {
            return;
        }
        *reported = true;
        BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: selection index: {2} in popup: {3}",
                                                                  "GameMPPopupUtil", "ShowSelectionPopup", index,
                                                                  popupName));
        GameMPPopupUtilCall(endAction, index);
    });
    popup->onClose.Subscribe([endAction, reported](game::ComPopupBase*) {
        if (!*reported) {
            *reported = true;
            GameMPPopupUtilCall(endAction, -1);
        }
    });
    return popup;
}

game::ComPopupBase* GameMPPopupUtil::ShowSelectionPopup(const std::string& popupName,
                                                        std::shared_ptr<PopupShowOptions> showOptions,
                                                        std::shared_ptr<IPopupExtraInfo> extraInfo,
                                                        std::function<void(int)> endAction) {
    GameMPPopupUtilLog().LogVerbose("GameMPPopupUtil->ShowSelectionPopup: show popup: " + popupName);
    // endAction is moved on to the other overload, which already calls it with -1 when nothing
    // could be shown, so it must not be called again here.
    SelectionPopup* popup = ShowSelectionPopup(popupName, std::move(showOptions), std::move(endAction));
    if (popup == nullptr || !extraInfo) {
        return nullptr;
    }
    if (IPopupExtraInfoSetter* setter = IPopupExtraInfoSetter::FindOn(popup->gameObject())) {
        setter->SetExtraInfo(extraInfo);
    }
    return popup;
}

game::ComPopupBase* GameMPPopupUtil::ShowMessagePopup(const PopupMessageInfo& info, std::function<void()> endAction,
                                                      const std::string& popupName) {
    auto options = std::make_shared<PopupShowOptions>();
    options->autoShow = true;
    // The any holds a copy of info under exactly this type, which the setter's any_cast asks for;
    // the caller's struct may go once this returns.
    auto extra = std::make_shared<PopupExtraInfo>(std::any(info));
    // The index is dropped: the button (0) and a close without a choice (-1) both just run
    // endAction.
    std::function<void(int)> onEnd = [endAction](int) {
        if (endAction) {
            endAction();
        }
    };
    return ShowSelectionPopup(popupName, options, extra, onEnd);
}

SelectionPopup* GameMPPopupUtil::ShowVotePanel() {
    auto options = std::make_shared<PopupShowOptions>();
    options->autoShow = true;
    options->hideOther = true;
    options->dontDestroy = true;
    return ShowSelectionPopup(POPUP_NAME_VOTE_PANEL, options, {});
}

void GameMPPopupUtil::UpdateLocalizedText(engine::Text* text, std::function<void(engine::Text*)> updateAction) {
    GamePopupUtil::UpdateLocalizedText(text, std::move(updateAction));
}

void GameMPPopupUtil::UpdateTextContent(engine::Text* text, const std::string& pattern, const std::string& value) {
    GamePopupUtil::UpdateTextContent(text, pattern, value);
}

void PopupMessageSetter::SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) {
    auto* extra = dynamic_cast<PopupExtraInfo*>(extraInfo.get());
    if (extra == nullptr) {
        return;
    }
    // The pointer form of any_cast gives null for another content type instead of throwing, so
    // such info leaves the texts untouched.
    if (const auto* info = std::any_cast<PopupMessageInfo>(&extra->content)) {
        UpdateInfo(*info);
    }
}

void PopupMessageSetter::UpdateInfo(const PopupMessageInfo& info) {
    UpdateText(titleText.get(), info.title);
    UpdateText(messageText.get(), info.message);
    UpdateText(buttonText.get(), info.button);
}

// Empty content means keep the text that is there: an info with only message set changes Content
// and leaves the title and the button label alone.
void PopupMessageSetter::UpdateText(engine::Text* text, const std::string& content) {
    if (content.empty() || text == nullptr) {
        return;
    }
    // content is captured by value because the update may run after this call has returned, once
    // the widget's localisation is done.
    GameMPPopupUtil::UpdateLocalizedText(text, [content](engine::Text* t) {
        if (t != nullptr) {
            t->set_text(content);
        }
    });
}

} // namespace online

// The key is the full path that ShowSelectionPopup loads by, while the builder's name goes to the
// object and m_DDNAPopupName. Here that name leaves out the folder; in the three below the two are
// equal.
HF_TEMPLATE("baas_bridge/MPMessagePopup", [] { return online::GameMPPopupUtilBuildMessagePopup("MPMessagePopup"); })
HF_TEMPLATE("MPMessagePopup_FashionContestEnergy",
            [] { return online::GameMPPopupUtilBuildMessagePopup("MPMessagePopup_FashionContestEnergy"); })
HF_TEMPLATE("MPMessagePopup_FashionContestDiamond",
            [] { return online::GameMPPopupUtilBuildMessagePopup("MPMessagePopup_FashionContestDiamond"); })
HF_TEMPLATE("Popup_InternetFailed_Message",
            [] { return online::GameMPPopupUtilBuildMessagePopup("Popup_InternetFailed_Message"); })
