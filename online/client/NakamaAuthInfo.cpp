/*
 * Judges an authentication from two separate sources: the session, which decides whether it is
 * authenticated or expiring, and the result's status codes, which give the fault reason. ToString
 * joins both into one text.
 */
#include "online/client/NakamaAuthInfo.h"

#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/gameserver/Session.h"

#include <cmath>

namespace online {

std::string ServerAuthFaultReasonName(ServerAuthFaultReason reason) {
    switch (reason) {
    case ServerAuthFaultReason::Unknown:
        return "Unknown";
    case ServerAuthFaultReason::NoFound:
        return "NoFound";
    case ServerAuthFaultReason::Unauthorized:
        return "Unauthorized";
    }
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added reason; a value outside the enum prints as its number.
    return std::to_string(static_cast<int>(reason));
}

// Looks at the session alone, not at the result's status, and changes to false by itself once the
// session expires.
bool NakamaAuthInfo::IsAuthenticated() const {
    return session_ != nullptr && !session_->IsExpired();
}

bool NakamaAuthInfo::HasExpired(float offsetSeconds) const {
    // Having no session counts as not expired, so false does not prove that a usable session
    // exists; IsAuthenticated tells that.
    if (session_ == nullptr) {
        return false;
    }
    // The offset is a setting: a huge one looks ahead to the calendar's end, a NaN one not at all.
    const base::TimeSpan offset = base::SaturatedRealSpan(offsetSeconds, 1).value_or(base::TimeSpan());
    // Moves the clock forward instead of the expiry back: with an offset of 60, a session ending
    // in 30 seconds already reads as expired.
    return session_->HasExpired(base::AddSaturated(base::DateTime::UtcNow(), offset));
}

ServerAuthFaultReason NakamaAuthInfo::FaultReason() const {
    // A gRPC code outranks the HTTP one: gRPC 5 together with HTTP 401 gives NoFound.
    if (GrpcStatusCode() == static_cast<int>(ServerGrpcStatusCode::NotFound)) {
        return ServerAuthFaultReason::NoFound;
    }
    if (GrpcStatusCode() == static_cast<int>(ServerGrpcStatusCode::Unauthenticated)) {
        return ServerAuthFaultReason::Unauthorized;
    }
    if (StatusCode() == 401) {
        return ServerAuthFaultReason::Unauthorized;
    }
    if (StatusCode() == 404) {
        return ServerAuthFaultReason::NoFound;
    }
    return ServerAuthFaultReason::Unknown;
}

std::string NakamaAuthInfo::UserId() const {
    return session_ ? session_->UserId() : std::string();
}

std::string NakamaAuthInfo::ToString() const {
    std::string session = "null";
    if (session_) {
        session = base::Format("UserId: {0}, Username: {1}, CreateTime: {2}, ExpireTime: {3}",
                               session_->UserId(), session_->Username(), session_->CreateTime().ToString("u"),
                               session_->ExpireTime().ToString("u"));
    }
    return base::Format("{0}, {1}: {2}, {3}: {4}, {5}: {6}", NakamaResultInfo::ToString(), "IsAuthenticated",
                        IsAuthenticated(), "FaultReason", ServerAuthFaultReasonName(FaultReason()), "Session",
                        session);
}

} // namespace online
