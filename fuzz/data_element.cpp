// Data trees come from configs and server answers: DataElement::Parse must either build a tree or
// throw DataParseException. Every tree it builds must write itself out as text that parses again,
// and every conversion of its leaves must give a value or throw InvalidCastException.

#include "framework/data/DataElement.h"
#include "runtime/engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Convert(const fw::DataElementPtr& e) {
    auto attempt = [&](auto&& read) {
        try {
            (void)read(e);
        } catch (const fw::InvalidCastException&) {
        }
    };
    attempt(fw::DataElement::ToText);
    attempt(fw::DataElement::ToInt32);
    attempt(fw::DataElement::ToBool);
    attempt(fw::DataElement::ToDouble);
    attempt(fw::DataElement::ToInt64);
    attempt(fw::DataElement::ToUInt64);
    attempt(fw::DataElement::ToByte);
    attempt(fw::DataElement::ToChar);
    attempt(fw::DataElement::ToDecimal);
    attempt(fw::DataElement::ToDateTime);
    attempt(fw::DataElement::ToDateTimeOffset);
    attempt(fw::DataElement::ToTimeSpan);
    attempt(fw::DataElement::ToGuid);
    attempt(fw::DataElement::ToUri);
}

void Walk(const fw::DataElementPtr& e, int depth) {
    if (!e || depth > 64) {
        return;
    }
    switch (e->GetDataType()) {
    case fw::DataType::Object:
        for (const auto& pair : e->GetDataPairs()) {
            Walk(e->Get(pair.first), depth + 1);
        }
        break;
    case fw::DataType::Array:
        for (int i = 0; i < e->Count(); ++i) {
            Walk(e->At(i), depth + 1);
        }
        break;
    default:
        Convert(e);
        (void)e->ToString();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    fw::DataElementPtr root;
    try {
        root = fw::DataElement::Parse(text);
    } catch (const fw::DataParseException&) {
        return 0;
    }
    if (!root) {
        return 0;
    }
    (void)root->ToString();
    Walk(root, 0);

    const auto type = root->GetDataType();
    if (type == fw::DataType::Object || type == fw::DataType::Array) {
        std::string written;
        root->Write(written);
        try {
            (void)fw::DataElement::Parse(written);
        } catch (const fw::DataParseException&) {
            std::abort(); // the tree wrote text it can't read back
        }
    }
    return 0;
}
