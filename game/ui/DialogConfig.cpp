/*
 * Turns the JSON text of a story dialog into plain values and refuses the whole dialog at the
 * first fault. Load checks the name, fetches the text asset and hands its text to Parse, which
 * sends each line through ReadLine and the required texts through ReadKey. The helpers return
 * false and leave a short reason in a string; Parse puts the line number before it, and Load logs
 * it with the caller and the dialog's name. No state is kept between calls.
 */
#include "game/ui/DialogConfig.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace game {

namespace {

using DialogJson = nlohmann::json;

// A refused name is shown with its odd characters masked, so a log line stays one readable line.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name.substr(0, DialogConfig::kMaxNameLength)) {
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    if (name.size() > DialogConfig::kMaxNameLength) {
        out += "...";
    }
    return out;
}

// Reads a required member. Missing, non-text and empty values fail alike, and `out` is written
// only on success.
bool ReadKey(const DialogJson& object, const char* member, std::string& out, std::string& error) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        error = std::string("\"") + member + "\" must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Fills `line` as it goes, so a failure can leave it half filled; Parse then drops it. Members not
// looked up here are ignored.
bool ReadLine(const DialogJson& item, DialogLine& line, std::string& error) {
    if (!item.is_object()) {
        error = "a line must be an object";
        return false;
    }
    if (!ReadKey(item, "text", line.text, error)) {
        return false;
    }
    if (auto speaker = item.find("speaker"); speaker != item.end()) {
        if (!speaker->is_number_integer()) {
            error = "\"speaker\" must be a role type number";
            return false;
        }
        // Read wide first: 3000000000 still fits here and is refused by the range test, where a
        // direct read as int would have narrowed it to another role's number.
        const auto value = speaker->get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            error = "\"speaker\" is out of range";
            return false;
        }
        line.speaker = static_cast<RoleType>(static_cast<int>(value));
    }
    // An empty list passes and leaves the line without choices, so the player treats it as a plain
    // line.
    if (auto choices = item.find("choices"); choices != item.end()) {
        if (!choices->is_array()) {
            error = "\"choices\" must be a list";
            return false;
        }
        for (const DialogJson& entry : *choices) {
            if (!entry.is_object()) {
                error = "a choice must be an object";
                return false;
            }
            DialogChoice choice;
            if (!ReadKey(entry, "text", choice.text, error) ||
                !ReadKey(entry, "choiceAction", choice.choiceAction, error)) {
                return false;
            }
            line.choices.push_back(std::move(choice));
        }
    }
    return true;
}

} // namespace

// The ranges are spelled out so that the answer depends neither on the locale nor on whether char
// is signed.
bool DialogConfig::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::optional<DialogConfig> DialogConfig::Parse(std::string_view text, std::string* error) {
    std::string why;
    auto fail = [&](std::string reason) -> std::optional<DialogConfig> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    if (text.size() > kMaxBytes) {
        return fail("the file is too large");
    }
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which is
    // tested next.
    const DialogJson root = DialogJson::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        return fail("not JSON");
    }
    if (!root.is_object()) {
        return fail("the dialog must be an object");
    }
    auto lines = root.find("lines");
    if (lines == root.end() || !lines->is_array() || lines->empty()) {
        return fail("\"lines\" must be a list of at least one line");
    }
    DialogConfig config;
    for (const DialogJson& item : *lines) {
        DialogLine line;
        if (!ReadLine(item, line, why)) {
            return fail("line " + std::to_string(config.lines.size() + 1) + ": " + why);
        }
        config.lines.push_back(std::move(line));
    }
    return config;
}

std::optional<DialogConfig> DialogConfig::Load(const std::string& name, const char* caller) {
    if (!IsValidName(name)) {
        engine::Debug::LogError(std::string(caller) + ": refused dialog name [" + Printable(name) + "]");
        return std::nullopt;
    }
    auto* asset = engine::Resources::Load<engine::TextAsset>(std::string(kFolder) + "/" + name);
    if (asset == nullptr) {
        engine::Debug::LogError(std::string(caller) + ": no dialog [" + name + "]");
        return std::nullopt;
    }
    std::string why;
    std::optional<DialogConfig> config = Parse(asset->text(), &why);
    if (!config) {
        engine::Debug::LogError(std::string(caller) + ": dialog [" + name + "] is malformed: " + why);
        return std::nullopt;
    }
    // Parse sees only the text, so a config taken straight from Parse has an empty name.
    config->name = name;
    return config;
}

} // namespace game
