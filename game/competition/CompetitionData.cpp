#include "game/competition/CompetitionData.h"

#include "runtime/base/Format.h"
#include "studio/core/localization/GameLocalization.h"

namespace game {

std::string CompetitionData::GetNameByLanguage(int level) {
    return studio::GameLocalization::Get(base::Format("txt_competion_name_{0:D2}", level));
}

} // namespace game
