#pragma once
// The content setters of the cloud-save popup templates, one component on a template each: the
// other device's name on the kick-out warning, the privacy text, the reward's gems, the sign
// mode's name, the social user's name and avatar, the link-change text. The sync popup's setter
// lives in PopupSyncInfoSetter.h. Texts are filled through GamePopupUtil's text steps, so a
// localised text is filled again after each re-localisation. Owned by the engine with the popup.

#include "online/client/SignMode.h"
#include "online/save/game/IPopupExtraInfoSetter.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class RawImage;
class Text;
} // namespace engine

namespace online {

class PopupKickInfoSetter : public engine::MonoBehaviour, public IPopupExtraInfoSetter {
    HF_COMPONENT(PopupKickInfoSetter, "online::PopupKickInfoSetter")
public:
    PopupKickInfoSetter() = default;
    PopupKickInfoSetter(const PopupKickInfoSetter&) = default;
    engine::Ref<engine::Text> contentText;
    // A KickInfo: "##KICK_INFO##" becomes its device name.
    void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) override;
};

class PopupPrivacyNoConsentInfoSetter : public engine::MonoBehaviour, public IPopupExtraInfoSetter {
    HF_COMPONENT(PopupPrivacyNoConsentInfoSetter, "online::PopupPrivacyNoConsentInfoSetter")
public:
    static constexpr const char* TEXT_KEY_WITH_DATA_SYNC = "txt_privacy_no_consent_text_with_data_sync";
    PopupPrivacyNoConsentInfoSetter() = default;
    PopupPrivacyNoConsentInfoSetter(const PopupPrivacyNoConsentInfoSetter& other)
        : engine::MonoBehaviour(other), contentText(other.contentText) {}
    engine::Ref<engine::Text> contentText;
    // A PopupExtraInfo whose content is a set of BaaSSaveFeature: with DataSync the data-sync text.
    void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) override;
};

class PopupRewardInfoSetter : public engine::MonoBehaviour, public IPopupExtraInfoSetter {
    HF_COMPONENT(PopupRewardInfoSetter, "online::PopupRewardInfoSetter")
public:
    PopupRewardInfoSetter() = default;
    PopupRewardInfoSetter(const PopupRewardInfoSetter&) = default;
    engine::Ref<engine::Text> contentText;
    // A PopupExtraInfo whose content is the reward: "##REWARD_GEM##" becomes its gems (0 for any
    // other content).
    void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) override;
};

class PopupSignModeSetter : public engine::MonoBehaviour, public IPopupExtraInfoSetter {
    HF_COMPONENT(PopupSignModeSetter, "online::PopupSignModeSetter")
public:
    PopupSignModeSetter() = default;
    PopupSignModeSetter(const PopupSignModeSetter&) = default;
    std::vector<engine::Ref<engine::Text>> contentTexts;
    // A PopupExtraInfo whose content is a SignMode: "##SIGN_MODE##" becomes its display name.
    void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) override;
};

class PopupSignUserInfoSetter : public engine::MonoBehaviour, public IPopupExtraInfoSetter {
    HF_COMPONENT(PopupSignUserInfoSetter, "online::PopupSignUserInfoSetter")
public:
    PopupSignUserInfoSetter() = default;
    PopupSignUserInfoSetter(const PopupSignUserInfoSetter& other)
        : engine::MonoBehaviour(other), contentTexts(other.contentTexts), avatarGo(other.avatarGo),
          avatarImage(other.avatarImage) {}
    std::vector<engine::Ref<engine::Text>> contentTexts;
    engine::Ref<engine::GameObject> avatarGo;
    engine::Ref<engine::RawImage> avatarImage;
    // A PopupExtraInfo of a SignMode and an ISignUserInfo: " " + the user's name for
    // "##PLAYER_NAME##" (nothing for an empty name), the mode's name for "##SIGN_MODE##", then the
    // avatar.
    void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) override;
    void UpdateUserAvatar();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SignMode _signMode = SignMode::None;
    base::Subscription _avatarUpdated;
};

class PopupLinkChangeInfoSetter : public engine::MonoBehaviour, public IPopupExtraInfoSetter {
    HF_COMPONENT(PopupLinkChangeInfoSetter, "online::PopupLinkChangeInfoSetter")
public:
    static constexpr const char* TEXT_KEY_REPLACE = "txt_baas_link_change_text";
    static constexpr const char* TEXT_KEY_LOGOUT = "txt_baas_link_logout_text";
    PopupLinkChangeInfoSetter() = default;
    PopupLinkChangeInfoSetter(const PopupLinkChangeInfoSetter& other)
        : engine::MonoBehaviour(other), contentText(other.contentText) {}
    engine::Ref<engine::Text> contentText;
    // A PopupExtraInfo of a SignMode and a LinkChangeType.
    void SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) override;
};

} // namespace online
