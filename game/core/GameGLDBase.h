#pragma once
// GameGLDBase: one loaded design table (the rows of one CSV file of the resources folder "GLD",
// or of a downloaded copy) with the lookups every table accessor stands on: named sections, the
// last row of a band list and the row of a level band. Each table class derives from it and names
// its table (resourcesPath). The design-data registry (GameAssetsControl) owns the table objects
// for the whole process; a reload replaces the rows and clears every cache derived from them.
//
// Section lookups that miss log and return -1; callers test for it before reading rows.

#include "game/core/CsvParser2.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameGLDBase {
public:
    GameGLDBase() = default;
    GameGLDBase(const GameGLDBase&) = delete;
    GameGLDBase& operator=(const GameGLDBase&) = delete;
    virtual ~GameGLDBase() = default;

    // The table's name ("general", "upgraded", ...).
    virtual std::string resourcesPath() const = 0;
    // Loads the table: from the content when it is given, else from the text asset at the path;
    // when neither exists the rows stay as they were. A new table clears the section cache and the
    // caches of the derived table (OnTableReplaced).
    virtual void InitGLD(const std::string& path, const std::string& content);
    // Replaces the rows with already parsed ones (a checked download), as InitGLD does.
    void SetRows(GLDRows rows);

    // Hook every table constructor may use after the base constructor; empty.
    void InitData() {}

    bool isLoaded() const { return csv.has_value(); }
    // All rows; empty when the table was never loaded.
    const GLDRows& all() const;
    // A row and a cell by index; both must exist (std::out_of_range naming the table otherwise).
    const GLDRow& row(int index) const;
    const std::string& cell(int rowIndex, int columnIndex) const;
    // The cell, or the empty text when the row or the column does not exist.
    std::string CellOrEmpty(int rowIndex, int columnIndex) const;
    int RowCount() const { return static_cast<int>(all().size()); }

    // The first row whose cell 0 equals the name exactly, or -1 (logged). Hits are cached.
    int GetStartIndexByName(const std::string& name);
    // The last row of the band list that starts at `start` in `column`: the row holding "+", or the
    // last non-empty row before an empty cell (a missing cell counts as empty); 0 when the start row
    // is empty or beyond the table.
    int GetEndIndex(int start, int column) const;
    // The last row in [start, end] whose band (column: "5", "5-9" or "30+") starts at or below
    // the limit; the start row when none does. Rows without the column are skipped; a cell that is
    // not a number throws base::FormatException.
    int GetMaxIndexBetweenStartAndEnd(int start, int end, int column, int limit) const;

    // Sections a copy of this table must hold to be accepted from a download.
    virtual std::vector<std::string> RequiredSections() const { return {}; }

    // The class name used in the table's log lines.
    std::string ClassName() const;

protected:
    // Called after the rows were replaced: derived tables drop what they computed from the old rows.
    virtual void OnTableReplaced() {}

    std::optional<GLDRows> csv;
    std::optional<std::map<std::string, int>> _StartIndexByName;
};

// A table loaded by its user with InitGLD; it has no name of its own.
class BaseGLDData : public GameGLDBase {
public:
    std::string resourcesPath() const override { return _resourcesPath; }

private:
    std::string _resourcesPath;
};

// A registry table whose class lives in another part of the game: it holds the rows under its name
// until that part registers its own class with the registry.
class NamedGLDTable : public GameGLDBase {
public:
    explicit NamedGLDTable(std::string name) : name_(std::move(name)) {}
    std::string resourcesPath() const override { return name_; }

private:
    std::string name_;
};

} // namespace game
