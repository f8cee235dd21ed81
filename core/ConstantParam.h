#pragma once
// The tuning constants of the design table, looked up by name. Callers read
// a constant at each use; the dictionary is built on the first lookup.

#include <memory>
#include <string>
#include <unordered_map>

#include "core/Entity_ConstantParam.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class ConstantParam : public engine::Cloneable<ConstantParam, UniqueObject<ConstantParam>> {
  public:
    // A name missing from the table raises a DataError in release builds;
    // development builds log it and give 0 so play can go on.
    float GetValue(const std::string& key);
    // GetValue truncated toward zero.
    int GetIntValue(const std::string& key);

    // The table the constants come from; the data folder's own unless set.
    void SetTable(std::shared_ptr<const Entity_ConstantParam> table);

  protected:
    void OnAwake() override {}

  private:
    void BuildDictionary();

    std::shared_ptr<const Entity_ConstantParam> param_;
    std::unordered_map<std::string, float> values_;
    bool isBuilt_ = false;
};
