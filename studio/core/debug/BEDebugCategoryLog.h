#pragma once
// BEDebugCategoryLog: the backend's timing and count notes for testers, lines grouped by category
// in order of first use. Owned by the backend's debug status (BEDebugStatus); main thread only.

#include "runtime/base/OrderedMap.h"

#include <string>
#include <vector>

namespace studio {

class BEDebugCategoryLog {
public:
    base::OrderedMap<std::string, std::vector<std::string>> m_LogInfo;

    void Add(const std::string& category, const std::string& line);
    // Adds the text form (ToString) of a timing record of the backend.
    template <class Timing> void AddTime(const std::string& category, const Timing& time) {
        Add(category, time.ToString());
    }
    // Each category and ":", then its lines indented by four spaces, one per line.
    std::string ToString() const;
    // The lines of a category; empty when it has none.
    std::vector<std::string> Lines(const std::string& category) const;
};

} // namespace studio
