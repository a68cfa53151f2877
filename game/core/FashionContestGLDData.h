#pragma once
// FashionContestGLDData: the fashion contest's settings from the design table "FashionContest".
// The fashion-contest module creates one when it sets up its data and calls Init; the contest's
// multiplayer adapter reads the blue energy default from it. Members a table does not name keep 0.

#include "game/core/FashionContestGLDTool.h"
#include "runtime/json/JsonFields.h"

namespace game {

class FashionContestGLDData {
public:
    int blue_energy_default = 0;
    int max_finished_count = 0;

    HF_JSON_FIELDS(FashionContestGLDData, blue_energy_default, max_finished_count)

    void Init() { FashionContestGLDTool::Init(*this, GameGLDDefine::GLD_NAME_FashionContest); }
};

} // namespace game
