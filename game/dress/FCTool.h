#pragma once
// FCTool: what the contest screens share to read an entry's look and to name times: the girl's
// clothes of a submitted role record, clothes rows by id, a girl role in given clothes, the
// connection-failure popup and a key that sorts later times first. Static.

#include "game/core/ClothesData.h"
#include "game/ui/RoleData.h"

#include <optional>
#include <string>
#include <vector>

namespace base {
class DateTime;
}

namespace game {

class FCTool {
public:
    // The girl's clothes types that contest previews list, in order.
    static const std::vector<ClothesType>& clothesTypes();

    // The girl's clothes of a submitted role record (a null or empty text counts as "{}"); none when
    // the record has no girl or cannot be read (logged with the text's size).
    static std::optional<std::vector<ClothesDataPtr>> GetClothesDataList(const std::string& roleJson);
    // The clothes rows of the ids in order; ids that name no row are left out.
    static std::vector<ClothesDataPtr> GetClothesDataList(const std::vector<std::string>& ids);
    static RoleData CreateGirlData(const std::vector<std::string>& ids);
    // "Popup_InternetFailed" with any network, else "Popup_NoInternet".
    static void ShowFailedPopup();
    // Whole seconds from `now` to DateTime's maximum, twelve digits: later times give smaller keys.
    static std::string GetTimeKey(const base::DateTime& now);
    static std::string GetTimeKey();
};

} // namespace game
