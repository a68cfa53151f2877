#pragma once
// BERawData: the backend document of one server mode, as read from the server, the cache
// ("backend.json") or the shipped default: parent events, the packages their items sell, coupon
// groups, colours and the app's force-update entries. Its small value types are here too. A plain
// value; the backend's event control owns the one in use.
//
//     {"version": 1,
//      "app": {"forceUpdate": {"Android": {"minVersion": "1.4.0", "isMandatory": false,
//                                          "popupShowInterval": 24}}},
//      "parentEvents": [{"beParentEventID": 7, "name": "SpringSale", "startTime": 1767225600,
//                        "endTime": 1767830400, "saleItems": [{"beEventID": 71, "storeID": 10,
//                        "packageId": 3}]}],
//      "packages": [{"packageId": 3, "grants": [{"grantType": "Gem", "grantValue": 120}]}],
//      "couponGroups": [{"groupId": "launch", "coupons": ["SPRING2027"], "grants": [...]}],
//      "colors": {"sale_bg": "FFDD3B"}}

#include "online/liveops/BEParentEventData.h"
#include "online/liveops/BESalePackageData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace online {

struct BEForceUpdateData {
    std::string minVersion;
    bool isMandatory = false;
    // Hours between two prompts.
    int popupShowInterval = 24;

    HF_JSON_FIELDS(BEForceUpdateData, minVersion, isMandatory, popupShowInterval)
};

struct BEAppData {
    // By platform ("Android").
    std::map<std::string, BEForceUpdateData> forceUpdate;

    HF_JSON_FIELDS(BEAppData, forceUpdate)
};

struct BECouponGroupData {
    std::string groupId;
    std::vector<std::string> coupons;
    std::vector<game::BEGrantData> grants;
    // The window the coupons are valid in (Unix seconds); 0 for no bound.
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;

    HF_JSON_FIELDS(BECouponGroupData, groupId, coupons, grants, startTime, endTime)
};

struct BERawData {
    int version = 1;
    BEAppData app;
    std::vector<BEParentEventData> parentEvents;
    std::vector<BESalePackageData> packages;
    std::vector<BECouponGroupData> couponGroups;
    // Colour table: key to "RRGGBB".
    std::map<std::string, std::string> colors;

    const BESalePackageData* FindPackage(int packageId) const;
    const BEParentEventData* FindParentEvent(int beParentEventID) const;

    HF_JSON_FIELDS(BERawData, version, app, parentEvents, packages, couponGroups, colors)
};

} // namespace online
