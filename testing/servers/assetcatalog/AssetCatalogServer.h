#pragma once
// AssetCatalogServer: a local asset server for tests, on a real loopback socket. It answers
// GET /api/assetcatalogs with the catalog of the bundles added to it, and GET /<name>.bundle with
// each bundle's archive, so one server stands for both the asset server and the bundle server.
// Bundles come from bundle folders (packed once when added); each is listed with its SHA-256
// unless told otherwise. Faults (error status, dropped connection, bad body, delay) go through
// http(). A test owns one instance; it listens from construction until destruction.
#include "testing/http/LoopbackHttpServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace hftest {

class AssetCatalogServer {
public:
    struct Asset {
        std::string path; // the resource path callers ask for
        std::string name; // the asset's name inside the bundle
    };

    static constexpr const char* kCatalogPath = "/api/assetcatalogs";

    AssetCatalogServer();

    // Serves the bundle folder's archive at "/<name>.bundle" and lists it in the catalog with the
    // given assets; withHash adds the archive's SHA-256 as "hash". Replaces a bundle of that name.
    void AddBundle(const std::string& name, const std::string& folder, std::vector<Asset> assets,
                   bool withHash = true);
    // Serves other bytes for the bundle from now on (the catalog keeps the hash it listed).
    void ReplaceBundleBody(const std::string& name, std::string body);
    // Answers the catalog path with exactly this text from now on (for malformed catalogs).
    void SetCatalogBody(std::string body);

    // The catalog document as served.
    std::string CatalogJson() const;
    // The archive bytes of a bundle as first packed.
    std::string ArchiveOf(const std::string& name) const;
    static std::string Sha256Hex(const std::string& bytes);

    LoopbackHttpServer& http() { return http_; }
    std::string host() const { return "127.0.0.1"; }
    int port() const { return http_.port(); }
    std::size_t CatalogRequests() const { return http_.RequestCount(kCatalogPath); }
    std::size_t BundleRequests(const std::string& name) const {
        return http_.RequestCount("/" + name + ".bundle");
    }

private:
    struct Bundle {
        std::string archive;
        std::string body;
        std::vector<Asset> assets;
        bool withHash = true;
    };

    mutable std::mutex mutex_; // guards bundles_, order_, catalogBody_ (read by the server threads)
    std::map<std::string, Bundle> bundles_;
    std::vector<std::string> order_;
    std::string catalogBody_;
    bool catalogOverridden_ = false;
    LoopbackHttpServer http_;
};

} // namespace hftest
