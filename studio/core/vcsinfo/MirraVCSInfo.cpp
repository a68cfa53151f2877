/*
 * Turns the text of a build record into a MirraVCSInfo in two steps, parsing to a tree and then
 * mapping the tree onto the fields; the first step that fails supplies the error text.
 */
#include "studio/core/vcsinfo/MirraVCSInfo.h"

#include "runtime/json/JsonMapper.h"

namespace studio {

std::optional<MirraVCSInfo> MirraVCSInfo::Read(std::string_view text, std::string* error) {
    json::Settings settings;
    settings.style = json::Style::EngineUtility;
    auto tree = json::ParseTree(text);
    if (!tree) {
        if (error != nullptr) {
            *error = tree.error().ToString();
        }
        return std::nullopt;
    }
    // Valid JSON such as null parses without error, so it is turned away here.
    if (!tree.value().is_object()) {
        if (error != nullptr) {
            *error = "not a JSON object";
        }
        return std::nullopt;
    }
    auto read = json::FromTree<MirraVCSInfo>(tree.value(), settings);
    if (!read) {
        if (error != nullptr) {
            *error = read.error().ToString();
        }
        return std::nullopt;
    }
    return std::move(read).value();
}

} // namespace studio
