// Asset catalogs come from the asset server: any body must either give a catalog or be refused
// with an exception the asset manager turns into its empty catalog. A catalog must only ever name
// well-formed bundles with well-formed hashes, must serve every listed path from the last well-formed
// bundle entry that lists it, with that entry's asset name, and must know no path it was not given.

#include "framework/data/DataElement.h"
#include "framework/kernel/assets/AssetManager.h"
#include "framework/kernel/assets/BundleManager.h"
#include "runtime/engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using fw::DataElement;
using fw::DataElementPtr;
using fw::DataType;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Expected {
    std::string bundle;
    std::string name; // the JSON text of the entry's "name" element
};

// What the catalog element says, read independently: path -> the last well-formed entry's bundle.
std::map<std::string, Expected> ExpectedIndex(const DataElementPtr& element) {
    std::map<std::string, Expected> index;
    const DataElementPtr bundles = element->Get("assetbundle_set");
    if (!bundles || bundles->GetDataType() != DataType::Array) {
        return index;
    }
    for (int b = 0; b < bundles->Count(); ++b) {
        const DataElementPtr bundle = bundles->At(b);
        const std::string name = DataElement::ToText(bundle->Get("path"));
        const std::string hash = DataElement::ToText(bundle->Get("hash"));
        if (!fw::BundleManager::IsValidBundleName(name) ||
            (!hash.empty() && !fw::BundleManager::IsValidSha256(hash))) {
            continue;
        }
        const DataElementPtr assets = bundle->Get("asset_set");
        if (!assets || assets->GetDataType() != DataType::Array) {
            continue;
        }
        for (int a = 0; a < assets->Count(); ++a) {
            const DataElementPtr asset = assets->At(a);
            const DataElementPtr assetName = asset->Get("name");
            index[DataElement::ToText(asset->Get("path"))] =
                Expected{name, assetName ? assetName->ToString() : std::string()};
        }
    }
    return index;
}

void CheckCatalog(const DataElementPtr& element) {
    std::optional<fw::AssetManager::AssetCatalog> catalog;
    try {
        catalog.emplace(element);
    } catch (const std::exception&) {
        return; // the manager logs "catalog cannot be read" and keeps an empty catalog
    }
    for (const auto& [bundle, hash] : catalog->BundleHashes()) {
        Check(fw::BundleManager::IsValidBundleName(bundle));
        Check(hash.empty() || fw::BundleManager::IsValidSha256(hash));
    }
    const std::map<std::string, Expected> expected = ExpectedIndex(element);
    for (const auto& [path, want] : expected) {
        const DataElementPtr entry = (*catalog)[path];
        Check(entry != nullptr && !entry->IsNull());
        const std::string bundle = DataElement::ToText(entry->Get("bundle"));
        Check(bundle == want.bundle);
        Check(catalog->BundleHashes().count(bundle) == 1);
        const DataElementPtr name = entry->Get("name");
        Check((name ? name->ToString() : std::string()) == want.name);
    }
    // A path the body never gave is unknown.
    std::string stranger = "\x01unlisted";
    while (expected.count(stranger) != 0) {
        stranger += '\x01';
    }
    const DataElementPtr none = (*catalog)[stranger];
    Check(none != nullptr && DataElement::ToText(none->Get("bundle")).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const std::string body(reinterpret_cast<const char*>(data), size);
    DataElementPtr document;
    try {
        document = DataElement::Parse(body);
    } catch (const fw::DataParseException&) {
        return 0; // the manager logs the bad body and keeps an empty catalog
    }
    Check(document != nullptr);
    // The manager logs what it received before it reads it.
    (void)document->ToString();
    if (document->GetDataType() == DataType::Array && document->Count() > 0) {
        CheckCatalog(document->At(0));
    }
    // A reader given any element (not only the first of an array) must hold up as well.
    CheckCatalog(document);
    return 0;
}
