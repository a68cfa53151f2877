/*
 * Turns the stable's two progress sets into JSON text and back, and moves that text to and from
 * disk. Loading runs ReadFile, then a parser that checks the indices through IndexArray; saving
 * builds the text and hands it to WriteFile. A failed read or parse comes back as an empty
 * optional.
 */
#include "game/care/StableProgressFile.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"

#include <nlohmann/json.hpp>

#include <set>

namespace game {

namespace {

// The array's ints, each within 0..limit-1 and not yet in seen; none otherwise.
std::optional<std::vector<int>> IndexArray(const nlohmann::json& array, int limit, std::set<int>& seen) {
    // The caller owns seen, so passing the same set for two arrays also rejects an index they
    // share: requireList [0,2] with fixedList [2] fails on the second 2. An empty array is valid
    // and gives an empty list.
    if (!array.is_array()) {
        return std::nullopt;
    }
    std::vector<int> indices;
    for (const nlohmann::json& entry : array) {
        if (!entry.is_number_integer()) {
            return std::nullopt;
        }
        // Read as long long so the range check sees the whole number; narrowed to int first,
        // 4294967296 would become 0 and pass.
        const long long value = entry.get<long long>();
        if (value < 0 || value >= limit || !seen.insert(static_cast<int>(value)).second) {
            return std::nullopt;
        }
        indices.push_back(static_cast<int>(value));
    }
    return indices;
}

nlohmann::json Parse(std::string_view text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // neither object nor array and so fails the callers' shape checks.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

std::optional<std::string> ReadFile(const char* file) {
    const std::string path = StableProgressFile::PathOf(file);
    // A missing file returns before the log line below, which is kept for a file that exists but
    // cannot be read.
    if (!engine::File::Exists(path)) {
        return std::nullopt;
    }
    std::optional<std::string> text = engine::File::ReadAllText(path);
    if (!text) {
        engine::Debug::LogError(std::string("StableProgressFile: cannot read ") + file + "; a new set is drawn");
    }
    return text;
}

bool WriteFile(const char* file, const std::string& text) {
    if (engine::File::WriteAllText(StableProgressFile::PathOf(file), text)) {
        return true;
    }
    engine::Debug::LogError(std::string("StableProgressFile: cannot write ") + file);
    return false;
}

} // namespace

std::optional<StableHorseShoesProgress> StableProgressFile::ParseHorseShoes(std::string_view text) {
    const nlohmann::json json = Parse(text);
    // The key must be known to exist before json[requireKey], since operator[] on a const object
    // cannot add a missing one.
    if (!json.is_object() || !json.contains(requireKey)) {
        return std::nullopt;
    }
    std::set<int> seen;
    std::optional<std::vector<int>> require = IndexArray(json[requireKey], kHoofCount, seen);
    if (!require) {
        return std::nullopt;
    }
    StableHorseShoesProgress progress;
    progress.requireList = std::move(*require);
    // An invalid fixedList discards the whole set, requireList included; a missing one leaves
    // fixedList empty.
    if (json.contains(fixedKey)) {
        std::optional<std::vector<int>> fixed = IndexArray(json[fixedKey], kHoofCount, seen);
        if (!fixed) {
            return std::nullopt;
        }
        progress.fixedList = std::move(*fixed);
    }
    return progress;
}

std::string StableProgressFile::WriteHorseShoes(const StableHorseShoesProgress& progress) {
    // ordered_json keeps insertion order, so the text reads {"requireList":[1,3],"fixedList":[0]};
    // plain json would sort fixedList first.
    nlohmann::ordered_json json;
    json[requireKey] = progress.requireList;
    json[fixedKey] = progress.fixedList;
    return json.dump();
}

std::optional<std::vector<int>> StableProgressFile::ParseStack(std::string_view text) {
    std::set<int> seen;
    return IndexArray(Parse(text), kSlotCount, seen);
}

std::string StableProgressFile::WriteStack(const std::vector<int>& emptySlots) {
    return nlohmann::json(emptySlots).dump();
}

std::string StableProgressFile::PathOf(const char* file) {
    // No separator is added because the file constants begin with a slash.
    return engine::Application::persistentDataPath() + file;
}

std::optional<StableHorseShoesProgress> StableProgressFile::LoadHorseShoes() {
    std::optional<std::string> text = ReadFile(kHorseShoesFile);
    if (!text) {
        return std::nullopt;
    }
    std::optional<StableHorseShoesProgress> progress = ParseHorseShoes(*text);
    if (!progress) {
        engine::Debug::LogError(std::string("StableProgressFile: ") + kHorseShoesFile +
                                " is not a valid hoof set; a new set is drawn");
    }
    return progress;
}

std::optional<std::vector<int>> StableProgressFile::LoadStack() {
    std::optional<std::string> text = ReadFile(kStackFile);
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::vector<int>> slots = ParseStack(*text);
    if (!slots) {
        engine::Debug::LogError(std::string("StableProgressFile: ") + kStackFile +
                                " is not a valid slot list; a new set is drawn");
    }
    return slots;
}

bool StableProgressFile::SaveHorseShoes(const StableHorseShoesProgress& progress) {
    return WriteFile(kHorseShoesFile, WriteHorseShoes(progress));
}

bool StableProgressFile::SaveStack(const std::vector<int>& emptySlots) {
    return WriteFile(kStackFile, WriteStack(emptySlots));
}

} // namespace game
