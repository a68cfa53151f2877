/*
 * Checks how the client's failures are classified and put into words: which API statuses count as
 * transient, what DescribeFailure draws from an exception_ptr, how socket codes map to names, and
 * what a cancellation shows of the failure it wraps. The exceptions are built directly, with no
 * server or connection, so the expectations rest on the failure types alone. The larger cases are
 * tables walked by one loop.
 */
#include "runtime/gameserver/Failures.h"

#include "runtime/async/CancellationToken.h"

#include <gtest/gtest.h>

namespace gameserver {
namespace {

TEST(FailuresTest, ApiFailuresAreTransientOnlyForServerTroubleAndNoAnswer) {
    // 501 and 505 are expected false beside 500 and 502 to 504, so a plain `status >= 500` check
    // would fail here; 499 pins the lower edge.
    const struct {
        long status;
        bool transient;
    } cases[] = {{-1, true},   {500, true},  {502, true},  {503, true},  {504, true}, {501, false},
                 {505, false}, {499, false}, {400, false}, {401, false}, {404, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ApiResponseException(c.status, "m").IsTransient(), c.transient) << c.status;
    }
}

TEST(FailuresTest, DescribeFailureClassifiesByKindAndKeepsTheCodes) {
    const auto api = std::make_exception_ptr(ApiResponseException(404, "User account not found.", 5));
    const auto socket = std::make_exception_ptr(SocketException(SocketErrorCode::AbnormalClosure, "gone"));
    // The cancellation wraps the API failure: its row expects 404 and 5 from the inner exception,
    // while the kind stays Canceled.
    const auto canceled = std::make_exception_ptr(CanceledException(api));
    const auto plainCancel = std::make_exception_ptr(async::OperationCanceledException());
    const auto other = std::make_exception_ptr(std::invalid_argument("bad id"));

    const struct {
        std::exception_ptr failure;
        FailureKind kind;
        std::string typeName;
        long status;
        int grpc;
        std::string textPart;
    } cases[] = {
        {api, FailureKind::Api, "ApiResponseException", 404, 5,
         "ApiResponseException(StatusCode=404, Message='User account not found.', GrpcStatusCode=5)"},
        {socket, FailureKind::Socket, "SocketException", 1006, 0,
         "Code=1006 <AbnormalClosure>, Message='gone'"},
        {canceled, FailureKind::Canceled, "CanceledException", 404, 5,
         "Inner=ApiResponseException(StatusCode=404"},
        {plainCancel, FailureKind::Canceled, "OperationCanceledException", 0, 0, "canceled"},
        {other, FailureKind::Other, "std::invalid_argument", 0, 0, "bad id"},
        {nullptr, FailureKind::Other, "none", 0, 0, "no failure"},
    };
    for (const auto& c : cases) {
        // The last row passes a null pointer, which has to be handled before any rethrow, since
        // std::rethrow_exception requires a non-null one.
        const FailureInfo info = DescribeFailure(c.failure);
        EXPECT_EQ(info.kind, c.kind) << c.typeName;
        EXPECT_EQ(info.typeName, c.typeName);
        EXPECT_EQ(info.statusCode, c.status) << c.typeName;
        EXPECT_EQ(info.grpcStatusCode, c.grpc) << c.typeName;
        EXPECT_NE(info.text.find(c.textPart), std::string::npos) << info.text;
    }
    EXPECT_EQ(DescribeFailure(socket).socketCodeName, "AbnormalClosure");
}

TEST(FailuresTest, SocketCodesHaveNames) {
    EXPECT_EQ(SocketErrorCodeName(3), "BadInput");
    EXPECT_EQ(SocketErrorCodeName(1000), "NormalClosure");
    EXPECT_EQ(SocketErrorCodeName(4000), "ConnectTimeout");
    EXPECT_EQ(SocketErrorCodeName(77), "Unknown");
    EXPECT_EQ(SocketException(SocketErrorCode::HandshakeRejected, "x").CodeName(), "HandshakeRejected");
}

TEST(FailuresTest, CancellationWithoutInnerFailureHasNoCodes) {
    const CanceledException canceled;
    EXPECT_EQ(canceled.InnerApiFailure(), nullptr);
    EXPECT_EQ(canceled.ToString(), "CanceledException(The call was cancelled.)");
    // An inner failure of another type gives a null InnerApiFailure, yet its text still shows up
    // in ToString.
    const CanceledException wrapsOther(std::make_exception_ptr(std::runtime_error("disk")));
    EXPECT_EQ(wrapsOther.InnerApiFailure(), nullptr);
    EXPECT_NE(wrapsOther.ToString().find("disk"), std::string::npos);
}

} // namespace
} // namespace gameserver
