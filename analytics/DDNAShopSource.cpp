/*
 * Gives each named shop source its event text and any other value its number.
 */
#include "analytics/DDNAShopSource.h"

namespace analytics {

std::string DDNAShopSourceName(DDNAShopSource source) {
    switch (source) {
    case DDNAShopSource::None:
        return "None";
    case DDNAShopSource::OOM:
        return "OOM";
    case DDNAShopSource::OOC:
        return "OOC";
    case DDNAShopSource::OOG:
        return "OOG";
    case DDNAShopSource::OOE:
        return "OOE";
    case DDNAShopSource::OOF:
        return "OOF";
    }
    // Value 5 lies between OOE and OOF without a name, so it gives "5".
    return std::to_string(static_cast<int>(source));
}

} // namespace analytics
