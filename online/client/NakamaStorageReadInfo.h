#pragma once
// NakamaStorageReadInfo: the record of a storage read (and the base of a listing's): status, the
// server's codes of a failed call and the objects that came back. Whoever holds it owns it.

#include "online/client/IServerStorageReadInfo.h"
#include "online/client/NakamaResultInfo.h"

namespace online {

class NakamaStorageReadInfo : public NakamaResultInfo, public virtual IServerStorageReadInfo {
public:
    NakamaStorageReadInfo() = default;

    const std::optional<ServerStorageDatas>& Datas() const override { return datas_; }
    void set_Datas(std::optional<ServerStorageDatas> datas) { datas_ = std::move(datas); }

    // The base text, ", Datas: " and the objects joined with ",\n".
    std::string ToString() const override;

private:
    std::optional<ServerStorageDatas> datas_;
};

} // namespace online
