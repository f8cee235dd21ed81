#include "core/Entity_LocalizeText.h"

#include "core/TsvTable.h"

Entity_LocalizeText::Param Entity_LocalizeText::FromHeader(const TsvTable& table) {
    std::vector<std::string> cells = table.HeaderStrings();
    Param p;
    p.ID = cells.front();
    p.Language.assign(cells.begin() + 1, cells.end());
    return p;
}

Entity_LocalizeText::Param Entity_LocalizeText::FromRow(const TsvRow& row) {
    Param p;
    p.ID = row.OptionalString("ID");
    p.Language = row.StringsFrom(1);
    return p;
}

Entity_LocalizeText Entity_LocalizeText::FromSheets(const std::vector<TsvSheet>& sheets) {
    Entity_LocalizeText entity;
    for (const TsvSheet& source : sheets) {
        Sheet sheet{source.name, {FromHeader(source.table)}};
        for (int i = 0; i < source.table.RowCount(); ++i) {
            sheet.list.push_back(FromRow(source.table.Row(i)));
        }
        entity.sheets.push_back(std::move(sheet));
    }
    return entity;
}

Entity_LocalizeText Entity_LocalizeText::Load(const std::filesystem::path& dataFolder) {
    return FromSheets(TsvSheet::LoadFolder(dataFolder / "texts", /*allowGaps=*/true));
}
