/*
 * Keeps one LocalizationTable for each of the two static lookup classes and fetches it from the
 * engine's world on every call, so neither class holds state of its own.
 */
#include "studio/core/localization/MirraLocalization.h"

#include "studio/core/localization/GameLocalization.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace studio {

namespace {
// World is asked by type, so two separate tables need two wrapper types.
struct MirraTable {
    LocalizationTable table{LocalizationTable::Variant::Studio, "MirraLocalization"};
};
struct GameTable {
    LocalizationTable table{LocalizationTable::Variant::Game, "GameLocalization"};
};
} // namespace

LocalizationTable& MirraLocalization::Table() {
    return detail::World<MirraTable>().table;
}

LocalizationTable& GameLocalization::Table() {
    return detail::World<GameTable>().table;
}

} // namespace studio
