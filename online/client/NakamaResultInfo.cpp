/*
 * Prints both codes ahead of the general result text; derived records put their own fields after
 * this.
 */
#include "online/client/NakamaResultInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string NakamaResultInfo::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}, {4}", "StatusCode", statusCode_, "GrpcStatusCode",
                        grpcStatusCode_, ResultInfo::ToString());
}

} // namespace online
