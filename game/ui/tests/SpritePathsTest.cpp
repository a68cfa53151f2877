// The sprites the game names: every sprite path the code names as a literal (the goods' and the
// buildings' icons of the in-code tables among them) is either shipped as an image under
// assets/Resources or on the one list of art this build does not ship, so a misspelt name is caught.
// The list is tests/data/art_not_shipped.txt (one path a line, "#" starts a comment).

#include "runtime/engine/core/Templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSource(HF_SOURCE_DIR);

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The string literals of the program's sources (not its tests) that have the form of a sprite path:
// below a UI or building-art folder, or an icon's name. A literal that ends in "/" or "_" is the
// start of a name the code completes, and is left out, as are shaders' names.
std::set<std::string> SpritePathsInTheCode() {
    const std::regex literal(R"re("((?:UI|BuildingPrefabs|Textures|Sprites)/[A-Za-z0-9_./-]+|icon_[A-Za-z0-9_]+)")re");
    const std::regex comment(R"(//[^\n]*)");
    // A shader's name has the same form.
    const std::string kShaderCall = "Shader::Find(";
    std::set<std::string> paths;
    for (const char* layer : {"framework", "studio", "analytics", "platform", "game", "online", "debug", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / layer)) {
            const fs::path& file = entry.path();
            if (!entry.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".h") ||
                file.string().find("/tests/") != std::string::npos) {
                continue;
            }
            // Comments name paths too, and are no code.
            const std::string text = std::regex_replace(ReadText(file), comment, "");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
                const std::string path = (*it)[1].str();
                const auto at = static_cast<std::size_t>(it->position());
                const bool shader = at >= kShaderCall.size() &&
                                    text.compare(at - kShaderCall.size(), kShaderCall.size(), kShaderCall) == 0;
                if (!shader && path.back() != '/' && path.back() != '_') {
                    paths.insert(path);
                }
            }
        }
    }
    return paths;
}

// A resource of that path is shipped: an image (a sprite), or another asset or a template of that
// name (then the literal names no sprite).
bool Shipped(const std::string& path, bool* image) {
    *image = false;
    const fs::path stem = kSource / "assets" / "Resources" / path;
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        if (fs::exists(stem.string() + ext)) {
            *image = true;
            return true;
        }
    }
    if (engine::Templates::Has(path)) {
        return true;
    }
    const fs::path folder = stem.parent_path();
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().stem() == stem.filename()) {
                return true;
            }
        }
    }
    return false;
}

std::set<std::string> ArtNotShipped() {
    std::set<std::string> paths;
    std::ifstream in(fs::path(HF_TEST_DATA_DIR) / "art_not_shipped.txt");
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
            line.pop_back();
        }
        if (!line.empty() && line.front() != '#') {
            paths.insert(line);
        }
    }
    return paths;
}

TEST(SpritePathsTest, EverySpriteTheCodeNamesIsShippedOrListedAsNotShipped) {
    const std::set<std::string> notShipped = ArtNotShipped();
    ASSERT_FALSE(notShipped.empty()) << "the list of art not shipped cannot be read";
    const std::set<std::string> named = SpritePathsInTheCode();
    ASSERT_FALSE(named.empty());
    for (const std::string& path : named) {
        bool image = false;
        if (!Shipped(path, &image)) {
            EXPECT_EQ(notShipped.count(path), 1u)
                << "\"" << path << "\" is neither shipped nor on the list of art not shipped (a misspelt name?)";
        }
    }
    // The list names only art that is missing: a shipped picture leaves it.
    for (const std::string& path : notShipped) {
        bool image = false;
        EXPECT_FALSE(Shipped(path, &image) && image) << "\"" << path << "\" is shipped: take it off the list";
    }
}

} // namespace
