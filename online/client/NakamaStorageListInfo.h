#pragma once
// NakamaStorageListInfo: the record of one listed page: the read record's members and the cursor
// of the next page (empty when the server gave none).

#include "online/client/IServerStorageListInfo.h"
#include "online/client/NakamaStorageReadInfo.h"

#include <string>

namespace online {

class NakamaStorageListInfo : public NakamaStorageReadInfo, public virtual IServerStorageListInfo {
public:
    NakamaStorageListInfo() = default;

    const std::string& Cursor() const override { return cursor_; }
    void set_Cursor(std::string cursor) { cursor_ = std::move(cursor); }

    std::string ToString() const override {
        return NakamaStorageReadInfo::ToString() + ", Cursor: " + cursor_;
    }

private:
    std::string cursor_;
};

} // namespace online
