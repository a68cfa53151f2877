#pragma once
// GameDDNAManager: the game's progress breadcrumbs. SendGameProgressDDNA formats "{0}_lv[{1}]" with
// the text and the player's level and adds it as a breadcrumb to the crash reports (no analytics
// event). The level comes from the level source the game sets (1 until then, a new player's level);
// the crash tools are the platform's, set by whoever binds them. It also keeps the breadcrumbs it
// sent, newest last, for tools and tests. One instance per engine world (Instance()).

#include "platform/PlatformServices.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace analytics {

class GameDDNAManager : public studio::GeneralDefaultSingleton<GameDDNAManager> {
public:
    void SendGameProgressDDNA(const std::string& text);

    void set_LevelSource(std::function<int()> source) { _levelSource = std::move(source); }
    void set_CrashTools(std::shared_ptr<platform::ICrashTools> tools) { _crashTools = std::move(tools); }
    const std::vector<std::string>& Breadcrumbs() const { return _breadcrumbs; }

private:
    std::function<int()> _levelSource;
    std::shared_ptr<platform::ICrashTools> _crashTools;
    std::vector<std::string> _breadcrumbs;
};

} // namespace analytics
