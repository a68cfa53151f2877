#pragma once
// ApiError: a refusal the local game server answers with, carrying the gRPC status code the
// protocol puts in error bodies and the HTTP status that goes with it. Store and handler code
// throws it; the HTTP layer turns it into `{"code","message","error"}` and never lets it escape.

#include "runtime/gameserver/Failures.h"

#include <stdexcept>
#include <string>

namespace gameserver::local {

// The gRPC codes the protocol carries in error bodies: the same codes the client reads.
using GrpcCode = gameserver::GrpcCode;

// HTTP status the gateway answers for a code (NotFound → 404, InvalidArgument → 400, ...).
int HttpStatusFor(GrpcCode code);
// The code an injected HTTP status stands for (503 → Unavailable, 401 → Unauthenticated, ...).
GrpcCode GrpcCodeForHttpStatus(int status);

class ApiError : public std::runtime_error {
public:
    ApiError(GrpcCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    GrpcCode code() const { return code_; }
    int httpStatus() const { return HttpStatusFor(code_); }

private:
    GrpcCode code_;
};

} // namespace gameserver::local
