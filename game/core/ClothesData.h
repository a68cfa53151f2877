#pragma once
// ClothesData: one piece of clothing or tack from the design table "ClothConfig" (one item per
// row after the header). The design-data registry (GameAssetsControl) builds the catalogue of them
// and shares the records by pointer with the dress-up screens, the avatars and the rewards; a
// record never changes after it was read. Also the clothes types, the lock kinds and the role keys
// the rows use.

#include "game/core/CsvParser2.h"
#include "runtime/json/JsonFields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The slot on the avatar an item is worn in; the numbers appear in stored records.
enum class ClothesType {
    None = 9999,
    Body = 0,
    Head = 1,
    Eyeball = 2,
    Eyebrow = 3,
    Eyelash = 4,
    Tongue = 5,
    Tooth = 6,
    Skin = 20,
    Tops = 50,
    Pants = 51,
    Shoes = 52,
    Hair = 53,
    HeadGear = 54,
    Accessories = 55,
    HorseTail = 203,
    HorseSkin = 220,
    HorseGender = 221,
    HorseBag = 222,
    Saddle = 250,
    Bridle = 251,
    LegWarmers = 252,
    Clevis = 253,
};

// Lock kinds shared by the clothes and the store's lockable items.
enum class MirraLockType { Non = 0, RV = 1, IAP = 2, Gold = 3, Level = 4, Activity = 5 };

// Role keys of `roleList`.
struct ClothesDefine {
    static constexpr const char* girl = "girl";
    static constexpr const char* boy = "boy";
    static constexpr const char* horse = "horse";
};

// The member of that name, or of that number; none for any other text.
std::optional<ClothesType> ClothesTypeFromText(const std::string& text);
std::optional<MirraLockType> LockTypeFromText(const std::string& text);
// The member's name ("Tops"), or its number for a value that names no member.
std::string ClothesTypeName(ClothesType type);

struct ClothesData {
    std::string id = "cloth_01";
    ClothesType type = ClothesType::Body;
    std::vector<std::string> roleList;
    std::string model = "top_001";
    std::vector<std::string> materials;
    int order = 0;
    int showStatus = 1;
    MirraLockType lockType = MirraLockType::Non;
    int coin = 0;
    int diamond = 0;
    int level = 1;
    int style = 0;
    std::string specialOfferTag;
    int bundleTag = 0;
    std::vector<std::string> tagList;
    int doubleMats = 0;

    // The placeholder record (defaults above).
    ClothesData() = default;
    // The item of one table row. An empty cell 0 makes a spacer: `type` None and nothing else read.
    // A type or lock name the game does not know is logged with the item id; the type then reads
    // None (the catalogue drops the row) and the lock Non. Integer cells that do not read give 0.
    explicit ClothesData(const GLDRow& row);

    HF_JSON_FIELDS(ClothesData, id, type, roleList, model, materials, order, showStatus, lockType, coin,
                   diamond, level, style, specialOfferTag, bundleTag, tagList, doubleMats)
};

// Catalogue records are shared: the same item sits in the list, the id map and the type lists.
using ClothesDataPtr = std::shared_ptr<const ClothesData>;

} // namespace game
