#pragma once
// An asset reference carried in lists by configuration and shared records: an id, what kind of
// asset it is, and a value whose meaning depends on the kind (a resource path, a text, an image
// address). A plain value; records own their lists of it.

#include "runtime/json/JsonFields.h"

#include <string>

namespace fw {

enum class AssetType { Image = 0, Template = 1, String = 2, ServerImage = 3 };

// "Image", "Template", "String", "ServerImage", or the number for any other value.
std::string AssetTypeName(AssetType type);

struct AssetData {
    std::string id;
    AssetType assetType = AssetType::Image;
    std::string value;

    AssetData() = default;
    AssetData(std::string id_, AssetType type, std::string value_)
        : id(std::move(id_)), assetType(type), value(std::move(value_)) {}

    AssetData Clone() const { return *this; }
    // "[AssetData: Id=<id>, Type=<type name>, Value=<value>]".
    std::string ToString() const;

    HF_JSON_FIELDS(AssetData, id, assetType, value)
};

} // namespace fw
