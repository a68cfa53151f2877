#pragma once
// The customer-support service's redaction endpoint on a loopback server, answering as the service
// does: "POST /v1/<domain>/redactions" with one form field "requests" (a JSON array of redaction
// objects) and Basic authorization by the API key alone. A request without the right key answers
// 401, one whose form is not that answers 400, a good one 200 {"status":"accepted"}. Install
// registers the route; the server belongs to the test.

#include "testing/http/LoopbackHttpServer.h"

#include <string>

namespace hftest {

class SupportRedactionRoutes {
public:
    static constexpr const char* kAccepted = "{\"status\":\"accepted\"}";

    static void Install(LoopbackHttpServer& server, const std::string& domain, const std::string& apiKey);
    // The path the route serves for the domain.
    static std::string Path(const std::string& domain) { return "/v1/" + domain + "/redactions"; }
};

} // namespace hftest
