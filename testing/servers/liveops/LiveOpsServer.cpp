#include "testing/servers/liveops/LiveOpsServer.h"

namespace hftest {

LiveOpsServer::LiveOpsServer() {
    http_.Get("/backend/([A-Za-z]+)\\.json", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string mode = req.matches[1];
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = documents_.find(mode);
        if (it == documents_.end()) {
            res.status = 404;
            res.set_content("Not Found", "text/plain");
            return;
        }
        std::string body = it->second;
        if (auto cut = truncate_.find(mode); cut != truncate_.end() && cut->second > 0) {
            --cut->second;
            body = body.substr(0, body.size() / 2);
        }
        res.status = 200;
        res.set_content(body, "application/json");
    });
}

void LiveOpsServer::SetDocument(const std::string& mode, std::string json) {
    std::lock_guard<std::mutex> lock(mutex_);
    documents_[mode] = std::move(json);
}

std::string LiveOpsServer::PathOf(const std::string& mode) { return "/backend/" + mode + ".json"; }

void LiveOpsServer::TruncateNext(const std::string& mode, int times) {
    std::lock_guard<std::mutex> lock(mutex_);
    truncate_[mode] += times;
}

} // namespace hftest
