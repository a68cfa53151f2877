#pragma once
// FashionContestGLDTool: fills a settings object from the design table "FashionContest", whose rows
// hold name-value pairs in consecutive cells ((0, 1), (2, 3), ...). Each public member the object's
// type lists with HF_JSON_FIELDS takes the value of the pair of its name. Class-level only.
//
// A pair with an empty name or value is skipped; a name given twice keeps its first value (logged).
// A value that does not read as the member's type is logged and raised as base::FormatException:
// the table ships with the game, so such a value is a content error to fix, not a fallback case.

#include "game/core/GameGLDDefine.h"
#include "runtime/base/FormatException.h"
#include "runtime/base/Number.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

namespace game {

class FashionContestGLDTool {
public:
    using ValueMap = std::map<std::string, std::string>;

    // Loads "FashionContest" from the resources folder (the table name names the object in the log
    // lines only) and sets every listed member found in it; without the table the object is left
    // as it was.
    template <class T> static void Init(T& object, const std::string& tableName) {
        const std::optional<ValueMap> values = ReadValues(tableName);
        if (!values) {
            return;
        }
        std::apply([&](const auto&... field) { (SetValue(object, field, *values), ...); }, T::JsonFields());
    }

    // Sets one member from the map when the map holds its name: integers, floats, texts and flags
    // ("True"/"False", any case); members of other types are left alone.
    template <class T, class Field> static void SetValue(T& object, const Field& field, const ValueMap& values) {
        const auto found = values.find(std::string(field.name));
        if (found == values.end()) {
            return;
        }
        using Member = std::remove_cvref_t<decltype(object.*(field.member))>;
        auto& member = object.*(field.member);
        try {
            if constexpr (std::is_same_v<Member, bool>) {
                member = base::Parse<bool>(found->second);
            } else if constexpr (std::is_same_v<Member, int>) {
                member = base::Parse<int>(found->second);
            } else if constexpr (std::is_same_v<Member, float>) {
                member = ComParse::FloatParse(found->second);
            } else if constexpr (std::is_same_v<Member, std::string>) {
                member = found->second;
            }
        } catch (const std::exception& e) {
            ReportBadValue(found->first, found->second, e.what());
            throw;
        }
    }

    // The name-value pairs of the table; none when it could not be loaded.
    static std::optional<ValueMap> ReadValues(const std::string& tableName);

private:
    static void ReportBadValue(const std::string& name, const std::string& value, const char* what);
};

} // namespace game
