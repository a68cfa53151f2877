/*
 * Reads one row of the clothes table into a ClothesData record and translates clothes types and
 * lock kinds between text and enumeration. Two constant name tables serve the translations, so a
 * new member has to be added there before a row can use it. The row constructor takes each field
 * from a fixed column through helpers that check the row's length, so a short row reads as empty
 * cells. Cell 0 decides first whether the rest of the row is read at all.
 */
#include "game/core/ClothesData.h"

#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The array size has to equal the number of entries. A spare slot would be filled with value 0
// (Body) and a null name, and the text comparison in FromText cannot take a null name.
constexpr std::array<std::pair<ClothesType, const char*>, 23> kTypeNames = {{
    {ClothesType::None, "None"},
    {ClothesType::Body, "Body"},
    {ClothesType::Head, "Head"},
    {ClothesType::Eyeball, "Eyeball"},
    {ClothesType::Eyebrow, "Eyebrow"},
    {ClothesType::Eyelash, "Eyelash"},
    {ClothesType::Tongue, "Tongue"},
    {ClothesType::Tooth, "Tooth"},
    {ClothesType::Skin, "Skin"},
    {ClothesType::Tops, "Tops"},
    {ClothesType::Pants, "Pants"},
    {ClothesType::Shoes, "Shoes"},
    {ClothesType::Hair, "Hair"},
    {ClothesType::HeadGear, "HeadGear"},
    {ClothesType::Accessories, "Accessories"},
    {ClothesType::HorseTail, "HorseTail"},
    {ClothesType::HorseSkin, "HorseSkin"},
    {ClothesType::HorseGender, "HorseGender"},
    {ClothesType::HorseBag, "HorseBag"},
    {ClothesType::Saddle, "Saddle"},
    {ClothesType::Bridle, "Bridle"},
    {ClothesType::LegWarmers, "LegWarmers"},
    {ClothesType::Clevis, "Clevis"},
}};

constexpr std::array<std::pair<MirraLockType, const char*>, 6> kLockNames = {{
    {MirraLockType::Non, "Non"},
    {MirraLockType::RV, "RV"},
    {MirraLockType::IAP, "IAP"},
    {MirraLockType::Gold, "Gold"},
    {MirraLockType::Level, "Level"},
    {MirraLockType::Activity, "Activity"},
}};

// An enumeration member by its name or its number, as the table may give either.
template <class Enum, std::size_t N>
std::optional<Enum> FromText(const std::array<std::pair<Enum, const char*>, N>& names,
                             const std::string& text) {
    int number = 0;
    const bool numeric = base::TryParseInt(text, number);
    for (const auto& [value, name] : names) {
        // Text that reads as a number is compared with the values only, other text with the names
        // only, and case counts: "50" gives Tops, "Tops" gives Tops, while "tops" and "7" give
        // nothing.
        if (numeric ? static_cast<int>(value) == number : text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Pieces between the separators, empty ones kept ("girl," gives "girl" and "").
std::vector<std::string> SplitKeepEmpty(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(separator, begin);
        // There is always at least one piece: an empty text gives a list holding one empty string,
        // not an empty list.
        pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) {
            return pieces;
        }
        begin = end + 1;
    }
}

const std::string& Cell(const GLDRow& row, std::size_t index) {
    // Static, because the function returns a reference and callers hold on to it after the call.
    static const std::string empty;
    return index < row.size() ? row[index] : empty;
}

int IntCell(const GLDRow& row, std::size_t index) {
    // A missing or unreadable cell gives 0 and not the field's default: a row that ends before
    // cell 10 gets level 0, although the placeholder record has level 1.
    int value = 0;
    base::TryParseInt(Cell(row, index), value);
    return value;
}

} // namespace

std::optional<ClothesType> ClothesTypeFromText(const std::string& text) {
    return FromText(kTypeNames, text);
}

std::optional<MirraLockType> LockTypeFromText(const std::string& text) {
    return FromText(kLockNames, text);
}

std::string ClothesTypeName(ClothesType type) {
    for (const auto& [value, name] : kTypeNames) {
        if (value == type) {
            return name;
        }
    }
    // This number does not convert back, as ClothesTypeFromText returns only values found in the
    // table.
    return std::to_string(static_cast<int>(type));
}

ClothesData::ClothesData(const GLDRow& row) {
    const std::string& typeText = Cell(row, 0);
    if (typeText.empty()) {
        // The other fields keep their member defaults here, so a spacer still carries the id
        // "cloth_01"; tell spacers by their type, not by their id.
        type = ClothesType::None;
        return;
    }
    // The id is read before the type is checked so that the error messages below can name the
    // item.
    id = Cell(row, 2);
    if (auto parsed = ClothesTypeFromText(typeText)) {
        type = *parsed;
    } else {
        engine::Debug::LogError("ClothesData->ClothesData: [" + id + "] has the unknown clothes type [" +
                                typeText + "]; the item is left out");
        type = ClothesType::None;
        return;
    }
    roleList = SplitKeepEmpty(Cell(row, 1), ',');
    model = Cell(row, 3);
    materials = SplitKeepEmpty(Cell(row, 4), ',');
    order = IntCell(row, 5);
    if (auto lock = LockTypeFromText(Cell(row, 6))) {
        lockType = *lock;
    } else {
        engine::Debug::LogError("ClothesData->ClothesData: [" + id + "] has the unknown lock type [" +
                                Cell(row, 6) + "]; it reads as Non");
    }
    showStatus = IntCell(row, 7);
    coin = IntCell(row, 8);
    diamond = IntCell(row, 9);
    level = IntCell(row, 10);
    style = IntCell(row, 11);
    specialOfferTag = Cell(row, 12);
    bundleTag = IntCell(row, 13);
    doubleMats = IntCell(row, 14);
    // Without this test an empty cell would give one empty tag. roleList and materials have no
    // such test, so for an empty cell they hold a single empty string.
    if (!Cell(row, 15).empty()) {
        tagList = SplitKeepEmpty(Cell(row, 15), ';');
    }
}

} // namespace game
