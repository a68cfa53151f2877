#include "analytics/GameDDNAManager.h"

#include "runtime/base/Format.h"

namespace analytics {

void GameDDNAManager::SendGameProgressDDNA(const std::string& text) {
    const int level = _levelSource ? _levelSource() : 1;
    const std::string crumb = base::Format("{0}_lv[{1}]", text, level);
    _breadcrumbs.push_back(crumb);
    if (_crashTools) {
        _crashTools->AddBreadCrumb(crumb);
    }
}

} // namespace analytics
