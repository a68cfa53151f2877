/*
 * Registers one POST route that checks the authorization first and the form second, so a wrong key
 * answers 401 whatever the body holds.
 */
#include "testing/http/SupportRedactionRoutes.h"

#include "runtime/gameserver/Base64.h"

#include <nlohmann/json.hpp>

namespace hftest {

void SupportRedactionRoutes::Install(LoopbackHttpServer& server, const std::string& domain, const std::string& apiKey) {
    const std::string expectedAuthorization = "Basic " + gameserver::Base64Encode(apiKey);
    server.Post(Path(domain), [expectedAuthorization](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("Authorization") != expectedAuthorization) {
            res.status = 401;
            res.set_content("{\"error\":\"unauthorized\"}", "application/json");
            return;
        }
        // httplib parses an urlencoded body into params.
        const bool oneField = req.params.size() == 1 && req.has_param("requests");
        // Parsing with exceptions off turns malformed text into a discarded value, which is no
        // array. Bad JSON, a missing field and an extra field therefore all end in the 400 below,
        // as does an empty array.
        const auto requests =
            oneField ? nlohmann::json::parse(req.get_param_value("requests"), nullptr, false) : nlohmann::json();
        if (!requests.is_array() || requests.empty()) {
            res.status = 400;
            res.set_content("{\"error\":\"bad requests field\"}", "application/json");
            return;
        }
        res.set_content(kAccepted, "application/json");
    });
}

} // namespace hftest
