#pragma once
// The store the running platform buys and ranks through, as the social configuration tables name
// it: "google" on Android, "ios" on every other platform. A row whose store is "all" serves both.
#include "runtime/engine/app/Application.h"

#include <string>

namespace fw {

inline std::string CurrentStoreType() {
    return engine::Application::platform() == engine::RuntimePlatform::Android ? "google" : "ios";
}

// The first row (in table order) with that name for the current store or for "all"; none when no
// row matches.
template <class Row, class Rows>
const Row* FindStoreRow(const Rows& rows, const std::string& name, const std::string& storeType) {
    for (const Row& row : rows) {
        if (row.name == name && (row.store == storeType || row.store == "all")) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace fw
