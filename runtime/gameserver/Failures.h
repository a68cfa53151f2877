#pragma once
// How a call of the game-server client fails. No call throws at its caller: every call returns a
// task, and a failed call ends its task faulted with one of these exceptions, which awaiting the
// task rethrows. Callers that turn failures into records catch them by kind, in this order:
//
//   ApiResponseException   the server answered with an error (HTTP status and gRPC code), or no answer
//                          came at all (status -1: refused, dropped, timed out)
//   SocketException        the realtime socket failed or the server refused a socket request
//                          (a code number and its name)
//   CanceledException      the call was cancelled; holds the failure of the attempt before, if any
//   anything else          InvalidResponseException (an answer the client can't read), invalid
//                          arguments (std::invalid_argument), ...
//
// CanceledException is deliberately not an async::OperationCanceledException: a task coroutine turns
// that into a plain cancellation and would drop the inner failure on the way up. DescribeFailure
// classifies both. Every kind has a one-line text form for logs (ToString); none carries a token.

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

namespace gameserver {

// gRPC status codes as the server reports them in its error bodies.
enum class GrpcCode : int {
    Ok = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Aborted = 10,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    DataLoss = 15,
    Unauthenticated = 16,
};

class ApiResponseException : public std::runtime_error {
public:
    // The status of a call that got no answer from the server.
    static constexpr long kNoResponseStatus = -1;

    ApiResponseException(long statusCode, std::string message, int grpcStatusCode = 0);

    // The HTTP status of the answer, or -1 when none came.
    long StatusCode() const { return statusCode_; }
    // The gRPC code of the error body; 0 when the answer carried none.
    int GrpcStatusCode() const { return grpcStatusCode_; }
    const std::string& Message() const { return message_; }
    // True for the answers a call is retried on: 500, 502, 503, 504 and no answer at all.
    bool IsTransient() const;
    // "ApiResponseException(StatusCode=503, Message='...', GrpcStatusCode=14)"
    std::string ToString() const;

private:
    long statusCode_;
    int grpcStatusCode_;
    std::string message_;
};

// Codes of socket failures: the server's realtime error numbers (from an "error" envelope), the
// close codes of the WebSocket protocol, and the client's own conditions in the private range.
enum class SocketErrorCode : int {
    RuntimeError = 0,
    UnrecognizedPayload = 1,
    MissingPayload = 2,
    BadInput = 3,
    NormalClosure = 1000,
    GoingAway = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    AbnormalClosure = 1006,
    InvalidPayloadData = 1007,
    PolicyViolation = 1008,
    MessageTooBig = 1009,
    InternalServerError = 1011,
    ConnectTimeout = 4000,
    HandshakeRejected = 4001,
    NotConnected = 4002,
    ConnectionFailed = 4003,
    InvalidMessage = 4004,
    RequestTimeout = 4005, // no answer to a socket request within its time-out
};

// The name of a socket error code ("AbnormalClosure"); "Unknown" for a number without one.
std::string SocketErrorCodeName(int code);

class SocketException : public std::runtime_error {
public:
    SocketException(int code, std::string message);
    SocketException(SocketErrorCode code, std::string message)
        : SocketException(static_cast<int>(code), std::move(message)) {}

    int Code() const { return code_; }
    std::string CodeName() const { return SocketErrorCodeName(code_); }
    const std::string& Message() const { return message_; }
    // "SocketException(Code=1006 <AbnormalClosure>, Message='...')"
    std::string ToString() const;

private:
    int code_;
    std::string message_;
};

class CanceledException : public std::runtime_error {
public:
    explicit CanceledException(std::exception_ptr inner = nullptr);

    // The failure of the attempt before the cancellation; null when there was none.
    const std::exception_ptr& Inner() const { return inner_; }
    // The inner failure when it is an API failure, else null.
    const ApiResponseException* InnerApiFailure() const;
    // "CanceledException(The call was cancelled., Inner=ApiResponseException(...))"
    std::string ToString() const;

private:
    std::exception_ptr inner_;
};

// The server answered with a body the client can't read.
class InvalidResponseException : public std::runtime_error {
public:
    InvalidResponseException(long statusCode, std::string message);
    long StatusCode() const { return statusCode_; }
    std::string ToString() const;

private:
    long statusCode_;
};

enum class FailureKind { Api, Socket, Canceled, Other };

// A failure seen from outside: its kind, the type's name, its text form and the codes it carries
// (HTTP status and gRPC code for Api, or an inner Api failure of Canceled; the code number for
// Socket; 0 otherwise).
struct FailureInfo {
    FailureKind kind = FailureKind::Other;
    std::string typeName;
    std::string text;
    long statusCode = 0;
    int grpcStatusCode = 0;
    std::string socketCodeName;
};

// Classifies a failure caught from a task; a null pointer gives an Other failure "no failure".
// async::OperationCanceledException counts as Canceled (without inner failure).
FailureInfo DescribeFailure(const std::exception_ptr& failure);

} // namespace gameserver
