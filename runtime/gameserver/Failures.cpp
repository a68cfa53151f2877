/*
 * Turns a failed call into log text and a flat FailureInfo record. DescribeFailure rethrows the
 * exception_ptr, lets the catch clauses pick out the type, and fills the record from that
 * exception's accessors and ToString. The client's exception types are siblings under
 * std::runtime_error, so none is caught by another's clause. A CanceledException may hold an
 * earlier failure, so its ToString calls back into DescribeFailure and nested failures are
 * rendered recursively.
 */
#include "runtime/gameserver/Failures.h"

#include "runtime/async/CancellationToken.h"
#include "runtime/base/Format.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

namespace gameserver {

namespace {

struct CodeName {
    int code;
    const char* name;
};

// Searched front to back, so the order of rows is free. A code added to SocketErrorCode needs a
// row here too, or it prints as "Unknown", as 1005 does now.
constexpr CodeName kSocketCodeNames[] = {
    {0, "RuntimeError"},           {1, "UnrecognizedPayload"},
    {2, "MissingPayload"},         {3, "BadInput"},
    {1000, "NormalClosure"},       {1001, "GoingAway"},
    {1002, "ProtocolError"},       {1003, "UnsupportedData"},
    {1006, "AbnormalClosure"},     {1007, "InvalidPayloadData"},
    {1008, "PolicyViolation"},     {1009, "MessageTooBig"},
    {1011, "InternalServerError"}, {4000, "ConnectTimeout"},
    {4001, "HandshakeRejected"},   {4002, "NotConnected"},
    {4003, "ConnectionFailed"},    {4004, "InvalidMessage"},
    {4005, "RequestTimeout"},
};

// __cxa_demangle hands back a malloc'ed buffer, hence std::free as the deleter. If demangling
// fails, the mangled name is returned, so there is still a name to log.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

// The base is initialised before the members: it copies the message for what(), and only then does
// message_ take the string by move.
ApiResponseException::ApiResponseException(long statusCode, std::string message, int grpcStatusCode)
    : std::runtime_error(message), statusCode_(statusCode), grpcStatusCode_(grpcStatusCode),
      message_(std::move(message)) {}

// Judged by statusCode_ alone; the gRPC code plays no part. 503 and -1 give true, 404 and 501 give
// false.
bool ApiResponseException::IsTransient() const {
    switch (statusCode_) {
    case kNoResponseStatus:
    case 500:
    case 502:
    case 503:
    case 504:
        return true;
    default:
        return false;
    }
}

std::string ApiResponseException::ToString() const {
    return base::Format("ApiResponseException(StatusCode={0}, Message='{1}', GrpcStatusCode={2})",
                        statusCode_, message_, grpcStatusCode_);
}

std::string SocketErrorCodeName(int code) {
    for (const auto& entry : kSocketCodeNames) {
        if (entry.code == code) {
            return entry.name;
        }
    }
    return "Unknown";
}

SocketException::SocketException(int code, std::string message)
    : std::runtime_error(message), code_(code), message_(std::move(message)) {}

std::string SocketException::ToString() const {
    // Inside this class CodeName() means the method, which hides the table's struct of the same
    // name.
    return base::Format("SocketException(Code={0} <{1}>, Message='{2}')", code_, CodeName(), message_);
}

CanceledException::CanceledException(std::exception_ptr inner)
    : std::runtime_error("The call was cancelled."), inner_(std::move(inner)) {}

// An exception_ptr can't be inspected directly, so the type is found by rethrowing. A failure of
// another type ends in the catch-all and gives null, so nothing escapes to the caller.
const ApiResponseException* CanceledException::InnerApiFailure() const {
    if (!inner_) {
        return nullptr;
    }
    try {
        std::rethrow_exception(inner_);
    } catch (const ApiResponseException& e) {
        return &e; // the exception object lives as long as inner_ holds it
    } catch (...) {
        return nullptr;
    }
}

std::string CanceledException::ToString() const {
    if (!inner_) {
        return base::Format("CanceledException({0})", what());
    }
    return base::Format("CanceledException({0}, Inner={1})", what(), DescribeFailure(inner_).text);
}

InvalidResponseException::InvalidResponseException(long statusCode, std::string message)
    : std::runtime_error(std::move(message)), statusCode_(statusCode) {}

std::string InvalidResponseException::ToString() const {
    return base::Format("InvalidResponseException(StatusCode={0}, Message='{1}')", statusCode_, what());
}

FailureInfo DescribeFailure(const std::exception_ptr& failure) {
    // Starts with kind Other and zero codes; clauses that don't set a field leave it so.
    FailureInfo info;
    if (!failure) {
        info.typeName = "none";
        info.text = "no failure";
        return info;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const ApiResponseException& e) {
        info.kind = FailureKind::Api;
        info.typeName = "ApiResponseException";
        info.text = e.ToString();
        info.statusCode = e.StatusCode();
        info.grpcStatusCode = e.GrpcStatusCode();
    } catch (const SocketException& e) {
        info.kind = FailureKind::Socket;
        info.typeName = "SocketException";
        info.text = e.ToString();
        info.statusCode = e.Code();
        info.socketCodeName = e.CodeName();
    } catch (const CanceledException& e) {
        info.kind = FailureKind::Canceled;
        info.typeName = "CanceledException";
        info.text = e.ToString();
        // A call cancelled after a 503 is thus reported as Canceled with statusCode 503.
        if (const auto* api = e.InnerApiFailure()) {
            info.statusCode = api->StatusCode();
            info.grpcStatusCode = api->GrpcStatusCode();
        }
    } catch (const async::OperationCanceledException& e) {
        info.kind = FailureKind::Canceled;
        info.typeName = "OperationCanceledException";
        info.text = base::Format("OperationCanceledException({0})", e.what());
    } catch (const InvalidResponseException& e) {
        // The kind stays Other and statusCode stays 0; the HTTP status appears only in the text.
        info.typeName = "InvalidResponseException";
        info.text = e.ToString();
    } catch (const std::exception& e) {
        // typeid on the reference yields the dynamic type, such as std::invalid_argument. This
        // clause must stay below the specific ones, since it would catch the std::runtime_error
        // types first.
        info.typeName = TypeName(typeid(e));
        info.text = e.what();
    } catch (...) {
        info.typeName = "unknown";
        info.text = "unknown failure";
    }
    return info;
}

} // namespace gameserver
