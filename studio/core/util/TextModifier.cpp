/*
 * Holds one text in content_, loaded from a file or a string, edits it in place and hands it back
 * or writes it out. Load first: both edit methods warn and return false while the content is
 * empty. Edits build up over calls, each working on the result of the one before, and nothing
 * reaches the disk until WriteToFile.
 */
#include "studio/core/util/TextModifier.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"

namespace studio {

// With the tag "Build" a line reads "Build TextModifier->ModifyTexts: no content".
void TextModifier::Log(const std::string& op, const std::string& message, bool warning) const {
    const std::string line = LogTag + " TextModifier->" + op + ": " + message;
    if (warning) {
        engine::Debug::LogWarning(line);
    } else {
        engine::Debug::Log(line);
    }
}

bool TextModifier::ReadFromFile(const std::string& path) {
    // A missing file and a failed read both end as an empty optional, so they share one warning,
    // and the content loaded earlier stays.
    auto text = engine::File::Exists(path) ? engine::File::ReadAllText(path) : std::nullopt;
    if (!text) {
        Log("ReadFromFile", "file not exists in path: " + path, true);
        return false;
    }
    content_ = std::move(*text);
    return true;
}

bool TextModifier::WriteToFile(const std::string& path) const {
    return engine::File::WriteAllText(path, content_);
}

bool TextModifier::ModifyTexts(const std::vector<TextMod>* mods) {
    if (content_.empty()) {
        Log("ModifyTexts", "no content", true);
        return false;
    }
    if (mods == nullptr || mods->empty()) {
        Log("ModifyTexts", "no text mods", true);
        return false;
    }
    const std::string before = content_;
    // Mods run in list order over the whole text, so a later pattern also matches text that an
    // earlier one put in.
    for (const auto& mod : *mods) {
        // An empty pattern is found at every position without moving pos on, so the loop below
        // would never end.
        if (mod.pattern.empty()) {
            continue;
        }
        std::string out;
        std::size_t pos = 0;
        while (true) {
            const std::size_t hit = content_.find(mod.pattern, pos);
            if (hit == std::string::npos) {
                out.append(content_, pos, std::string::npos);
                break;
            }
            out.append(content_, pos, hit - pos);
            out += mod.replace;
            // The search resumes after the match in the old text, so inserted text is not searched
            // again: "a" to "aa" turns "aba" into "aabaa" and stops.
            pos = hit + mod.pattern.size();
        }
        content_ = std::move(out);
    }
    // Comparing texts rather than counting hits means that replacing a pattern by itself answers
    // false.
    const bool changed = content_ != before;
    if (changed) {
        Log("ModifyTexts", "content modified", false);
    }
    return changed;
}

bool TextModifier::ModifyLines(const std::vector<LineMod>* mods) {
    if (content_.empty()) {
        Log("ModifyLines", "no content", true);
        return false;
    }
    if (mods == nullptr || mods->empty()) {
        Log("ModifyLines", "no line mods", true);
        return false;
    }
    std::vector<std::string> lines;
    {
        std::size_t i = 0;
        std::string cur;
        while (i < content_.size()) {
            const char c = content_[i];
            if (c == '\r' || c == '\n') {
                lines.push_back(cur);
                cur.clear();
                // A CR LF pair counts as one line end, so "a\r\nb" gives two lines, not three. The
                // output ends every line with LF.
                if (c == '\r' && i + 1 < content_.size() && content_[i + 1] == '\n') {
                    ++i;
                }
            } else {
                cur += c;
            }
            ++i;
        }
        if (!cur.empty()) {
            lines.push_back(cur);
        }
    }
    std::string out;
    bool any = false;
    for (const auto& line : lines) {
        std::vector<const LineMod*> matching;
        for (const auto& mod : *mods) {
            if (line.find(mod.pattern) != std::string::npos) {
                matching.push_back(&mod);
            }
        }
        if (matching.empty()) {
            out += line + "\n";
            continue;
        }
        any = true;
        // Mods matching the same line are merged: all before texts, then the replacements or the
        // line itself, then all after texts, each group in list order.
        std::vector<std::string> written;
        for (const auto* m : matching) {
            if (!m->before.empty()) {
                written.push_back(m->before);
            }
        }
        bool replaced = false;
        for (const auto* m : matching) {
            if (!m->replace.empty()) {
                written.push_back(m->replace);
                replaced = true;
            }
        }
        // An empty replace means the line is kept, not deleted.
        if (!replaced) {
            written.push_back(line);
        }
        for (const auto* m : matching) {
            if (!m->after.empty()) {
                written.push_back(m->after);
            }
        }
        std::string block = "[Pattern]: " + line + "\n[Original]:\n" + line + "\n[Modified]:";
        for (const auto& w : written) {
            out += w + "\n";
            block += "\n" + w;
        }
        Log("ModifyLines", block, false);
    }
    content_ = std::move(out);
    return any;
}

} // namespace studio
