#pragma once
// TextModifier: patches a text file (a build or manifest file) in memory by plain replacement and
// by line rules that add lines before or after, or replace, every line containing a pattern. Each
// change is logged under the tag given to the constructor. Build tooling only; plain object.

#include <string>
#include <vector>

namespace studio {

class TextModifier {
public:
    struct TextMod {
        std::string pattern;
        std::string replace;
    };
    struct LineMod {
        std::string pattern;
        std::string before;
        std::string after;
        std::string replace;
    };

    explicit TextModifier(std::string logTag) : LogTag(std::move(logTag)) {}

    bool ReadFromFile(const std::string& path);
    void ReadFromString(std::string text) { content_ = std::move(text); }
    const std::string& WriteToString() const { return content_; }
    bool WriteToFile(const std::string& path) const;

    // True when the content changed.
    bool ModifyTexts(const std::vector<TextMod>* mods);
    // True when any line matched a mod.
    bool ModifyLines(const std::vector<LineMod>* mods);

    const std::string LogTag;

private:
    void Log(const std::string& op, const std::string& message, bool warning) const;
    std::string content_;
};

} // namespace studio
