#pragma once
// A text or binary file of the resources folder (.csv, .json, .txt, .bytes, .xml ...), loaded by
// path without its extension. An engine object owned by the object registry; Resources creates it
// on first load and hands out the same object afterwards.

#include "runtime/engine/core/Object.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

class TextAsset : public Object {
public:
    TextAsset() = default;
    // A text asset made in code holds the given text.
    explicit TextAsset(std::string data) : data_(std::move(data)) {}

    // The content as text; a leading UTF-8 byte-order mark is left out.
    std::string text() const;
    // The content exactly as stored.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(data_.data()), data_.size()};
    }
    std::string GetTypeName() const override { return "engine::TextAsset"; }
    std::string ToString() const override { return text(); }

private:
    std::string data_;
};

} // namespace engine
