#pragma once
// BEDebugCategoryLog: the backend's timing and count notes for testers, lines grouped by category
// in order of first use. Owned by the backend's debug status (BEDebugStatus); main thread only.

#include "runtime/base/OrderedMap.h"

#include <string>
#include <vector>

namespace online {
class BEClassTime;
}

namespace debugtools {

class BEDebugCategoryLog {
public:
    base::OrderedMap<std::string, std::vector<std::string>> m_LogInfo;

    void Add(const std::string& category, const std::string& line);
    // Adds the timing record's text form.
    void AddTime(const std::string& category, const online::BEClassTime& time);
    // Each category and ":", then its lines indented by four spaces, one per line.
    std::string ToString() const;
    // The lines of a category; empty when it has none.
    std::vector<std::string> Lines(const std::string& category) const;
};

} // namespace debugtools
