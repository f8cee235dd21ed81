#include "core/Entity_LocalizeText.h"

#include "core/TsvTable.h"

namespace {

Entity_LocalizeText::Param HeaderParam(const TsvTable& table) {
    std::vector<std::string> cells = table.HeaderStrings();
    Entity_LocalizeText::Param p;
    p.ID = cells.front();
    p.Language.assign(cells.begin() + 1, cells.end());
    return p;
}

}  // namespace

Entity_LocalizeText Entity_LocalizeText::FromSheets(const std::vector<TsvSheet>& sheets) {
    Entity_LocalizeText entity;
    for (const TsvSheet& source : sheets) {
        Sheet sheet{source.name, {HeaderParam(source.table)}};
        for (int i = 0; i < source.table.RowCount(); ++i) {
            TsvRow row = source.table.Row(i);
            Param p;
            p.ID = row.OptionalString("ID");
            p.Language = row.StringsFrom(1);
            sheet.list.push_back(std::move(p));
        }
        entity.sheets.push_back(std::move(sheet));
    }
    return entity;
}

Entity_LocalizeText Entity_LocalizeText::Load(const std::filesystem::path& dataFolder) {
    return FromSheets(TsvSheet::LoadFolder(dataFolder / "texts"));
}
