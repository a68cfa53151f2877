/*
 * Fills popup texts, and in one case an avatar image, from the type-erased extra info passed to
 * SetExtraInfo. Content and Contents unpack the std::any values and give null on a type mismatch;
 * the setters that use them then return and leave the template as it was, while the reward setter
 * unpacks by itself and falls back to 0 gems. PopupSignUserInfoSetter alone keeps state:
 * SetExtraInfo stores the sign mode, and later avatar events read it.
 */
#include "online/save/game/PopupInfoSetters.h"

#include "online/client/ISignUserInfo.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/GamePopupUtil.h"
#include "online/save/game/LinkRewardContent.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/KickInfo.h"
#include "online/save/module/LinkInfo.h"
#include "online/save/module/PopupShowOptions.h"
#include "online/client/BaaSManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"

#include <set>

HF_REGISTER_COMPONENT(online::PopupKickInfoSetter)
HF_REGISTER_COMPONENT(online::PopupPrivacyNoConsentInfoSetter)
HF_REGISTER_COMPONENT(online::PopupRewardInfoSetter)
HF_REGISTER_COMPONENT(online::PopupSignModeSetter)
HF_REGISTER_COMPONENT(online::PopupSignUserInfoSetter)
HF_REGISTER_COMPONENT(online::PopupLinkChangeInfoSetter)

namespace online {

namespace {

// The one value of a PopupExtraInfo as T, or none.
template <class T> const T* Content(const std::shared_ptr<IPopupExtraInfo>& extraInfo) {
    auto* info = dynamic_cast<PopupExtraInfo*>(extraInfo.get());
    // The pointer form of any_cast gives null for another type instead of throwing, and it needs
    // the stored type exactly. The result points into extraInfo, so it is valid only while that
    // lives.
    return info ? std::any_cast<T>(&info->content) : nullptr;
}

// The two values of a PopupExtraInfo as T1 and T2, or none.
template <class T1, class T2>
std::pair<const T1*, const T2*> Contents(const std::shared_ptr<IPopupExtraInfo>& extraInfo) {
    auto* info = dynamic_cast<PopupExtraInfo*>(extraInfo.get());
    if (info == nullptr) {
        return {nullptr, nullptr};
    }
    const T1* first = std::any_cast<T1>(&info->content1);
    const T2* second = std::any_cast<T2>(&info->content2);
    // Both or neither: one value of a wrong type also voids the other.
    if (first == nullptr || second == nullptr) {
        return {nullptr, nullptr};
    }
    return {first, second};
}

void FillPattern(engine::Text* text, const std::string& pattern, const std::string& value) {
    // Pattern and value are captured by copy because the step can run again after a
    // re-localisation, when the caller's strings are gone.
    GamePopupUtil::UpdateLocalizedText(text, [pattern, value](engine::Text* t) {
        GamePopupUtil::UpdateTextContent(t, pattern, value);
    });
}

} // namespace

void PopupKickInfoSetter::SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) {
    const KickInfo* kick = Content<KickInfo>(extraInfo);
    if (kick == nullptr) {
        return;
    }
    FillPattern(contentText.get(), GamePopupUtil::POPUP_PATTERN_KICK_INFO, kick->deviceName);
}

void PopupPrivacyNoConsentInfoSetter::SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) {
    const auto* features = Content<std::set<BaaSSaveFeature>>(extraInfo);
    if (features == nullptr || features->count(BaaSSaveFeature::DataSync) == 0) {
        return;
    }
    // The key is looked up inside the step, so each run fetches the text afresh instead of reusing
    // an earlier string.
    GamePopupUtil::UpdateLocalizedText(contentText.get(), [](engine::Text* t) {
        if (t != nullptr) {
            t->set_text(studio::GameLocalization::Get(TEXT_KEY_WITH_DATA_SYNC));
        }
    });
}

void PopupRewardInfoSetter::SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) {
    auto* info = dynamic_cast<PopupExtraInfo*>(extraInfo.get());
    if (info == nullptr) {
        return;
    }
    // Starts at 0 so that the pattern is still replaced when the content is an empty pointer or
    // something else; a LinkRewardContent with 50 gems gives "50".
    int gems = 0;
    if (const auto* reward = std::any_cast<std::shared_ptr<ILinkRewardContent>>(&info->content)) {
        if (auto* content = dynamic_cast<LinkRewardContent*>(reward->get())) {
            gems = content->gems;
        }
    }
    FillPattern(contentText.get(), GamePopupUtil::POPUP_PATTERN_REWARD_GEM, std::to_string(gems));
}

void PopupSignModeSetter::SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) {
    const auto* signMode = Content<SignMode>(extraInfo);
    if (signMode == nullptr) {
        return;
    }
    for (const auto& text : contentTexts) {
        FillPattern(text.get(), GamePopupUtil::POPUP_PATTERN_SIGN_MODE, GamePopupUtil::GetSignModeName(*signMode));
    }
}

void PopupSignUserInfoSetter::SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) {
    auto [signMode, user] = Contents<SignMode, std::shared_ptr<ISignUserInfo>>(extraInfo);
    // user points at a shared_ptr inside the extra info, so both the pointer and the shared_ptr
    // behind it need a check.
    if (signMode == nullptr || user == nullptr || !*user) {
        return;
    }
    const std::string name = (*user)->Name();
    // The blank belongs to the name: for "Ann" the pattern becomes " Ann", and for an empty name
    // it vanishes without leaving a gap.
    const std::string playerName = name.empty() ? std::string() : " " + name;
    const std::string modeName = GamePopupUtil::GetSignModeName(*signMode);
    for (const auto& text : contentTexts) {
        GamePopupUtil::UpdateLocalizedText(text.get(), [playerName, modeName](engine::Text* t) {
            GamePopupUtil::UpdateTextContent(t, GamePopupUtil::POPUP_PATTERN_PLAYER_NAME, playerName);
            GamePopupUtil::UpdateTextContent(t, GamePopupUtil::POPUP_PATTERN_SIGN_MODE, modeName);
        });
    }
    // Stored before UpdateUserAvatar, which looks the avatar up by this field.
    _signMode = *signMode;
    UpdateUserAvatar();
}

void PopupSignUserInfoSetter::Start() {
    // The handler holds a Ref instead of this, so an event that comes after the object is gone
    // finds null and does nothing.
    engine::Ref<PopupSignUserInfoSetter> self(this);
    _avatarUpdated = BaaSSaveBridge::OnSignAvatarUpdated().SubscribeScoped([self] {
        if (PopupSignUserInfoSetter* setter = self.get()) {
            setter->UpdateUserAvatar();
        }
    });
}

void PopupSignUserInfoSetter::OnDestroy() {
    _avatarUpdated.Reset();
}

void PopupSignUserInfoSetter::UpdateUserAvatar() {
    engine::Ref<engine::Texture> avatarRef = BaaSSaveBridge::GetLinkedSignAvatar(_signMode);
    engine::Texture* avatar = avatarRef.get();
    BaaSManager::Instance()->Logger().LogVerbose(base::Format("{0}->{1}: update avatar: {2}",
                                                              "PopupSignUserInfoSetter", "UpdateUserAvatar",
                                                              avatar != nullptr));
    // Without an avatar the whole object is hidden, so a texture set earlier does not stay
    // visible. A later avatar event shows it again once there is one.
    if (avatar != nullptr) {
        if (engine::GameObject* go = avatarGo.get()) {
            go->SetActive(true);
        }
        if (engine::RawImage* image = avatarImage.get()) {
            image->set_texture(avatar);
        }
    } else if (engine::GameObject* go = avatarGo.get()) {
        go->SetActive(false);
    }
}

void PopupLinkChangeInfoSetter::SetExtraInfo(std::shared_ptr<IPopupExtraInfo> extraInfo) {
    auto [signMode, changeType] = Contents<SignMode, LinkChangeType>(extraInfo);
    if (signMode == nullptr || changeType == nullptr || *changeType == LinkChangeType::None) {
        return;
    }
    engine::Text* text = contentText.get();
    if (text == nullptr) {
        return;
    }
    // Replace has its own key; any other type that gets here takes the logout key.
    text->set_text(studio::GameLocalization::Get(*changeType == LinkChangeType::Replace ? TEXT_KEY_REPLACE
                                                                                         : TEXT_KEY_LOGOUT));
    // Must follow set_text, which overwrites the whole text and would undo the replacement.
    GamePopupUtil::UpdateTextContent(text, GamePopupUtil::POPUP_PATTERN_SIGN_MODE,
                                     GamePopupUtil::GetSignModeName(*signMode));
}

} // namespace online
