/*
 * Answers lookups from a dictionary made of the table's rows on the first GetValue after the start
 * or after SetTable; GetIntValue goes through GetValue, so both treat a missing name alike.
 */
#include "core/ConstantParam.h"

#include <cmath>
#include <limits>

#include "core/DataError.h"
#include "core/TableLoader.h"
#include "engine/Debug.h"

float ConstantParam::GetValue(const std::string& key) {
    if (!isBuilt_) BuildDictionary();
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    if (!engine::Debug::isDebugBuild()) {
        throw DataError("constant \"" + key + "\" is not in ConstantParam");
    }
    engine::Debug::LogError("constant \"" + key + "\" is not in ConstantParam; using 0");
    return 0.0f;
}

int ConstantParam::GetIntValue(const std::string& key) {
    float value = std::trunc(GetValue(key));
    // NaN fails both comparisons and is refused too. The upper bound is strict because the largest
    // int becomes 2147483648 as a float, one more than an int can hold.
    if (!(value >= static_cast<float>(std::numeric_limits<int>::min()) &&
          value < static_cast<float>(std::numeric_limits<int>::max()))) {
        throw DataError("constant \"" + key + "\" does not fit an integer");
    }
    return static_cast<int>(value);
}

void ConstantParam::SetTable(std::shared_ptr<const Entity_ConstantParam> table) {
    param_ = std::move(table);
    values_.clear();
    isBuilt_ = false;
}

void ConstantParam::BuildDictionary() {
    if (!param_) param_ = TableLoader::Get<Entity_ConstantParam>();
    std::unordered_map<std::string, float> built;
    for (size_t row = 0; row < param_->list.size(); ++row) {
        const Entity_ConstantParam::Param& p = param_->list[row];
        if (!built.emplace(p.name, p.value).second) {
            throw DataError("ConstantParam: the name \"" + p.name + "\" appears twice (row " +
                            std::to_string(row) + ")");
        }
    }
    // Stored only once every row is in, so a duplicate name leaves isBuilt_ false and the next
    // lookup builds again.
    values_ = std::move(built);
    isBuilt_ = true;
}
