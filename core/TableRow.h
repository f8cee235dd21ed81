#pragma once
// Row lookup shared by the tables: a row that does not exist is a fault of
// the data, reported with the table's name.

#include <string>
#include <string_view>
#include <vector>

#include "core/DataError.h"

template <class Row>
const Row& TableRow(const std::vector<Row>& rows, int index, std::string_view table) {
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        throw DataError(std::string(table) + " has no row " + std::to_string(index) + " (it has " +
                        std::to_string(rows.size()) + ")");
    }
    return rows[static_cast<size_t>(index)];
}
