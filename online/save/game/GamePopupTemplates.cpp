// The cloud-save popup templates under "baas_bridge/": every one a SelectionPopup whose buttons
// "Button<i>" report i, with the content setter that reads its popup type's extra information and
// every child that setter fills. Texts are localisation keys of the game's table.

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/ui/ComUiBarBase.h"
#include "game/ui/PopupTemplates.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/game/PopupInfoSetters.h"
#include "online/save/game/PopupParts.h"
#include "online/save/game/PopupSyncInfoSetter.h"
#include "online/save/game/SelectionPopup.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <string>
#include <vector>

namespace online {

namespace {

using analytics::DDNAPopupResult;

// One button of a template: the localisation key of its label and the popup result stored for it.
// The button's index is not kept here; it comes from the position in the vector handed to
// BuildPopup.
struct ButtonSpec {
    const char* labelKey;
    DDNAPopupResult result;
};

// The parent for everything this file looks up or adds by name: the scale canvas when the popup
// has one, else the popup itself. Lookups and additions both go through here, so a child added to
// the popup's own transform while a scale canvas exists would not be found by a path such as
// "Content".
engine::Transform* Body(SelectionPopup& popup) {
    return popup.scaleCanvas ? popup.scaleCanvas->transform() : popup.transform();
}

// The path is relative to Body. The result is null both when there is no such child and when the
// child carries no Text. The callers wrap it in a Ref without a check, so renaming a frame child
// raises no error here but leaves the setter without its text.
engine::Text* FindText(SelectionPopup& popup, const char* path) {
    engine::Transform* found = Body(popup)->Find(path);
    return found ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// An empty key skips the localisation lookup and leaves the text unset, which is how the value
// labels of the cards and the indicator's message are made: their content is only known at run
// time.
engine::Text* AddText(engine::Transform* parent, const char* name, const std::string& key) {
    auto* text = engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
    if (!key.empty()) {
        text->set_text(studio::GameLocalization::Get(key));
    }
    return text;
}

// A popup with a title, a content text, the buttons in order and, unless left out, a close button.
SelectionPopup* BuildPopup(engine::GameObject* root, const std::string& titleKey, const std::string& contentKey,
                           const std::vector<ButtonSpec>& buttons, bool closeButton = true) {
    auto* popup = root->AddComponent<SelectionPopup>();
    // The root object's name doubles as the popup's name in analytics, so renaming the object in a
    // template also changes what is reported.
    popup->m_DDNAPopupName = root->name();
    // Nothing else in this file creates the "Title" and "Content" children that FindText looks up
    // later, so they have to come from this call, and setters can be wired only after BuildPopup
    // has returned.
    game::PopupTemplates::AddFrame(*popup, titleKey, contentKey);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The name and the result are added in the same pass, so entry i of buttonResults belongs
        // to "Button<i>". For the sign-out popup, "Button0" pairs with OK and "Button1" with
        // Close; pushing a result without its button would shift every later pair.
        game::PopupTemplates::AddButton(*popup, SelectionPopup::BUTTON_PREFIX + std::to_string(i), buttons[i].labelKey);
        popup->buttonResults.push_back(buttons[i].result);
    }
    if (closeButton) {
        // No entry is pushed to buttonResults for the close button, so having it or not leaves the
        // indices of the numbered buttons unchanged.
        game::PopupTemplates::AddCloseButton(*popup);
    }
    return popup;
}

// For popups whose texts are fixed by their keys: no content setter is added, so the request's
// extra information has nothing here to fill.
engine::GameObject* Simple(const char* name, const char* titleKey, const char* contentKey,
                           std::vector<ButtonSpec> buttons, bool closeButton = true) {
    auto* root = engine::GameObject::Create(name);
    BuildPopup(root, titleKey, contentKey, buttons, closeButton);
    return root;
}

// The templates read these shared lists when their lambdas run. Helpers that take the buttons by
// value work on a copy, so a template cannot alter the list for the others.
const std::vector<ButtonSpec> kOk = {{"txt_baas_ok", DDNAPopupResult::OK}};
// All three carry the result OK, so only the index tells which sign-in was chosen: 0 is Facebook,
// 1 Apple, 2 Google. AddSignButtons relies on the same order.
const std::vector<ButtonSpec> kSignModes = {{"txt_baas_sign_facebook", DDNAPopupResult::OK},
                                            {"txt_baas_sign_apple", DDNAPopupResult::OK},
                                            {"txt_baas_sign_google", DDNAPopupResult::OK}};

// The three sign buttons of the prompts show only for a linkable mode.
void AddSignButtons(SelectionPopup& popup) {
    // Must stay in the order of kSignModes. Swapping two entries in only one of the lists would,
    // for example, put the Apple label on the button that carries the Google mode.
    const SignMode modes[] = {SignMode::Facebook, SignMode::Apple, SignMode::Google};
    for (int i = 0; i < 3; ++i) {
        // Finds the buttons by the names BuildPopup gave them, so this has to run after it. An
        // index without a button is skipped, which lets a popup with fewer than three buttons pass
        // through unharmed.
        engine::Transform* button = Body(popup)->Find(SelectionPopup::BUTTON_PREFIX + std::to_string(i));
        if (button != nullptr) {
            button->gameObject()->AddComponent<PopupSignButton>()->signMode = modes[i];
        }
    }
}

// For popups that name the sign-in service: the setter receives both the content and the title, so
// the mode can be filled into either. The close button is always built, as there is no parameter
// to leave it out.
engine::GameObject* SignModePopup(const char* name, const char* titleKey, const char* contentKey,
                                  std::vector<ButtonSpec> buttons) {
    auto* root = engine::GameObject::Create(name);
    SelectionPopup* popup = BuildPopup(root, titleKey, contentKey, buttons);
    auto* setter = root->AddComponent<PopupSignModeSetter>();
    // Both entries are pushed whether or not FindText found something, so the list always has two
    // elements, content first, and either may be an empty reference.
    setter->contentTexts.push_back(engine::Ref<engine::Text>(FindText(*popup, "Content")));
    setter->contentTexts.push_back(engine::Ref<engine::Text>(FindText(*popup, "Title")));
    return root;
}

// For popups that show the signed-in user: one OK button, the texts for the setter to fill and a
// place for the user's picture.
engine::GameObject* SignUserPopup(const char* name, const char* titleKey, const char* contentKey) {
    auto* root = engine::GameObject::Create(name);
    SelectionPopup* popup = BuildPopup(root, titleKey, contentKey, kOk);
    auto* setter = root->AddComponent<PopupSignUserInfoSetter>();
    setter->contentTexts.push_back(engine::Ref<engine::Text>(FindText(*popup, "Content")));
    setter->contentTexts.push_back(engine::Ref<engine::Text>(FindText(*popup, "Title")));
    auto* avatar = engine::GameObject::Create("Avatar", Body(*popup));
    // The setter gets the avatar object as well as the image inside it, because the object is what
    // has to be activated before the picture can be seen.
    setter->avatarGo = engine::Ref<engine::GameObject>(avatar);
    setter->avatarImage = engine::Ref<engine::RawImage>(
        engine::GameObject::Create("Image", avatar->transform())->AddComponent<engine::RawImage>());
    // Hidden from the start, so a user without a picture, or one whose picture has not arrived
    // yet, gets no empty frame.
    avatar->SetActive(false);
    return root;
}

// Works for any component with a contentText reference to a Text; a setter without that member
// fails to compile. Only the content is handed over, so the title keeps the text of its key.
template <class Setter> engine::GameObject* ContentSetterPopup(const char* name, const char* titleKey,
                                                              const char* contentKey, std::vector<ButtonSpec> buttons,
                                                              bool closeButton = true) {
    auto* root = engine::GameObject::Create(name);
    SelectionPopup* popup = BuildPopup(root, titleKey, contentKey, buttons, closeButton);
    root->AddComponent<Setter>()->contentText = engine::Ref<engine::Text>(FindText(*popup, "Content"));
    return root;
}

// Builds one side of the progress comparison and hands each part to the card's view. The title is
// the only value text set here; level, energy, coins, gems and times stay blank until the view is
// filled.
CDPItemView* AddCard(engine::Transform* parent, const char* name, const char* titleKey, float x) {
    auto* go = engine::GameObject::Create(name, parent);
    // The offset is local to the parent: the sync popup passes 200 and -200, which puts its two
    // cards 400 units apart, evenly about the centre.
    go->transform()->set_localPosition(engine::Vector3(x, 0.0f, 0.0f));
    auto* card = go->AddComponent<CDPItemView>();
    engine::Transform* t = go->transform();
    card->titleText = engine::Ref<engine::Text>(AddText(t, "Title", titleKey));
    card->levelText = engine::Ref<engine::Text>(AddText(t, "Level", ""));
    card->levelProgressText = engine::Ref<engine::Text>(AddText(t, "LevelProgress", ""));
    card->levelSlider = engine::Ref<engine::Slider>(engine::GameObject::Create("LevelSlider", t)->AddComponent<engine::Slider>());
    card->energyText = engine::Ref<engine::Text>(AddText(t, "Energy", ""));
    card->energySlider = engine::Ref<engine::Slider>(engine::GameObject::Create("EnergySlider", t)->AddComponent<engine::Slider>());
    card->coinText = engine::Ref<engine::Text>(AddText(t, "Coins", ""));
    card->diamondText = engine::Ref<engine::Text>(AddText(t, "Gems", ""));
    card->durationText = engine::Ref<engine::Text>(AddText(t, "Duration", ""));
    card->timeText = engine::Ref<engine::Text>(AddText(t, "Time", ""));
    auto* glow = engine::GameObject::Create("Glow", t);
    glow->AddComponent<engine::Image>();
    // The glow and the recommended mark both start inactive on either card, since the template
    // cannot know which side they will belong to.
    glow->SetActive(false);
    card->glowGo = engine::Ref<engine::GameObject>(glow);
    auto* recommended = engine::GameObject::Create("Recommended", t);
    AddText(recommended->transform(), "Label", "txt_baas_sync_recommended");
    recommended->SetActive(false);
    card->recommendedGo = engine::Ref<engine::GameObject>(recommended);
    return card;
}

} // namespace

} // namespace online

using online::ButtonSpec;
using analytics::DDNAPopupResult;

HF_TEMPLATE("baas_bridge/NoInternetPopup",
            [] { return online::Simple("NoInternetPopup", "txt_no_internet_title", "txt_no_internet_content", online::kOk); })

HF_TEMPLATE("baas_bridge/ConnectPromptPopup", [] {
    auto* root = engine::GameObject::Create("ConnectPromptPopup");
    online::SelectionPopup* popup =
        online::BuildPopup(root, "txt_baas_connect_prompt_title", "txt_baas_connect_prompt_text", online::kSignModes);
    // Runs after BuildPopup, which creates the buttons it attaches the sign modes to.
    online::AddSignButtons(*popup);
    return root;
})

HF_TEMPLATE("baas_bridge/ConnectPromptRewardPopup", [] {
    auto* root = engine::GameObject::Create("ConnectPromptRewardPopup");
    online::SelectionPopup* popup = online::BuildPopup(root, "txt_baas_connect_prompt_title",
                                                       "txt_baas_connect_prompt_reward_text", online::kSignModes);
    online::AddSignButtons(*popup);
    // The reward setter is the only difference in structure from ConnectPromptPopup: the content
    // text mentions the reward, whose amount comes with the request.
    root->AddComponent<online::PopupRewardInfoSetter>()->contentText =
        engine::Ref<engine::Text>(online::FindText(*popup, "Content"));
    return root;
})

HF_TEMPLATE("baas_bridge/ConnectChangePopup", [] {
    return online::ContentSetterPopup<online::PopupLinkChangeInfoSetter>(
        "ConnectChangePopup", "txt_baas_link_change_title", "txt_baas_link_change_text", online::kOk);
})

HF_TEMPLATE("baas_bridge/SignOutConfirmPopup", [] {
    // Index 0 confirms and index 1 cancels. Cancel stores the same result, Close, that stands for
    // leaving the popup without a choice.
    return online::SignModePopup("SignOutConfirmPopup", "txt_baas_sign_out_title", "txt_baas_sign_out_text",
                                 {{"txt_baas_sign_out_confirm", DDNAPopupResult::OK},
                                  {"txt_baas_cancel", DDNAPopupResult::Close}});
})

HF_TEMPLATE("baas_bridge/ConnectRewardPopup",
            [] { return online::SignUserPopup("ConnectRewardPopup", "txt_baas_connect_reward_title", "txt_baas_connect_reward_text"); })

HF_TEMPLATE("baas_bridge/ConnectAgainPopup",
            [] { return online::SignUserPopup("ConnectAgainPopup", "txt_baas_connect_again_title", "txt_baas_connect_again_text"); })

HF_TEMPLATE("baas_bridge/ConnectFailurePopup", [] {
    return online::Simple("ConnectFailurePopup", "txt_baas_connect_failure_title", "txt_baas_connect_failure_text",
                          online::kOk);
})

HF_TEMPLATE("baas_bridge/ConnectForbiddenPopup", [] {
    return online::SignModePopup("ConnectForbiddenPopup", "txt_baas_connect_forbidden_title",
                                 "txt_baas_connect_forbidden_text", online::kOk);
})

// Shown with the back key and the close button off: only its two buttons leave it.
HF_TEMPLATE("baas_bridge/KickOutWarningPopup", [] {
    // The result of the reset button is None, so the index is what tells it from exit: 0 exits, 1
    // resets. The last argument leaves the close button out.
    return online::ContentSetterPopup<online::PopupKickInfoSetter>(
        "KickOutWarningPopup", "txt_baas_kick_out_title", "txt_baas_kick_out_text",
        {{"txt_baas_kick_out_exit", DDNAPopupResult::OK}, {"txt_baas_kick_out_reset", DDNAPopupResult::None}}, false);
})

HF_TEMPLATE("baas_bridge/ResetConfirmPopup", [] {
    return online::Simple("ResetConfirmPopup", "txt_baas_reset_title", "txt_baas_reset_text",
                          {{"txt_baas_reset_confirm", DDNAPopupResult::OK}, {"txt_baas_cancel", DDNAPopupResult::Close}});
})

HF_TEMPLATE("baas_bridge/PrivacyNoConsentPopup", [] {
    // The second button stores None rather than OK, which keeps opening the settings apart from
    // plain agreement in the results.
    return online::ContentSetterPopup<online::PopupPrivacyNoConsentInfoSetter>(
        "PrivacyNoConsentPopup", "txt_privacy_no_consent_title", "txt_privacy_no_consent_text",
        {{"txt_baas_ok", DDNAPopupResult::OK}, {"txt_privacy_open_settings", DDNAPopupResult::None}});
})

// The deletion is only requested here: the server carries it out later.
HF_TEMPLATE("baas_bridge/PrivacyForgetMePopup", [] {
    return online::Simple("PrivacyForgetMePopup", "txt_privacy_forget_me_title", "txt_privacy_forget_me_requested_text",
                          online::kOk);
})

HF_TEMPLATE("baas_bridge/PrivacyForgetMeWithFacebookPopup", [] {
    return online::Simple("PrivacyForgetMeWithFacebookPopup", "txt_privacy_forget_me_title",
                          "txt_privacy_forget_me_requested_facebook_text", online::kOk);
})

HF_TEMPLATE("baas_bridge/PrivacyUnavailablePopup", [] {
    // Offers the same two buttons as PrivacyNoConsentPopup, but its text is fixed, so no setter is
    // attached.
    return online::Simple("PrivacyUnavailablePopup", "txt_privacy_unavailable_title", "txt_privacy_unavailable_text",
                          {{"txt_baas_ok", DDNAPopupResult::OK}, {"txt_privacy_open_settings", DDNAPopupResult::None}});
})

HF_TEMPLATE("baas_bridge/ConnectRewardGrantPopup", [] {
    auto* root = engine::GameObject::Create("ConnectRewardGrantPopup");
    online::SelectionPopup* popup =
        online::BuildPopup(root, "txt_baas_reward_grant_title", "txt_baas_reward_grant_text", online::kOk);
    // Uses the same setter as ConnectPromptRewardPopup, so a change to how the reward text is
    // filled shows in both popups.
    root->AddComponent<online::PopupRewardInfoSetter>()->contentText =
        engine::Ref<engine::Text>(online::FindText(*popup, "Content"));
    return root;
})

// Button 0 takes the cloud progress (the remote card), button 1 keeps this device's.
HF_TEMPLATE("baas_bridge/SyncSelectPopup", [] {
    auto* root = engine::GameObject::Create("SyncSelectPopup");
    // Both choices store None, so the index alone carries the decision; swapping the two entries
    // would make a player who picks the cloud keep the local progress. The close button is left
    // out because closing would answer neither.
    online::SelectionPopup* popup = online::BuildPopup(root, "txt_baas_sync_title", "txt_baas_sync_text",
                                                       {{"txt_baas_sync_use_cloud", DDNAPopupResult::None},
                                                        {"txt_baas_sync_use_local", DDNAPopupResult::None}},
                                                       false);
    auto* setter = root->AddComponent<online::PopupSyncInfoSetter>();
    engine::Transform* body = online::Body(*popup);
    // The remote card sits at x 200 and the local one at -200. Each must go to its own field,
    // because the setter tells the two sides apart by field and not by position.
    setter->itemRemote = engine::Ref<online::CDPItemView>(online::AddCard(body, "RemoteCard", "txt_baas_sync_cloud", 200.0f));
    setter->itemLocal = engine::Ref<online::CDPItemView>(online::AddCard(body, "LocalCard", "txt_baas_sync_local", -200.0f));
    return root;
})

HF_TEMPLATE("baas_bridge/ProcessIndicatorPopup", [] {
    auto* root = engine::GameObject::Create("ProcessIndicatorPopup");
    // With no texts, no buttons and no close button, buttonResults stays empty and the popup
    // offers nothing to press: the code that opened it has to close it.
    online::SelectionPopup* popup = online::BuildPopup(root, "", "", {}, false);
    popup->needAudio = false;
    auto* go = engine::GameObject::Create("Indicator", online::Body(*popup));
    auto* indicator = go->AddComponent<online::PopupProcessIndicator>();
    indicator->indicatorImage =
        engine::Ref<engine::Image>(engine::GameObject::Create("Fill", go->transform())->AddComponent<engine::Image>());
    // Created blank; the message is supplied while the indicator is in use.
    indicator->messageText = engine::Ref<engine::Text>(online::AddText(go->transform(), "Message", ""));
    return root;
})

HF_TEMPLATE("baas_bridge/OneTimeRewardPanel", [] {
    auto* root = engine::GameObject::Create("OneTimeRewardPanel");
    // This root carries a panel component and not a SelectionPopup, so it has no frame, no
    // numbered buttons and no stored results, and helpers such as Body and FindText cannot be used
    // on it.
    auto* panel = root->AddComponent<online::OneTimeRewardPanel>();
    // The gem bar by its registered name: the heads-up bars stand above the server layer.
    auto* bar = dynamic_cast<game::ComUiBarBase*>(
        engine::GameObject::Create("GemsBar", root->transform())->AddComponent("game::UiDiamondControl"));
    // The component is made by name, so its type is checked at run time. If it is not a
    // ComUiBarBase, the panel is still returned, with diamondControl left empty.
    if (bar != nullptr) {
        bar->updateInstance = false;
        panel->diamondControl = engine::Ref<game::ComUiBarBase>(bar);
    }
    return root;
})
