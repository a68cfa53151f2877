/*
 * Serves packed bundle folders, and a JSON catalog listing them, over HTTP. AddBundle stores a
 * packed folder under its name; the catalog route builds its document from the stored entries at
 * each request, and the bundle route sends the entry's body. One mutex guards the entries between
 * the test and the server's threads. It is not recursive, so CatalogJson, which takes it, must not
 * be called with it held.
 */
#include "testing/servers/assetcatalog/AssetCatalogServer.h"

#include "framework/kernel/assets/BundleManager.h"
#include "runtime/engine/bundles/BundleArchive.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace hftest {

// The handlers reach the members through this; http_ is declared last, so it is destroyed before
// the containers they read.
AssetCatalogServer::AssetCatalogServer() {
    http_.Get(kCatalogPath, [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(CatalogJson(), "application/json");
    });
    http_.Get(R"(/([A-Za-z0-9_.\-]+)\.bundle)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        std::lock_guard lock(mutex_);
        auto it = bundles_.find(name);
        if (it == bundles_.end()) {
            res.status = 404;
            res.set_content("Not Found", "text/plain");
            return;
        }
        res.set_content(it->second.body, "application/octet-stream");
    });
}

std::string AssetCatalogServer::Sha256Hex(const std::string& bytes) {
    return fw::BundleManager::Sha256Hex(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void AssetCatalogServer::AddBundle(const std::string& name, const std::string& folder,
                                   std::vector<Asset> assets, bool withHash) {
    // Packing happens before the lock is taken, so requests need not wait for it and a failure
    // leaves the stored entries untouched.
    auto archive = engine::BundleArchive::Pack(folder);
    if (!archive) {
        throw std::runtime_error("AssetCatalogServer: no bundle (manifest.json) in " + folder);
    }
    std::lock_guard lock(mutex_);
    // A name added again keeps its first place in the catalog and is listed once.
    if (std::find(order_.begin(), order_.end(), name) == order_.end()) {
        order_.push_back(name);
    }
    // The archive is stored twice: body is what gets sent and may be replaced, archive stays as
    // packed.
    bundles_[name] = Bundle{*archive, *archive, std::move(assets), withHash};
}

void AssetCatalogServer::ReplaceBundleBody(const std::string& name, std::string body) {
    std::lock_guard lock(mutex_);
    // at() throws std::out_of_range for a name that was never added.
    bundles_.at(name).body = std::move(body);
}

void AssetCatalogServer::SetCatalogBody(std::string body) {
    std::lock_guard lock(mutex_);
    catalogBody_ = std::move(body);
    catalogOverridden_ = true;
}

std::string AssetCatalogServer::ArchiveOf(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return bundles_.at(name).archive;
}

std::string AssetCatalogServer::CatalogJson() const {
    std::lock_guard lock(mutex_);
    // A flag decides, not the text itself, so an empty body can be served too.
    if (catalogOverridden_) {
        return catalogBody_;
    }
    nlohmann::json set = nlohmann::json::array();
    for (const std::string& name : order_) {
        const Bundle& bundle = bundles_.at(name);
        nlohmann::json assets = nlohmann::json::array();
        for (const Asset& a : bundle.assets) {
            assets.push_back({{"path", a.path}, {"name", a.name}});
        }
        nlohmann::json entry = {{"path", name}, {"asset_set", assets}};
        if (bundle.withHash) {
            // Hashed from the archive, not the body, so a replaced body no longer matches the
            // listed hash.
            entry["hash"] = Sha256Hex(bundle.archive);
        }
        set.push_back(entry);
    }
    return nlohmann::json::array({{{"id", 1}, {"assetbundle_set", set}}}).dump();
}

} // namespace hftest
