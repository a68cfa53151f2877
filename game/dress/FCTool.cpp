/*
 * Reads clothes out of a submitted record, builds a girl role from clothes ids, picks a failure
 * popup and makes time keys. The record reader passes the girl's dress ids to the id overload,
 * which looks each one up in GameAssetsControl. Nothing is kept here between calls except the
 * constant type list.
 */
#include "game/dress/FCTool.h"

#include "game/core/GameAssetsControl.h"
#include "game/ui/ComPopupManager.h"
#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPSubmitRoleData.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"

namespace game {

const std::vector<ClothesType>& FCTool::clothesTypes() {
    static const std::vector<ClothesType> types{ClothesType::HeadGear, ClothesType::Hair, ClothesType::Tops,
                                                ClothesType::Pants, ClothesType::Shoes};
    return types;
}

std::optional<std::vector<ClothesDataPtr>> FCTool::GetClothesDataList(const std::string& roleJson) {
    // Empty text is parsed as an empty object, so a missing record gives no result without the
    // unreadable-record error.
    const std::string text = roleJson.empty() ? std::string("{}") : roleJson;
    auto read = json::FromJson<online::MPSubmitRoleData>(text);
    if (!read.ok()) {
        engine::Debug::LogError("FCTool->GetClothesDataList: an unreadable role record (" +
                                std::to_string(text.size()) + " chars): " + read.error().ToString());
        return std::nullopt;
    }
    if (!read.value().girl) {
        return std::nullopt;
    }
    return GetClothesDataList(read.value().girl->dress);
}

std::vector<ClothesDataPtr> FCTool::GetClothesDataList(const std::vector<std::string>& ids) {
    std::vector<ClothesDataPtr> list;
    for (const std::string& id : ids) {
        // An id without a row is skipped, so the result can be shorter than the ids and positions
        // in the two need not match.
        if (ClothesDataPtr row = GameAssetsControl::getClothData(id)) {
            list.push_back(std::move(row));
        }
    }
    return list;
}

RoleData FCTool::CreateGirlData(const std::vector<std::string>& ids) {
    RoleData role;
    // FCRoleCamera::LoadRole adds the shadow for this role type.
    role.roleType = RoleType::Girl_0;
    role.basicTemplate = "girl_player";
    role.curCloths = ids;
    return role;
}

void FCTool::ShowFailedPopup() {
    ComPopupManager* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        return;
    }
    const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    manager->ShowPopupWithBase(online ? "Popup_InternetFailed" : "Popup_NoInternet", PrePopHideType::NotHide);
}

std::string FCTool::GetTimeKey(const base::DateTime& now) {
    const double seconds = (base::DateTime::MaxValue - now).TotalSeconds();
    // The fraction is cut, and a difference that is not positive gives 0. With 90.7 seconds left
    // the key is "000000000090"; the padding makes text order follow number order. Two times less
    // than a second apart can share a key.
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    return base::Format("{0:d12}", whole);
}

std::string FCTool::GetTimeKey() { return GetTimeKey(online::FashionContestItemData::ContestNow()); }

} // namespace game
