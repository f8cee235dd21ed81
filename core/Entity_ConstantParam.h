/*
 * Gives the row type of the constants table and ties its column names to typed fields.
 */
#pragma once
// Tuning constants: name, value and a designer's note.

#include <string>
#include <vector>

#include "core/TsvEntity.h"

class Entity_ConstantParam : public TsvEntity<Entity_ConstantParam> {
  public:
    struct Param {
        std::string name;
        float value = 0.0f;
        std::string comment;
    };

    // tables/ConstantParam.tsv
    static constexpr const char* kTableName = "ConstantParam";
    // Each column name is paired with a member pointer, which also carries the field's type.
    static constexpr auto kColumns =
        Columns(Column("name", &Param::name), Column("value", &Param::value),
                Column("comment", &Param::comment));

    std::vector<Param> list;
};
