#pragma once
// How the client sends its HTTP requests. The default adapter (WebRequestHttpAdapter) goes through
// the engine's web requests; tests may put a fake in its place. An adapter answers every HTTP status
// as a response, and fails its task only when no answer came (ApiResponseException with status -1)
// or when the call was cancelled (a cancelled task). It never throws at its caller. Shared by
// pointer between the client and its calls in flight.

#include "runtime/async/CancellationToken.h"
#include "runtime/async/Task.h"

#include <string>
#include <utility>
#include <vector>

namespace gameserver {

struct HttpRequest {
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // sent when not empty, or for POST and PUT
    int timeoutSeconds = 0;
};

struct HttpResponse {
    long statusCode = 0;
    std::string body;
};

class IHttpAdapter {
public:
    virtual ~IHttpAdapter() = default;
    // Main thread. The task ends on the main thread's queue (or on the completing thread without one).
    virtual async::Task<HttpResponse> SendAsync(const HttpRequest& request,
                                                async::CancellationToken cancel) = 0;
};

} // namespace gameserver
