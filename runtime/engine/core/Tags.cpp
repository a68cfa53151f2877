#include "runtime/engine/core/Tags.h"

#include <algorithm>

namespace engine {

namespace {
const std::vector<std::string>& BuiltIn() {
    static const std::vector<std::string> tags{"Untagged", "MainCamera", "Player",        "Respawn",
                                               "Finish",   "EditorOnly", "GameController"};
    return tags;
}
std::vector<std::string>& Table() {
    static std::vector<std::string> table = BuiltIn();
    return table;
}
} // namespace

bool Tags::IsDefined(std::string_view tag) {
    const auto& t = Table();
    return std::find(t.begin(), t.end(), tag) != t.end();
}

void Tags::Add(std::string tag) {
    if (!tag.empty() && !IsDefined(tag)) {
        Table().push_back(std::move(tag));
    }
}

void Tags::Set(std::vector<std::string> tags) {
    Table() = BuiltIn();
    for (auto& t : tags) {
        Add(std::move(t));
    }
}

std::vector<std::string> Tags::All() {
    return Table();
}

void Tags::ResetToDefaults() {
    Table() = BuiltIn();
}

std::string Tags::NotDefinedMessage(std::string_view tag) {
    return "Tag: " + std::string(tag) + " is not defined.";
}

} // namespace engine
