#pragma once
// Every displayed text by key, in the current language. The dictionaries
// (one per language of the texts' header) are built on first use.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Entity_LocalizeText.h"
#include "core/LocalizeSetting.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class LocalizeManager : public engine::Cloneable<LocalizeManager, UniqueObject<LocalizeManager>> {
  public:
    // The text of key in the current language. A missing key (or a current
    // language the texts do not have) raises a DataError; development builds
    // log the missing key first.
    std::string GetString(const std::string& key);
    // Whether the current language has the key.
    bool IsContain(const std::string& key);

    // Builds the dictionaries if not built yet. Two rows with one ID fail.
    void Init();

    // The texts; the data folder's own unless set.
    void SetTable(std::shared_ptr<const Entity_LocalizeText> table);

    void ReadFields(engine::ComponentReader& reader) override;

    LocalizeSetting setting;

  protected:
    void OnAwake() override {}

  private:
    using Dictionary = std::unordered_map<std::string, std::string>;

    std::shared_ptr<const Entity_LocalizeText> localizeText_;
    std::vector<Dictionary> dictionaries_;  // one per language
    int currentLanguageIndex_ = -1;         // -1: the texts lack the language
    bool isInitialized_ = false;
};
