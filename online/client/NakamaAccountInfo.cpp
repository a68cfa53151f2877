/*
 * Answers which sign-in identities an account links, by comparing a sign-in's id with the provider
 * ids and device ids of the account last stored. The public queries test that the account is
 * present and then hand device questions to the IsDeviceLinked overloads, which dereference it
 * unchecked. IsLastLinkedSign joins the identity test with LinkedSignCount.
 */
#include "online/client/NakamaAccountInfo.h"

#include "online/client/BaaSUtil.h"
#include "online/client/IAnonymousAuthInfo.h"
#include "online/client/IAppleAuthInfo.h"
#include "online/client/IFacebookAuthInfo.h"
#include "online/client/IGoogleAuthInfo.h"
#include "online/client/ISignAuthLinkInfo.h"

namespace online {

namespace {

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

bool NakamaAccountInfo::IsDeviceLinked(bool inactive) const {
    for (const auto& device : _apiAccount->devices) {
        if (EndsWith(device.id, BaaSUtil::INACTIVE_FLAG) == inactive) {
            return true;
        }
    }
    return false;
}

// Matches the whole id, flag ending included. Pass a std::string: a string literal would convert
// to bool and pick the other overload.
bool NakamaAccountInfo::IsDeviceLinked(const std::string& deviceId) const {
    for (const auto& device : _apiAccount->devices) {
        if (device.id == deviceId) {
            return true;
        }
    }
    return false;
}

bool NakamaAccountInfo::IsLinkedSign(SignMode signMode) const {
    if (!_apiAccount) {
        return false;
    }
    switch (signMode) {
    case SignMode::PersistentAnonymous:
        return IsDeviceLinked(false);
    case SignMode::DynamicAnonymous:
        return IsDeviceLinked(true);
    case SignMode::Facebook:
        return !_apiAccount->user.facebook_id.empty();
    case SignMode::Apple:
        return !_apiAccount->user.apple_id.empty();
    case SignMode::Google:
        return !_apiAccount->user.google_id.empty();
    default:
        return false;
    }
}

bool NakamaAccountInfo::IsLinkedSign(const std::shared_ptr<ISignAuthInfo>& signInfo) const {
    if (!_apiAccount || !signInfo) {
        return false;
    }
    std::string id;
    // A non-empty link id takes precedence over the sign-in's own id.
    if (auto link = std::dynamic_pointer_cast<ISignAuthLinkInfo>(signInfo); link && !link->LinkId().empty()) {
        id = link->LinkId();
    } else {
        id = signInfo->Id();
    }
    // Without this stop an empty id would equal the empty facebook_id of an account with no
    // Facebook link and read as linked.
    if (id.empty()) {
        return false;
    }
    const gameserver::ApiUser& user = _apiAccount->user;
    if (std::dynamic_pointer_cast<IAnonymousAuthInfo>(signInfo)) {
        return IsDeviceLinked(id);
    }
    if (std::dynamic_pointer_cast<IFacebookAuthInfo>(signInfo)) {
        return id == user.facebook_id;
    }
    if (std::dynamic_pointer_cast<IAppleAuthInfo>(signInfo)) {
        return id == user.apple_id;
    }
    if (std::dynamic_pointer_cast<IGoogleAuthInfo>(signInfo)) {
        return id == user.google_id;
    }
    return false;
}

int NakamaAccountInfo::LinkedSignCount() const {
    if (!_apiAccount) {
        return 0;
    }
    const gameserver::ApiUser& user = _apiAccount->user;
    // Inactive devices count too: a Facebook id plus two devices, one of them inactive, gives 3.
    return int(!user.facebook_id.empty()) + int(!user.apple_id.empty()) + int(!user.google_id.empty()) +
           int(_apiAccount->devices.size());
}

bool NakamaAccountInfo::IsLastLinkedSign(const std::shared_ptr<ISignAuthInfo>& signInfo) const {
    // A linked identity makes the count at least 1, so below 2 means exactly one.
    return IsLinkedSign(signInfo) && LinkedSignCount() < 2;
}

std::string NakamaAccountInfo::ToString() const {
    // The account's own text masks the device ids.
    return base::Format("{0}, {1}: {2}", NakamaResultInfo::ToString(), "_apiAccount",
                        _apiAccount ? _apiAccount->ToString() : std::string());
}

} // namespace online
