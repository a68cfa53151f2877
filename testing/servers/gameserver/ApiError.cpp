/*
 * Translates between gRPC codes and HTTP statuses with two switch tables that are not exact
 * inverses. Several codes share one status, so the way back has to pick one: OutOfRange becomes
 * 400, and 400 comes back as InvalidArgument.
 */
#include "testing/servers/gameserver/ApiError.h"

namespace gameserver::local {

int HttpStatusFor(GrpcCode code) {
    switch (code) {
    case GrpcCode::Ok:
        return 200;
    case GrpcCode::Cancelled:
        return 499;
    case GrpcCode::InvalidArgument:
    case GrpcCode::FailedPrecondition:
    case GrpcCode::OutOfRange:
        return 400;
    case GrpcCode::DeadlineExceeded:
        return 504;
    case GrpcCode::NotFound:
        return 404;
    case GrpcCode::AlreadyExists:
    case GrpcCode::Aborted:
        return 409;
    case GrpcCode::PermissionDenied:
        return 403;
    case GrpcCode::ResourceExhausted:
        return 429;
    case GrpcCode::Unimplemented:
        return 501;
    case GrpcCode::Unavailable:
        return 503;
    case GrpcCode::Unauthenticated:
        return 401;
    case GrpcCode::Unknown:
    case GrpcCode::Internal:
    case GrpcCode::DataLoss:
        return 500;
    }
    // Reached only by a value outside the cases above, such as an integer cast to GrpcCode; it
    // answers like Internal.
    return 500;
}

GrpcCode GrpcCodeForHttpStatus(int status) {
    switch (status) {
    case 400:
        return GrpcCode::InvalidArgument;
    case 401:
        return GrpcCode::Unauthenticated;
    case 403:
        return GrpcCode::PermissionDenied;
    case 404:
        return GrpcCode::NotFound;
    case 409:
        return GrpcCode::AlreadyExists;
    case 429:
        return GrpcCode::ResourceExhausted;
    case 499:
        return GrpcCode::Cancelled;
    case 501:
        return GrpcCode::Unimplemented;
    case 503:
        return GrpcCode::Unavailable;
    case 504:
        return GrpcCode::DeadlineExceeded;
    // Shares Unavailable with 503, so a 502 turned into a code and back comes out as 503.
    case 502:
        return GrpcCode::Unavailable;
    case 500:
        return GrpcCode::Internal;
    default:
        // Every 2xx counts as Ok; an unlisted status such as 418 becomes Unknown, which
        // HttpStatusFor turns into 500.
        return status >= 200 && status < 300 ? GrpcCode::Ok : GrpcCode::Unknown;
    }
}

} // namespace gameserver::local
