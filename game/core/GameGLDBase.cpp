/*
 * Keeps the parsed rows of a table and answers questions about them by index. Rows come in through
 * InitGLD or SetRows, and the lookups read them through all(), which gives an empty table when
 * none was loaded. A caller turns a name into a row with GetStartIndexByName, bounds the list
 * below it with GetEndIndex and reads with cell or CellOrEmpty. The name cache holds row numbers,
 * so it is valid only for the rows it was built from.
 */
#include "game/core/GameGLDBase.h"

#include "game/core/GameAssetsControl.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/inject/TypeName.h"

#include <stdexcept>

namespace game {

namespace {
const GLDRows kNoRows;

// The first level of a band: "5" and "5+" read 5 (ParseToMinInt2); a range "5-9" reads 5.
int BandStart(const std::string& text) {
    // The search begins one past the first non-blank character, so a leading minus counts as a
    // sign: "-5" has no dash here, while "5-9" has one at index 1. For blank text npos + 1 wraps
    // to 0, which is still a valid start.
    const auto dash = text.find('-', text.find_first_not_of(" \t") + 1);
    if (text.find('+') == std::string::npos && dash != std::string::npos && dash > 0) {
        return GameAssetsControl::ParseToMinInt(text);
    }
    return GameAssetsControl::ParseToMinInt2(text);
}
} // namespace

void GameGLDBase::InitGLD(const std::string& path, const std::string& content) {
    std::string text = content;
    if (text.empty()) {
        auto* asset = engine::Resources::Load<engine::TextAsset>(path);
        if (asset == nullptr) {
            return;
        }
        text = asset->text();
    }
    SetRows(CsvParser2::Parse(text));
}

void GameGLDBase::SetRows(GLDRows rows) {
    csv = std::move(rows);
    // The cached row numbers refer to the old rows, so they go before the hook runs, and a derived
    // table that looks up a section there searches the new rows.
    _StartIndexByName.reset();
    OnTableReplaced();
}

const GLDRows& GameGLDBase::all() const {
    return csv ? *csv : kNoRows;
}

const GLDRow& GameGLDBase::row(int index) const {
    const GLDRows& rows = all();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
        throw std::out_of_range(ClassName() + "->row: row " + std::to_string(index) +
                                " is outside the table (" + std::to_string(rows.size()) +
                                " rows); look the section up first");
    }
    return rows[static_cast<std::size_t>(index)];
}

const std::string& GameGLDBase::cell(int rowIndex, int columnIndex) const {
    const GLDRow& r = row(rowIndex);
    if (columnIndex < 0 || static_cast<std::size_t>(columnIndex) >= r.size()) {
        throw std::out_of_range(ClassName() + "->cell: row " + std::to_string(rowIndex) + " has no column " +
                                std::to_string(columnIndex));
    }
    return r[static_cast<std::size_t>(columnIndex)];
}

std::string GameGLDBase::CellOrEmpty(int rowIndex, int columnIndex) const {
    const GLDRows& rows = all();
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= rows.size() || columnIndex < 0) {
        return {};
    }
    const GLDRow& r = rows[static_cast<std::size_t>(rowIndex)];
    return static_cast<std::size_t>(columnIndex) < r.size() ? r[static_cast<std::size_t>(columnIndex)]
                                                            : std::string();
}

int GameGLDBase::GetStartIndexByName(const std::string& name) {
    // Only hits are stored. A name that is missing is searched for and logged again on every call.
    if (_StartIndexByName) {
        auto it = _StartIndexByName->find(name);
        if (it != _StartIndexByName->end()) {
            return it->second;
        }
    }
    // An empty name would match the first row with a blank cell 0, so it goes straight to the
    // miss.
    if (!name.empty()) {
        const GLDRows& rows = all();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // When a name occurs twice, the upper row wins.
            if (!rows[i].empty() && rows[i][0] == name) {
                if (!_StartIndexByName) {
                    _StartIndexByName.emplace();
                }
                (*_StartIndexByName)[name] = static_cast<int>(i);
                return static_cast<int>(i);
            }
        }
    }
    engine::Debug::LogError("GLD错误 : 在[" + ClassName() + "]中查找[" + name + "]失败");
    return -1;
}

// With "1", "2", "3+", "4" in rows 10 to 13 and start 10, the "+" ends the list and the result is
// 12. A result of 0 can also mean an empty start row, so callers compare it with their start.
int GameGLDBase::GetEndIndex(int start, int column) const {
    int result = 0;
    const int count = RowCount();
    for (int i = std::max(start, 0); i < count; ++i) {
        const std::string value = CellOrEmpty(i, column);
        if (value.empty()) {
            break;
        }
        result = i;
        if (value.find('+') != std::string::npos) {
            break;
        }
    }
    return result;
}

// With "1-4", "5-9", "10+" in rows 11 to 13 and limit 7, the result is 12. The scan doesn't stop
// at the first band above the limit, so in an unsorted list the lowest matching row still wins.
int GameGLDBase::GetMaxIndexBetweenStartAndEnd(int start, int end, int column, int limit) const {
    int result = start;
    const int last = std::min(end, RowCount() - 1);
    for (int i = std::max(start, 0); i <= last; ++i) {
        const GLDRow& r = all()[static_cast<std::size_t>(i)];
        if (column < 0 || static_cast<std::size_t>(column) >= r.size()) {
            continue;
        }
        const int bandStart = BandStart(r[static_cast<std::size_t>(column)]);
        if (bandStart <= limit && i > result) {
            result = i;
        }
    }
    return result;
}

std::string GameGLDBase::ClassName() const {
    // typeid on a polymorphic object gives its dynamic type, so the log lines name the derived
    // table.
    return inject::ShortTypeName(typeid(*this));
}

} // namespace game
