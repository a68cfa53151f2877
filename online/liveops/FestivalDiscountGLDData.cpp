/*
 * Reads the festival discount table into a map keyed by festival and A/B group, and answers
 * lookups from that map alone. Init passes an empty text, which sends LoadTable to the table
 * asset. Each row is checked in full before it is stored, so GetDiscount can hand values out
 * without checking them again.
 */
#include "online/liveops/FestivalDiscountGLDData.h"

#include "game/core/CsvParser2.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace online {

namespace {

std::optional<float> ReadFraction(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and stops at the first character it can't use, so the whole
    // cell must be consumed: "0.3" reads, "0.3x" and an empty cell don't, and "30" fails the range
    // check.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || !std::isfinite(value) || value < 0.0f || value > 1.0f) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void FestivalDiscountGLDData::Init() {
    LoadTable("");
}

void FestivalDiscountGLDData::LoadTable(const std::string& content) {
    discounts.clear();
    std::string text = content;
    if (text.empty()) {
        if (auto* asset = engine::Resources::Load<engine::TextAsset>(kTablePath)) {
            text = asset->text();
        }
    }
    if (text.empty()) {
        engine::Debug::LogWarning(std::string("FestivalDiscountGLDData: no table \"") + kTablePath +
                                  "\"; no festival discount");
        return;
    }
    const game::GLDRows rows = game::CsvParser2::Parse(text);
    // Row 0 is the header, so reading starts at 1 and the row number logged below counts from the
    // header as 0.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const game::GLDRow& row = rows[r];
        if (row.empty() || (row.size() == 1 && row[0].empty())) {
            continue;
        }
        const std::string where = "FestivalDiscountGLDData: row " + std::to_string(r) + " left out: ";
        const std::optional<FestivalName> name = row.empty() ? std::nullopt : ParseFestivalName(row[0]);
        // Cell 0 is the festival, cell 1 the group and cells 2 to 7 the packs, so a row needs 2 +
        // 6 = 8 cells; further cells are ignored.
        if (!name || row.size() < 2 + kPackCount) {
            engine::Debug::LogError(where + (name ? "too few cells" : "unknown festival \"" + row[0] + "\""));
            continue;
        }
        std::array<float, kPackCount> packs{};
        bool ok = true;
        for (int i = 0; i < kPackCount && ok; ++i) {
            const std::optional<float> value = ReadFraction(row[2 + i]);
            ok = value.has_value();
            packs[i] = value.value_or(0.0f);
        }
        if (!ok) {
            engine::Debug::LogError(where + "a discount is not a fraction between 0 and 1");
            continue;
        }
        // A later row with the same festival and group replaces the earlier one.
        discounts[{*name, row[1]}] = packs;
    }
}

float FestivalDiscountGLDData::GetDiscount(FestivalName name, int index, const std::string& group) const {
    if (index < 0 || index >= kPackCount) {
        return 0.0f;
    }
    // The group must match exactly; an unlisted group gives 0, not the discount of the default
    // group.
    const auto it = discounts.find({name, group});
    return it == discounts.end() ? 0.0f : it->second[index];
}

} // namespace online
