/*
 * Keeps one process-wide list of tags, created from the built-in ones on first use. Lookups scan
 * it linearly, and additions go through Add, which keeps entries unique and non-empty.
 */
#include "runtime/engine/core/Tags.h"

#include <algorithm>

namespace engine {

namespace {
const std::vector<std::string>& BuiltIn() {
    static const std::vector<std::string> tags{"Untagged", "MainCamera", "Player",        "Respawn",
                                               "Finish",   "EditorOnly", "GameController"};
    return tags;
}
std::vector<std::string>& TagsTable() {
    static std::vector<std::string> table = BuiltIn();
    return table;
}
} // namespace

bool Tags::IsDefined(std::string_view tag) {
    const auto& t = TagsTable();
    return std::find(t.begin(), t.end(), tag) != t.end();
}

void Tags::Add(std::string tag) {
    if (!tag.empty() && !IsDefined(tag)) {
        TagsTable().push_back(std::move(tag));
    }
}

void Tags::Set(std::vector<std::string> tags) {
    // Starting from the built-ins keeps them first in the table; Add then drops empty strings and
    // repeats, so passing "Player" again changes nothing.
    TagsTable() = BuiltIn();
    for (auto& t : tags) {
        Add(std::move(t));
    }
}

std::vector<std::string> Tags::All() {
    return TagsTable();
}

void Tags::ResetToDefaults() {
    TagsTable() = BuiltIn();
}

std::string Tags::NotDefinedMessage(std::string_view tag) {
    return "Tag: " + std::string(tag) + " is not defined.";
}

} // namespace engine
