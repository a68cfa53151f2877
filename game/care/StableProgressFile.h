#pragma once
// StableProgressFile: the two progress files of the stable's activities in the persistent data
// folder. "/StableHorseShoes.txt" holds the hooves still to shoe and those already shod,
// {"requireList":[...],"fixedList":[...]}; "/StableStack.txt" holds the wheat-pack slots still
// empty, [..]. Both are written whole as compact JSON after every change. A file that cannot be read
// as its shape, or that names a hoof or slot out of range or twice, reads as absent, so the caller
// draws a new set. A static class; the scene manager is its only user.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct StableHorseShoesProgress {
    std::vector<int> requireList;
    std::vector<int> fixedList;
};

class StableProgressFile {
public:
    static constexpr const char* kHorseShoesFile = "/StableHorseShoes.txt";
    static constexpr const char* kStackFile = "/StableStack.txt";
    static constexpr const char* requireKey = "requireList";
    static constexpr const char* fixedKey = "fixedList";
    static constexpr int kHoofCount = 4;
    static constexpr int kSlotCount = 16;

    // None when the text is not the horseshoe shape (an object with an int array "requireList", an
    // optional int array "fixedList"), or an index is outside 0..3 or appears twice across both.
    static std::optional<StableHorseShoesProgress> ParseHorseShoes(std::string_view text);
    static std::string WriteHorseShoes(const StableHorseShoesProgress& progress);
    // None when the text is not an int array, or an index is outside 0..15 or repeated.
    static std::optional<std::vector<int>> ParseStack(std::string_view text);
    static std::string WriteStack(const std::vector<int>& emptySlots);

    // The file's full path in the persistent data folder.
    static std::string PathOf(const char* file);
    // Reads the file; none (logged unless it is simply missing) when it is absent as above.
    static std::optional<StableHorseShoesProgress> LoadHorseShoes();
    static std::optional<std::vector<int>> LoadStack();
    // Writes the file whole; false (logged) when it cannot be written.
    static bool SaveHorseShoes(const StableHorseShoesProgress& progress);
    static bool SaveStack(const std::vector<int>& emptySlots);
};

} // namespace game
