// Feeds arbitrary bytes to the game save's cloud-copy import (ResumeDataByJson). A refused text
// keeps the save as it was; an accepted one exports to text that imports again and exports the
// same, and its dressage record reads within its ranges.

#include "game/competition/DressageCompetiitonSaveData.h"
#include "game/core/GameSaveModule.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::GameSaveModule module;
    const std::string before = module.cdpJson();
    if (!module.ResumeDataByJson(text)) {
        Check(module.cdpJson() == before);
        return 0;
    }
    Check(module.PackLevel() >= 0);
    const std::string written = module.cdpJson();
    game::GameSaveModule again;
    Check(again.ResumeDataByJson(written));
    Check(again.cdpJson() == written);

    game::DressageCompetiitonSaveData dressage(module.DressageSaveData());
    Check(dressage.curMedalCount() >= 0);
    Check(dressage.m_Season() >= 0);
    (void)dressage.PlayerDataList();
    (void)dressage.CurCompetitionData();
    (void)dressage.GetLastRankDate();
    return 0;
}
