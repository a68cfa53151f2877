/*
 * Holds released keys in a linearly searched list, one instance per engine world; AddRelease asks
 * IsReleased first, so it adds no duplicates.
 */
#include "studio/ui/ButtonStateData.h"

#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace studio {

ButtonStateData& ButtonStateData::Instance() {
    return detail::World<ButtonStateData>();
}

void ButtonStateData::AddRelease(const std::string& key) {
    if (!IsReleased(key)) {
        m_ReleaseItemList.push_back(key);
    }
}

bool ButtonStateData::IsReleased(const std::string& key) const {
    return std::find(m_ReleaseItemList.begin(), m_ReleaseItemList.end(), key) != m_ReleaseItemList.end();
}

void ButtonStateData::RemoveRelease(const std::string& key) {
    // std::remove only shifts the kept keys forward, so erase must cut off the tail.
    m_ReleaseItemList.erase(std::remove(m_ReleaseItemList.begin(), m_ReleaseItemList.end(), key),
                            m_ReleaseItemList.end());
}

} // namespace studio
