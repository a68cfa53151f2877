/*
 * Prints the base record's text and then the objects read, with a null pointer to the joiner when
 * no list was set.
 */
#include "online/client/NakamaStorageReadInfo.h"

#include "online/client/BaaSUtil.h"

namespace online {

std::string NakamaStorageReadInfo::ToString() const {
    return NakamaResultInfo::ToString() +
           ", Datas: " + BaaSUtil::ToJoinString(datas_ ? &*datas_ : nullptr, ",\n");
}

} // namespace online
