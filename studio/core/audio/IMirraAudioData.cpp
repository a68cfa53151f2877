/*
 * Turns an audio id into one of its clip names, filling the table through the subclass's
 * InitAudioDatas before the first lookup.
 */
#include "studio/core/audio/IMirraAudioData.h"

#include "runtime/engine/core/Random.h"
#include "studio/core/logging/Logger.h"

namespace studio {

void MirraAudioBaseData::EnsureInit() {
    if (!initialised_) {
        // Set before the call, so a GetAudioName made from within InitAudioDatas does not start
        // the filling again.
        initialised_ = true;
        InitAudioDatas();
    }
}

std::string MirraAudioBaseData::GetAudioName(int audioId) {
    EnsureInit();
    const auto it = m_AudioDataDic.find(audioId);
    if (it == m_AudioDataDic.end() || it->second.empty()) {
        return {};
    }
    // The size is passed as an exclusive bound: three names give index 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(it->second.size()));
    return it->second[static_cast<std::size_t>(index)];
}

void MirraAudioBaseData::AddAudioData(int audioId, std::vector<std::string> names) {
    if (m_AudioDataDic.count(audioId) > 0) {
        Logger::LogError("MirraAudioBaseData->AddAudioData: audio id " + std::to_string(audioId) +
                         " is already in the table; the first names are kept");
        return;
    }
    m_AudioDataDic.emplace(audioId, std::move(names));
}

} // namespace studio
