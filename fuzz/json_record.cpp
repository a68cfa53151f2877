// Feeds arbitrary bytes to the JSON readers: the record mapper (both styles, fresh and overwriting
// reads) and the untyped tree. Whatever parses must write back to text that parses to the same thing.

#include "runtime/base/OrderedMap.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/json/Value.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every input passes through the record mapper once per style, then through the untyped tree.
// Record mixes narrow and wide numbers, optionals, enums, containers, nested Items and a raw
// json::Value, so one text can reach many conversions. A broken expectation ends in Check, which
// aborts the process.
enum class Kind { None = 0, First = 1, Second = 7 };
HF_JSON_ENUM(Kind, None, First, Second)

struct Item {
    std::string name;
    std::int64_t count = 0;
    std::optional<double> weight;
    HF_JSON_FIELDS(Item, name, count, weight)
};

struct Record {
    bool flag = false;
    // Holds -128 to 127, so a number such as 300 in the input does not fit.
    std::int8_t small = 0;
    std::uint32_t unsignedValue = 0;
    std::int64_t big = 0;
    float ratio = 0;
    std::string text;
    std::optional<std::string> note;
    Kind kind = Kind::None;
    std::vector<Kind> kinds;
    std::list<Item> items;
    std::optional<Item> extra;
    base::OrderedMap<std::string, std::vector<int>> lists;
    base::DateTime when;
    json::Value data;
    HF_JSON_ENUMS_AS_NAMES()
    HF_JSON_FIELDS(Record, flag, small, unsignedValue, big, ratio, text, note, kind, kinds, items, extra,
                   lists, when, data)
};

// Unlike assert, this still runs when NDEBUG is defined.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Borrows the input buffer, which has no terminating zero, so readers must stop at its length.
    std::string_view text(reinterpret_cast<const char*>(data), size);

    for (json::Style style : {json::Style::ObjectMapper, json::Style::EngineUtility}) {
        json::Settings settings{style, nullptr};
        auto read = json::FromJson<Record>(text, settings);
        if (read.ok()) {
            std::string written = json::ToJson(read.value(), settings);
            auto again = json::FromJson<Record>(written, settings);
            Check(again.ok());
            // Compares the two written texts, not the input, so spacing in the input does not
            // matter.
            Check(json::ToJson(again.value(), settings) == written);
        } else {
            Check(!read.error().message.empty());
        }
        Record held;
        held.text = "kept";
        auto overwrite = json::FromJsonOverwrite(text, held, settings);
        // A failed overwrite must leave text alone; after success it may hold anything.
        Check(overwrite.ok() || held.text == "kept");
    }

    auto tree = json::Value::Parse(text);
    if (tree.ok()) {
        auto again = json::Value::Parse(tree.value().ToJson());
        Check(again.ok());
        Check(again.value().ToJson() == tree.value().ToJson());
        (void)tree.value().GetInt64("code");
        (void)tree.value().GetString("message");
    }
    return 0;
}
