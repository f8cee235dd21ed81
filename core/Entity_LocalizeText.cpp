/*
 * Brings header lines and text rows into the same Param shape.
 */
#include "core/Entity_LocalizeText.h"

Entity_LocalizeText::Param Entity_LocalizeText::FromHeader(const TsvTable& table) {
    std::vector<std::string> cells = table.HeaderStrings();
    Param p;
    p.ID = cells.front();
    // Cells "ID", "JPN", "JPN_memo" leave Language[0] as "JPN" and Language[1] as "JPN_memo".
    p.Language.assign(cells.begin() + 1, cells.end());
    return p;
}

Entity_LocalizeText::Param Entity_LocalizeText::FromRow(const TsvRow& row) {
    Param p;
    p.ID = row.OptionalString("ID");
    p.Language = row.StringsFrom(1);
    return p;
}
