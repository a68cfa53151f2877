#pragma once
// FashionContestWorkData: a stored contest entry (collection "fashioncontest_outfit_data", keyed by
// work id): the contest, the look as JSON and the photo's relative path. The owner's user id is not
// part of the stored value: readers set it from the storage object's owner. A plain value.

#include "online/contest/module/IVotingWorkData.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace online {

struct FashionContestWorkData : IVotingWorkData {
    std::string work_id;
    std::string contest_id;
    std::string contest_name;
    std::string roleData;
    std::string fileUrl;
    std::string userId;

    HF_JSON_FIELDS(FashionContestWorkData, work_id, contest_id, contest_name, roleData, fileUrl)

    std::string WorkId() const override { return work_id; }
    std::string UserId() const override { return userId; }
    std::string ImageUrl() const override { return fileUrl; }
    std::string ToString() const override { return "WorkId: " + work_id + ", UserId: " + userId + ", ImageUrl: " + fileUrl; }
};

} // namespace online
