#pragma once
// What every design table shares. A table names itself, its row type and its
// columns (the cell name and the field it fills); reading a row, a whole
// table and the checked row lookup come from here, so a new table or column
// is one line where the table is declared.
//
//   class Entity_X : public TsvEntity<Entity_X> {
//     public:
//       struct Param { int A = 0; std::string B; };
//       static constexpr const char* kTableName = "X";  // tables/X.tsv
//       static constexpr auto kColumns = Columns(Column("A", &Param::A), Column("B", &Param::B));
//       std::vector<Param> list;
//   };

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/DataError.h"
#include "core/TableRow.h"
#include "core/TsvTable.h"

template <class Param, class Field>
struct TsvColumn {
    const char* name;
    Field Param::*field;
};

template <class Param, class Field>
constexpr TsvColumn<Param, Field> Column(const char* name, Field Param::*field) {
    return {name, field};
}

template <class... C>
constexpr std::tuple<C...> Columns(C... columns) {
    return {columns...};
}

// One cell read by the type of the field it fills.
template <class Field>
Field ReadCell(const TsvRow& row, std::string_view column) {
    if constexpr (std::is_same_v<Field, std::string>) {
        return row.String(column);
    } else if constexpr (std::is_same_v<Field, std::optional<std::string>>) {
        return row.OptionalString(column);
    } else if constexpr (std::is_same_v<Field, int>) {
        return row.Int(column);
    } else if constexpr (std::is_same_v<Field, float>) {
        return row.Float(column);
    } else if constexpr (std::is_same_v<Field, bool>) {
        return row.Bool(column);
    } else if constexpr (std::is_same_v<Field, std::vector<std::string>>) {
        return row.StringArray(column);
    } else if constexpr (std::is_same_v<Field, std::vector<int>>) {
        return row.IntArray(column);
    } else {
        static_assert(sizeof(Field) == 0, "no cell reading for this field type");
    }
}

// A row's cells into the fields its columns name.
template <class Param, class Columns>
Param ReadTsvColumns(const TsvRow& row, const Columns& columns) {
    Param p;
    std::apply(
        [&](const auto&... column) {
            ((p.*column.field =
                  ReadCell<std::remove_cvref_t<decltype(p.*column.field)>>(row, column.name)),
             ...);
        },
        columns);
    return p;
}

// Called with a broken row's error; the row then stays in the table as
// defaults, so the ids of later rows stay right. Without one, the error
// ends the load.
using TsvRowError = std::function<void(const DataError&)>;

// Appends the row that read gives, or, when it fails and onError is set,
// reports it and appends a row of defaults.
template <class Param, class Read>
void AppendTsvRow(std::vector<Param>& rows, const Read& read, const TsvRowError& onError) {
    if (!onError) {
        rows.push_back(read());
        return;
    }
    try {
        rows.push_back(read());
    } catch (const DataError& e) {
        onError(e);
        rows.emplace_back();
    }
}

template <class Entity, class Param>
void ReadTsvRows(const TsvTable& table, std::vector<Param>& rows, const TsvRowError& onError) {
    for (int i = 0; i < table.RowCount(); ++i) {
        AppendTsvRow(
            rows, [&] { return Entity::FromRow(table.Row(i)); }, onError);
    }
}

// Members are deduced or templated so that they may name the table's own
// types, which are not complete where the table derives from this.
template <class Entity>
class TsvEntity {
  public:
    static auto FromRow(const TsvRow& row) {
        return ReadTsvColumns<typename Entity::Param>(row, Entity::kColumns);
    }

    static Entity FromTable(const TsvTable& table, const TsvRowError& onError = {}) {
        Entity entity;
        ReadTsvRows<Entity>(table, entity.list, onError);
        return entity;
    }

    static std::filesystem::path File(const std::filesystem::path& dataFolder) {
        return dataFolder / "tables" / (std::string(Entity::kTableName) + ".tsv");
    }

    static Entity Load(const std::filesystem::path& dataFolder) {
        return FromTable(TsvTable::Load(File(dataFolder)));
    }

    const auto& At(int row) const {
        return TableRow(static_cast<const Entity&>(*this).list, row, Entity::kTableName);
    }
};

// A table split into sheets (see TsvSheet), each a list of rows. The table
// names its folder (below the data folder) and whether sheet numbers may
// skip; a table whose sheets start with their header as row 0 gives a
// FromHeader.
template <class Entity>
class TsvSheetEntity {
  public:
    static auto FromRow(const TsvRow& row) {
        return ReadTsvColumns<typename Entity::Param>(row, Entity::kColumns);
    }

    static Entity FromSheets(const std::vector<TsvSheet>& sheets, const TsvRowError& onError = {}) {
        Entity entity;
        for (const TsvSheet& source : sheets) {
            typename Entity::Sheet sheet{source.name, {}};
            if constexpr (requires { Entity::FromHeader(source.table); }) {
                AppendTsvRow(
                    sheet.list, [&] { return Entity::FromHeader(source.table); }, onError);
            }
            ReadTsvRows<Entity>(source.table, sheet.list, onError);
            entity.sheets.push_back(std::move(sheet));
        }
        return entity;
    }

    static std::filesystem::path Folder(const std::filesystem::path& dataFolder) {
        return dataFolder / Entity::kFolder;
    }

    static std::vector<TsvSheet> LoadSheets(const std::filesystem::path& dataFolder) {
        return TsvSheet::LoadFolder(Folder(dataFolder), Entity::kAllowGaps);
    }

    static Entity Load(const std::filesystem::path& dataFolder) {
        return FromSheets(LoadSheets(dataFolder));
    }

    const auto& At(int sheet) const {
        return TableRow(static_cast<const Entity&>(*this).sheets, sheet,
                        std::string(Entity::kTableName) + " sheets");
    }
};
