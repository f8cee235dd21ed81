#include "core/ConstantParam.h"

#include <cmath>
#include <limits>

#include "core/DataError.h"
#include "core/TableLoader.h"
#include "engine/Debug.h"

float ConstantParam::GetValue(const std::string& key) {
    if (!isBuilt) BuildDictionary();
    auto it = values.find(key);
    if (it != values.end()) return it->second;
    if (!engine::Debug::isDebugBuild()) {
        throw DataError("constant \"" + key + "\" is not in ConstantParam");
    }
    engine::Debug::LogError("constant \"" + key + "\" is not in ConstantParam; using 0");
    return 0.0f;
}

int ConstantParam::GetIntValue(const std::string& key) {
    float value = std::trunc(GetValue(key));
    if (!(value >= static_cast<float>(std::numeric_limits<int>::min()) &&
          value < static_cast<float>(std::numeric_limits<int>::max()))) {
        throw DataError("constant \"" + key + "\" does not fit an integer");
    }
    return static_cast<int>(value);
}

void ConstantParam::SetTable(std::shared_ptr<const Entity_ConstantParam> table) {
    param = std::move(table);
    values.clear();
    isBuilt = false;
}

void ConstantParam::BuildDictionary() {
    if (!param) param = TableLoader::Get<Entity_ConstantParam>();
    std::unordered_map<std::string, float> built;
    for (size_t row = 0; row < param->list.size(); ++row) {
        const Entity_ConstantParam::Param& p = param->list[row];
        if (!built.emplace(p.name, p.value).second) {
            throw DataError("ConstantParam: the name \"" + p.name + "\" appears twice (row " +
                            std::to_string(row) + ")");
        }
    }
    values = std::move(built);
    isBuilt = true;
}
