/*
 * Turns the sheets of the text table into one dictionary per language and answers lookups from the
 * current one. GetString and IsContain both pass through Init, which builds once and afterwards
 * returns at once. SetTable drops what was built, so the next lookup builds anew.
 */
#include "core/LocalizeManager.h"

#include <unordered_set>

#include "core/DataError.h"
#include "core/TableLoader.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"

std::string LocalizeManager::GetString(const std::string& key) {
    Init();
    if (currentLanguageIndex_ < 0) {
        throw DataError("the texts have no language \"" + setting.currentLanguage + "\"");
    }
    const Dictionary& texts = dictionaries_[currentLanguageIndex_];
    auto it = texts.find(key);
    if (it == texts.end()) {
        if (engine::Debug::isDebugBuild()) {
            engine::Debug::LogError("localizeTextに [" + key + "] が存在しません！");
        }
        throw DataError("no text \"" + key + "\" in " + setting.currentLanguage);
    }
    return it->second;
}

// A missing key or language gives false here, but the first call can still throw while building.
bool LocalizeManager::IsContain(const std::string& key) {
    Init();
    return currentLanguageIndex_ >= 0 && dictionaries_[currentLanguageIndex_].contains(key);
}

void LocalizeManager::SetTable(std::shared_ptr<const Entity_LocalizeText> table) {
    localizeText_ = std::move(table);
    dictionaries_.clear();
    currentLanguageIndex_ = -1;
    isInitialized_ = false;
}

void LocalizeManager::Init() {
    // The language is matched during the build only: a later change to setting.currentLanguage
    // takes effect after SetTable has reset the state.
    if (isInitialized_) return;
    if (!localizeText_) localizeText_ = TableLoader::Get<Entity_LocalizeText>();
    const auto& sheets = localizeText_->sheets;

    // Languages sit at the even positions of the first sheet's header row.
    std::vector<std::string> header;
    if (!sheets.empty() && !sheets[0].list.empty()) header = sheets[0].list[0].Language;
    const size_t languageCount = header.size() / 2;
    int matched = -1;
    // A header of JPN, x, ENG, y has two languages, at positions 0 and 2, so ENG gives index 1.
    for (size_t j = 0; j < languageCount; ++j) {
        if (header[2 * j] == setting.currentLanguage) matched = static_cast<int>(j);
    }

    std::vector<Dictionary> built(languageCount);
    std::unordered_set<std::string> ids;
    for (const auto& sheet : sheets) {
        // Row 0 is the header, so texts start at row 1. IDs have to be unique across all sheets,
        // not just within one.
        for (size_t row = 1; row < sheet.list.size(); ++row) {
            const Entity_LocalizeText::Param& p = sheet.list[row];
            if (!p.ID) continue;
            if (!ids.insert(*p.ID).second) {
                throw DataError("texts: the ID \"" + *p.ID + "\" appears twice (sheet " +
                                sheet.name + ", row " + std::to_string(row) + ")");
            }
            for (size_t j = 0; j < languageCount; ++j) {
                // A line cut short has no text for the later languages.
                if (2 * j < p.Language.size()) built[j].emplace(*p.ID, p.Language[2 * j]);
            }
        }
    }

    // Stored only after the whole build, so a duplicate ID that throws leaves the manager
    // uninitialized and the next call tries again.
    dictionaries_ = std::move(built);
    currentLanguageIndex_ = matched;
    isInitialized_ = true;
    if (matched < 0 && engine::Debug::isDebugBuild()) {
        engine::Debug::LogError(
            "currentLanguageに指定されている言語がlocalizeTextに存在しません！");
    }
}

void LocalizeManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    setting.currentLanguage = reader.String("currentLanguage", setting.currentLanguage);
}
