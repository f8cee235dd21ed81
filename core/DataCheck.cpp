/*
 * Checks the game's data tables, texts and, given a manifest, its pictures and sounds, and returns
 * what is wrong as lines of text instead of stopping at the first problem. A Checker parses the
 * tables into optional members, derives lookup sets from them, then runs its checks one after
 * another over that shared state. A table that could not be loaded leaves its optional empty, and
 * checks that need it are skipped. Order matters: loading comes first, the text keys are gathered
 * before a check asks for one, and the animations are parsed before the asset check receives them.
 */
#include "core/DataCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>

#include "core/ArtSubjectCheck.h"
#include "core/AssetCheck.h"
#include "core/DataError.h"
#include "core/Entity_CharaParam.h"
#include "core/Entity_CollectionParam.h"
#include "core/Entity_ConstantParam.h"
#include "core/Entity_ItemParam.h"
#include "core/Entity_KujiPrizeParam.h"
#include "core/Entity_LocalizeText.h"
#include "core/Entity_NightEventParam.h"
#include "core/Entity_OdekakeEventParam.h"
#include "core/Entity_PlaceParam.h"
#include "core/Entity_StoryData.h"
#include "core/Entity_StoryEventParam.h"
#include "core/Entity_StoryTitleTable.h"
#include "core/SpriteManager.h"
#include "core/TableLoader.h"
#include "core/TsvTable.h"
#include "engine/Debug.h"
#include "engine/Paths.h"

namespace {

namespace fs = std::filesystem;

// Constants the game reads by name ("clownCoinValue" + i is checked against
// the places' crowns).
const char* const kConstants[] = {
    "startMoney",
    "startLotteryTicket",
    "startMagicClock",
    "moneyMax",
    "lotteryTicketMax",
    "magicalClockMax",
    "coinValue",
    "dayMax",
    "createCustomerMax",
    "itemMax",
    "needLotteryTicketNum",
    "odekakeCheckSpan",
    "quickWeightAfterAd",
    "moneyWeightAfterAd",
    "kujiWeightAfterAd",
};

// Animations the game starts by name: the visitors of each character row,
// the passers-by, the uncle and aunt, and the character list.
std::vector<std::string> RequiredAnimations() {
    std::vector<std::string> names = {
        "main02Character01",    "main01Character02",    "main02Character03",
        "main01Character04",    "main01Character05",    "main02Character06",
        "main02Character07",    "main02Character08",    "main02Character09",
        "main01Character10",    "main01Character11",    "main01Character12",
        "main02Character13",    "main01Character14",    "main01Character15",
        "main01Character16_01", "main01Character16_02", "main01Character17_01",
        "main01Character17_02", "main01Character04_01", "main01Character04_02",
        "main01Character05_01", "main01Character05_02",
    };
    // The number is padded to two digits: 9 gives CharacterList09 and 10 gives CharacterList10.
    for (int i = 1; i <= 15; ++i)
        names.push_back("CharacterList" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    return names;
}

// CheckCharacters reports another row count but still goes on to check the rows there are.
constexpr int kCharacterRows = 17;
constexpr int kNeverDrawn = 99;  // NEED_EVENT_ID of an event never drawn at random

// Pads with a zero to at least two digits and never cuts: 3 gives "03", 12 gives "12" and 100
// gives "100". Text keys are built with it, so a change here renames the keys the checks look for.
std::string TwoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// One object serves one Run: the name sets, file lists and event index are only ever added to, so
// a second Run would list conversation rows twice. The manifest is borrowed and must outlive the
// Run.
class Checker {
  public:
    // With a manifest, the pictures and sounds are checked too.
    Checker(fs::path folder, const AssetCheck::Manifest* manifest)
        : folder_(std::move(folder)), manifest_(manifest) {}

    // CheckTexts has to stay ahead of the other checks that call CheckText, because it fills
    // textKeys_; moved later, the keys asked for before it would be reported as missing.
    std::vector<std::string> Run() {
        LoadAll();
        CheckConstants();
        CheckTexts();
        CheckCharacters();
        CheckPlaces();
        CheckItems();
        CheckCollections();
        CheckItemCategories();
        CheckPlaceLayout();
        CheckCollectionTabs();
        CheckPrizes();
        CheckOdekakeEvents();
        CheckNightEvents();
        CheckStoryEvents();
        CheckConversations();
        CheckFixedTexts();
        CheckAnimations();
        CheckArtSubjects();
        // Has to follow CheckAnimations, which fills animations_; CheckAssets also dereferences
        // the manifest, so it may run only when there is one.
        if (manifest_) CheckAssets();
        return findings_;
    }

  private:
    // ---- reporting ----------------------------------------------------------

    void Report(const std::string& line) {
        // Identical lines are kept once, at their first place. Two passer-by rows that use the
        // same missing comment key, for example, produce the same text and so a single finding.
        if (reported_.insert(line).second) findings_.push_back(line);
    }
    std::string TableFile(const char* table) const {
        return (folder_ / "tables" / (std::string(table) + ".tsv")).string();
    }
    void ReportRow(const char* table, size_t row, const std::string& what) {
        Report(TableFile(table) + ":" + std::to_string(row + 2) + ": " + what);
    }

    // ---- loading --------------------------------------------------------------

    // Parses row by row so one broken cell does not hide the next; a broken row
    // keeps its place (as defaults) so that the ids of later rows stay right.
    template <class E>
    std::optional<E> LoadTable() {
        // The table is opened as a whole first; if that fails there are no rows to go through, and
        // the empty result tells the later checks to leave this table alone.
        std::optional<TsvTable> table;
        try {
            table = TsvTable::Load(folder_ / "tables" / (std::string(E::kTableName) + ".tsv"));
        } catch (const DataError& e) {
            Report(e.what());
            return std::nullopt;
        }
        E entity;
        for (int i = 0; i < table->RowCount(); ++i) {
            try {
                entity.list.push_back(E::FromRow(table->Row(i)));
            } catch (const DataError& e) {
                Report(e.what());
                // FromRow threw before anything was pushed, so this adds exactly one entry for the
                // row. Without it, a broken row 3 would make row 4 answer to id 3. The default
                // entry still goes through the later checks and can bring findings of its own.
                entity.list.emplace_back();
            }
        }
        return entity;
    }

    // Loads a folder of sheets the way LoadTable loads one table. The files list receives one path
    // for each sheet in the order of entity.sheets, so the same index serves both when a message
    // has to name the file.
    template <class E>
    std::optional<E> LoadSheets(const fs::path& sheetFolder, std::vector<std::string>* files,
                                bool allowGaps) {
        std::vector<TsvSheet> sheets;
        try {
            sheets = TsvSheet::LoadFolder(sheetFolder, allowGaps);
        } catch (const DataError& e) {
            Report(e.what());
            return std::nullopt;
        }
        E entity;
        for (const TsvSheet& source : sheets) {
            files->push_back(source.table.Source());
            typename E::Sheet sheet{source.name, {}};
            // An entity type that offers FromHeader gets the header as entry 0 of its sheet, even
            // when it is broken. Entry r is then line r + 1 of the file; for a type without it,
            // entry r is line r + 2. CheckTexts counts on the first form and
            // CheckSheetConversations on the second.
            if constexpr (requires { E::FromHeader(source.table); }) {
                try {
                    sheet.list.push_back(E::FromHeader(source.table));
                } catch (const DataError& e) {
                    Report(e.what());
                    sheet.list.emplace_back();
                }
            }
            for (int i = 0; i < source.table.RowCount(); ++i) {
                try {
                    sheet.list.push_back(E::FromRow(source.table.Row(i)));
                } catch (const DataError& e) {
                    Report(e.what());
                    sheet.list.emplace_back();
                }
            }
            entity.sheets.push_back(std::move(sheet));
        }
        return entity;
    }

    void LoadAll() {
        chara_ = LoadTable<Entity_CharaParam>();
        place_ = LoadTable<Entity_PlaceParam>();
        item_ = LoadTable<Entity_ItemParam>();
        collection_ = LoadTable<Entity_CollectionParam>();
        kuji_ = LoadTable<Entity_KujiPrizeParam>();
        odekake_ = LoadTable<Entity_OdekakeEventParam>();
        night_ = LoadTable<Entity_NightEventParam>();
        storyEvent_ = LoadTable<Entity_StoryEventParam>();
        storyTitle_ = LoadTable<Entity_StoryTitleTable>();
        constant_ = LoadTable<Entity_ConstantParam>();
        storyData_ = LoadSheets<Entity_StoryData>(folder_ / "tables" / "StoryData", &storyFiles_,
                                                  /*allowGaps=*/false);
        texts_ =
            LoadSheets<Entity_LocalizeText>(folder_ / "texts", &textFiles_, /*allowGaps=*/true);

        // The sets stay empty when their table did not load, so code that looks into them must
        // also ask whether the table is there, or each name would seem unknown.
        if (chara_) {
            for (const auto& p : chara_->list) characters_.insert(p.NAME);
        }
        if (place_) {
            for (const auto& p : place_->list) places_.insert(p.PLACE);
        }
        if (storyEvent_) {
            for (size_t i = 0; i < storyEvent_->list.size(); ++i) {
                const auto& p = storyEvent_->list[i];
                // Rows are added in ascending order, so the front of each list is the first row of
                // that conversation. If rows 4 and 9 share a character and story id, the list is
                // {4, 9}.
                eventRows_[{p.CHARA, p.STORY_ID}].push_back(i);
            }
        }
    }

    // ---- helpers ----------------------------------------------------------------

    template <class E>
    static int RowsOf(const std::optional<E>& table) {
        // -1 means the table did not load, which is different from a loaded table with 0 rows:
        // CheckId is silent for the first and accepts no row id for the second.
        return table ? static_cast<int>(table->list.size()) : -1;
    }
    // An id that must be -1 (none) or a row of a table that loaded.
    void CheckId(const char* table, size_t row, const char* column, int id, int rows,
                 const char* target, bool noneAllowed = true) {
        // With 20 rows, ids 0 to 19 pass and 20 is reported; -1 passes only where none is allowed.
        if (rows < 0 || (noneAllowed && id == -1)) return;
        if (id < 0 || id >= rows) {
            ReportRow(table, row,
                      std::string(column) + " " + std::to_string(id) + " is not a row of " +
                          target + " (0 to " + std::to_string(rows - 1) +
                          (noneAllowed ? ", or -1" : "") + ")");
        }
    }
    void CheckPlace(const char* table, size_t row, const char* column, const std::string& name,
                    bool emptyAllowed) {
        // Where an empty name is not allowed it takes the normal path and is reported as an
        // unknown place.
        if (!place_ || (emptyAllowed && name.empty())) return;
        if (!places_.contains(name)) {
            ReportRow(table, row,
                      std::string(column) + " '" + name + "' is not a place of PlaceParam");
        }
    }
    void CheckCharacter(const char* table, size_t row, const char* column,
                        const std::string& name) {
        // An empty name means no character and passes for each caller; a column that must be
        // filled needs a test of its own.
        if (!chara_ || name.empty()) return;
        if (!characters_.contains(name)) {
            ReportRow(table, row,
                      std::string(column) + " '" + name + "' is not a character of CharaParam");
        }
    }
    // The usedBy text is part of the message, so a key that is missing for two different uses is
    // reported once for each use.
    void CheckText(const std::string& key, const std::string& usedBy) {
        if (!texts_ || textKeys_.contains(key)) return;
        Report("texts: no JPN text \"" + key + "\" (used by " + usedBy + ")");
    }
    // Callers test storyEvent_ first, since the index is also empty when the table did not load.
    bool HasConversation(const std::string& chara, int storyId) const {
        return eventRows_.contains({chara, storyId});
    }
    // The character row of a named character's sheet, or -1.
    int NamedRow(const std::string& name) const {
        // The result also serves as the index of the character's StoryData sheet. That works
        // because named characters come before the passers-by, which CheckCharacters verifies.
        if (!chara_) return -1;
        for (size_t i = 0; i < chara_->list.size(); ++i) {
            if (chara_->list[i].NAME == name && !IsMob(chara_->list[i])) return static_cast<int>(i);
        }
        return -1;
    }
    // A passer-by is told apart by its name alone: any NAME that contains this text counts as one,
    // wherever the text stands in it.
    static bool IsMob(const Entity_CharaParam::Param& p) {
        return p.NAME.find("モブ") != std::string::npos;
    }

    // ---- checks -------------------------------------------------------------------

    void CheckConstants() {
        if (!constant_) return;
        std::map<std::string, size_t> seen;
        for (size_t i = 0; i < constant_->list.size(); ++i) {
            const std::string& name = constant_->list[i].name;
            // emplace leaves an existing entry untouched, so a third use of a name is still
            // reported with the line of the first.
            auto [it, fresh] = seen.emplace(name, i);
            if (!fresh) {
                ReportRow("ConstantParam", i,
                          "the name '" + name + "' is given twice (first on line " +
                              std::to_string(it->second + 2) + ")");
            }
        }
        std::vector<std::string> needed(std::begin(kConstants), std::end(kConstants));
        size_t crowns = 0;
        if (place_) {
            // The place with the longest CROWN list decides how many coin values are needed. If
            // the longest has 3 entries, clownCoinValue0, clownCoinValue1 and clownCoinValue2 must
            // exist; if PlaceParam did not load, none is asked for.
            for (const auto& p : place_->list) crowns = std::max(crowns, p.CROWN.size());
        }
        for (size_t i = 0; i < crowns; ++i) needed.push_back("clownCoinValue" + std::to_string(i));
        for (const std::string& name : needed) {
            if (!seen.contains(name))
                Report(TableFile("ConstantParam") + ": no constant '" + name + "'");
        }
    }

    void CheckTexts() {
        if (!texts_) return;
        const auto& sheets = texts_->sheets;
        std::vector<std::string> header;
        // Entry 0 of a sheet is its header, so the languages are read from the first sheet and
        // hold for all the others.
        if (!sheets.empty() && !sheets[0].list.empty()) header = sheets[0].list[0].Language;
        int jpn = -1;
        // Each language takes two cells and its name stands in the first of them. In a header of
        // JPN, x, ENG, y the languages sit at cells 0 and 2, so JPN gets index 0 and ENG would get
        // 1.
        for (size_t j = 0; 2 * j < header.size(); ++j) {
            if (header[2 * j] == "JPN") jpn = static_cast<int>(j);
        }
        if (sheets.empty())
            Report(folder_.string() + "/texts: no text sheets");
        else if (jpn < 0)
            Report(textFiles_[0] + ":1: the header names no language JPN");

        std::map<std::string, std::string> seen;  // ID -> where
        for (size_t s = 0; s < sheets.size(); ++s) {
            const auto& rows = sheets[s].list;
            // The JPN index found in the first sheet is applied to every sheet, so a sheet with
            // other columns would be read at the wrong cell.
            if (s > 0 && !rows.empty() && rows[0].Language != header) {
                Report(textFiles_[s] + ":1: the header differs from the first sheet's");
            }
            for (size_t r = 1; r < rows.size(); ++r) {
                // Rows without an ID are no text and are passed over, but they still count towards
                // the line numbers.
                if (!rows[r].ID) continue;
                const std::string& id = *rows[r].ID;
                const std::string where = textFiles_[s] + ":" + std::to_string(r + 1);
                auto [it, fresh] = seen.emplace(id, where);
                if (!fresh)
                    Report(where + ": the ID '" + id + "' is given twice (also " + it->second +
                           ")");
                // Without a JPN column the one finding about the header stands for all rows; the
                // search for repeated IDs goes on.
                if (jpn < 0) continue;
                // Asks whether the row reaches the JPN cell, not what the cell holds. With index 1
                // the cell is number 2, so the row needs at least 3 cells.
                if (2 * static_cast<size_t>(jpn) < rows[r].Language.size()) {
                    textKeys_.insert(id);
                } else {
                    Report(where + ": '" + id + "' has no JPN text");
                }
            }
        }
    }

    void CheckCharacters() {
        if (!chara_) return;
        const auto& rows = chara_->list;
        if (static_cast<int>(rows.size()) != kCharacterRows) {
            Report(TableFile("CharaParam") + ": " + std::to_string(rows.size()) +
                   " rows, the roster needs " + std::to_string(kCharacterRows));
        }
        std::set<std::string> names;
        // Named characters must come first because their row number picks their StoryData sheet; a
        // passer-by between them would shift the sheets of those after it. Each named row after
        // the first passer-by is reported.
        bool mobSeen = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& p = rows[i];
            if (p.NAME.empty())
                ReportRow("CharaParam", i, "NAME is empty");
            else if (!names.insert(p.NAME).second)
                ReportRow("CharaParam", i, "NAME '" + p.NAME + "' is given twice");
            for (const std::string& key : p.DROP_COMMENT_KEY)
                CheckText(key, "CharaParam DROP_COMMENT_KEY");
            if (IsMob(p)) {
                mobSeen = true;
                continue;
            }
            if (mobSeen) ReportRow("CharaParam", i, "a named character after a passer-by row");
            // These keys count from 1 while rows count from 0: row 0 needs NAME_CHARA01 and
            // CHAR_INFO01. Passers-by were left out above and need neither.
            CheckText("NAME_CHARA" + TwoDigits(static_cast<int>(i) + 1),
                      "the name of character " + p.NAME);
            CheckText("CHAR_INFO" + TwoDigits(static_cast<int>(i) + 1),
                      "the profile of character " + p.NAME);
        }
    }

    void CheckPlaces() {
        if (!place_) return;
        std::set<std::string> names;
        // Number 00 belongs to the home area and to no row, which is why the rows below begin at
        // 01.
        CheckText("PLACENAME00", "the map's home area");
        CheckText("PLACEDESCRIPTION00", "the map's home area");
        for (size_t i = 0; i < place_->list.size(); ++i) {
            const auto& p = place_->list[i];
            if (p.PLACE.empty())
                ReportRow("PlaceParam", i, "PLACE is empty");
            else if (!names.insert(p.PLACE).second)
                ReportRow("PlaceParam", i, "PLACE '" + p.PLACE + "' is given twice");
            const std::string number = TwoDigits(static_cast<int>(i) + 1);
            CheckText("PLACENAME" + number, "the name of place " + p.PLACE);
            // A description is asked for only from the second row on, for a place that is not home
            // and whose WEIGHT is not -1; the name is needed for every row.
            if (i > 0 && !p.IS_HOME && p.WEIGHT != -1) {
                CheckText("PLACEDESCRIPTION" + number, "the description of place " + p.PLACE);
            }
            if (p.TIME < 0) ReportRow("PlaceParam", i, "TIME is negative");
        }
    }

    void CheckItems() {
        if (!item_) return;
        for (size_t i = 0; i < item_->list.size(); ++i) {
            const auto& p = item_->list[i];
            if (p.TYPE != "FOOD" && p.TYPE != "TOOL" && p.TYPE != "SECRET") {
                ReportRow("ItemParam", i, "TYPE '" + p.TYPE + "' is not FOOD, TOOL or SECRET");
            }
            // Item keys count from 0 like the ids, unlike those of characters and places: item 0
            // needs ITEMNAME00. Collection entries do the same.
            const std::string id = TwoDigits(static_cast<int>(i));
            CheckText("ITEMNAME" + id, "the name of item " + std::to_string(i));
            CheckText("ITEMDESCRIPTION" + id, "the description of item " + std::to_string(i));
        }
    }

    void CheckCollections() {
        if (!collection_) return;
        for (size_t i = 0; i < collection_->list.size(); ++i) {
            const std::string id = TwoDigits(static_cast<int>(i));
            CheckText("COLLECTION_NAME" + id, "the name of collection entry " + std::to_string(i));
            CheckText("COLLECTION_TEXT" + id, "the text of collection entry " + std::to_string(i));
        }
    }

    // An item's CATEGORY is an effect the bag knows, a place or a character:
    // anything else never enters the shop and steers nothing.
    void CheckItemCategories() {
        if (!item_) return;
        static const std::set<std::string> kEffects = {
            "MAGICALCLOCK", "友達",      "あまり会ったこと無い人",
            "FAR",          "NEAR",      "SEA",
            "HOME",         "INSECT",    "FISH",
            "SPEED",        "NON_VISIT", "FOOD"};
        bool friends = false;
        for (size_t i = 0; i < item_->list.size(); ++i) {
            const std::string& category = item_->list[i].CATEGORY;
            // Noted before the effects are passed over below, since 友達 is itself an effect and the
            // loop would move on without recording it.
            friends = friends || category == "友達";
            if (kEffects.contains(category)) continue;
            if (place_ && places_.contains(category)) continue;
            if (chara_ && characters_.contains(category)) continue;
            // With one of the two tables missing, an unknown category may be a name from that
            // table, so nothing is claimed about it.
            if (!place_ || !chara_) continue;
            ReportRow("ItemParam", i,
                      "CATEGORY '" + category +
                          "' is no effect, place of PlaceParam or character of CharaParam");
        }
        // The three friends matter only if some item has the 友達 category; without such an item
        // their absence is no finding.
        if (!friends || !chara_) return;
        for (const char* name : {"カッちゃん", "ドン", "さやか"}) {
            if (!characters_.contains(name)) {
                Report(TableFile("CharaParam") + ": no character '" + name +
                       "', one of the friends the 友達 item waits for");
            }
        }
    }

    // The map counts places after the home rows, so those come first; the
    // shortest outing needs one place with a TIME.
    void CheckPlaceLayout() {
        if (!place_) return;
        // Turns true at the first row that is not home and stays so. For the rows home, outside,
        // home, the third is reported.
        bool outside = false;
        bool timed = false;
        for (size_t i = 0; i < place_->list.size(); ++i) {
            const auto& p = place_->list[i];
            timed = timed || p.TIME > 0;
            if (!p.IS_HOME) {
                outside = true;
            } else if (outside) {
                ReportRow("PlaceParam", i, "a home row after the places outside");
            }
        }
        if (!timed) Report(TableFile("PlaceParam") + ": no place has a TIME above 0");
    }

    void CheckCollectionTabs() {
        if (!collection_) return;
        for (size_t i = 0; i < collection_->list.size(); ++i) {
            const std::string& tab = collection_->list[i].TYPE;
            if (tab != "FOOD" && tab != "IKIMONO" && tab != "TAKARA") {
                ReportRow("CollectionParam", i,
                          "TYPE '" + tab + "' is not FOOD, IKIMONO or TAKARA");
            }
        }
    }

    void CheckPrizes() {
        if (!kuji_) return;
        for (size_t i = 0; i < kuji_->list.size(); ++i) {
            const auto& p = kuji_->list[i];
            // The last argument forbids -1, so a prize must always name an item.
            CheckId("KujiPrizeParam", i, "ITEM_ID", p.ITEM_ID, RowsOf(item_), "ItemParam", false);
            if (p.ITEM_NUM < 1) ReportRow("KujiPrizeParam", i, "ITEM_NUM must be at least 1");
        }
    }

    void CheckOdekakeEvents() {
        if (!odekake_) return;
        const int rows = RowsOf(odekake_);
        for (size_t i = 0; i < odekake_->list.size(); ++i) {
            const auto& p = odekake_->list[i];
            const char* t = "OdekakeEventParam";
            CheckPlace(t, i, "PLACE", p.PLACE, false);
            for (const std::string& name : p.ADD_PLACE) CheckPlace(t, i, "ADD_PLACE", name, false);
            // Only the lower bound is tested here: -1 stands for no picture and 0 or more is taken
            // as a picture number.
            if (p.IMAGE_ID < -1) ReportRow(t, i, "IMAGE_ID must be -1 or a picture number");
            // The id is looked up only for an event that does not repeat. kNeverDrawn is let
            // through first, as it would otherwise be reported whenever the table has fewer than
            // 100 rows.
            if (!p.REPEAT && p.NEED_EVENT_ID != kNeverDrawn) {
                CheckId(t, i, "NEED_EVENT_ID", p.NEED_EVENT_ID, rows, "OdekakeEventParam (or 99)");
            }
            CheckId(t, i, "NEEDITEM", p.NEEDITEM, RowsOf(item_), "ItemParam");
            CheckId(t, i, "COLLECTION", p.COLLECTION, RowsOf(collection_), "CollectionParam");
            CheckCharacter(t, i, "NEED_STORY_EVENT_CHAR", p.NEED_STORY_EVENT_CHAR);
            // An unknown character was already reported just above, so the conversation is looked
            // up only for a known one. An id of -1 asks for no conversation.
            if (storyEvent_ && characters_.contains(p.NEED_STORY_EVENT_CHAR) &&
                p.NEED_STORY_EVENT_ID != -1 &&
                !HasConversation(p.NEED_STORY_EVENT_CHAR, p.NEED_STORY_EVENT_ID)) {
                ReportRow(t, i,
                          "NEED_STORY_EVENT_ID " + std::to_string(p.NEED_STORY_EVENT_ID) + " of " +
                              p.NEED_STORY_EVENT_CHAR + " has no StoryEventParam row");
            }
            CheckCharacter(t, i, "EXEC_STORY_CHAR", p.EXEC_STORY_CHAR);
            // Here -1 gets no exemption: a row that names a character to play a conversation must
            // give one that exists.
            if (storyEvent_ && !p.EXEC_STORY_CHAR.empty() &&
                !HasConversation(p.EXEC_STORY_CHAR, p.EXEC_STORY_ID)) {
                ReportRow(t, i,
                          "EXEC_STORY_ID " + std::to_string(p.EXEC_STORY_ID) + " of " +
                              p.EXEC_STORY_CHAR + " has no StoryEventParam row");
            }
            // The outing texts count from 1, so event 0 needs ODEKAKE_NAME01, while the message
            // names the event by its id, 0.
            const std::string number = TwoDigits(static_cast<int>(i) + 1);
            CheckText("ODEKAKE_NAME" + number, "outing event " + std::to_string(i));
            CheckText("ODEKAKE_TEXT" + number, "outing event " + std::to_string(i));
        }
    }

    void CheckNightEvents() {
        if (!night_) return;
        for (size_t i = 0; i < night_->list.size(); ++i) {
            const auto& p = night_->list[i];
            // A night event may leave PLACE empty, unlike an outing event.
            CheckPlace("NightEventParam", i, "PLACE", p.PLACE, true);
            CheckId("NightEventParam", i, "COLLECTION", p.COLLECTION, RowsOf(collection_),
                    "CollectionParam");
            const std::string number = TwoDigits(static_cast<int>(i) + 1);
            CheckText("ODEKAKE_NAME_NIGHT" + number, "night event " + std::to_string(i));
            CheckText("ODEKAKE_TEXT_NIGHT" + number, "night event " + std::to_string(i));
        }
    }

    void CheckStoryEvents() {
        if (!storyEvent_) return;
        const char* t = "StoryEventParam";
        const int rows = RowsOf(storyEvent_);
        for (size_t i = 0; i < storyEvent_->list.size(); ++i) {
            const auto& p = storyEvent_->list[i];
            // The sheet is searched only once the character is known to be a named one, so a wrong
            // name gives one finding here and not two.
            if (chara_ && NamedRow(p.CHARA) < 0) {
                ReportRow(t, i, "CHARA '" + p.CHARA + "' is not a named character of CharaParam");
            } else if (chara_ && storyData_ &&
                       !SheetHasConversation(NamedRow(p.CHARA), p.STORY_ID)) {
                ReportRow(t, i,
                          "STORY_ID " + std::to_string(p.STORY_ID) + " is not a conversation of " +
                              p.CHARA + "'s StoryData sheet");
            }
            // The lookup cannot throw, because LoadAll entered every row of this table in the
            // index. With rows 4 and 9 for the same conversation the front is 4, so only row 9 is
            // reported.
            if (eventRows_.at({p.CHARA, p.STORY_ID}).front() != i) {
                ReportRow(t, i,
                          "a second row for conversation " + std::to_string(p.STORY_ID) + " of " +
                              p.CHARA);
            }
            CheckPlace(t, i, "PLACE", p.PLACE, true);
            CheckPlace(t, i, "IMAGE_PLACE", p.IMAGE_PLACE, true);
            for (int id : p.NEED_STORY_EVENT_ID)
                CheckId(t, i, "NEED_STORY_EVENT_ID", id, rows, "StoryEventParam");
            CheckId(t, i, "NEED_OMOIDE_EVENT_ID_NOON", p.NEED_OMOIDE_EVENT_ID_NOON,
                    RowsOf(odekake_), "OdekakeEventParam");
            CheckId(t, i, "NEED_OMOIDE_EVENT_ID_NIGHT", p.NEED_OMOIDE_EVENT_ID_NIGHT,
                    RowsOf(night_), "NightEventParam");
            CheckId(t, i, "ITEM", p.ITEM, RowsOf(item_), "ItemParam");
            // The amount counts only together with an item; a row whose ITEM is -1 may hold any
            // ITEM_NUM.
            if (p.ITEM != -1 && p.ITEM_NUM < 1)
                ReportRow(t, i, "ITEM_NUM must be at least 1 with an ITEM");
            CheckId(t, i, "COLLECTION", p.COLLECTION, RowsOf(collection_), "CollectionParam");
            CheckId(t, i, "AFTER_OMOIDE_EVENT_ID", p.AFTER_OMOIDE_EVENT_ID, RowsOf(odekake_),
                    "OdekakeEventParam");
            for (const std::string& name : p.ADD_CHARA) CheckCharacter(t, i, "ADD_CHARA", name);
            for (const std::string& name : p.ADD_PLACE) CheckPlace(t, i, "ADD_PLACE", name, false);
        }
    }

    // The caller must know that storyData_ loaded. A sheet number outside the list, including the
    // -1 of NamedRow, simply gives false.
    bool SheetHasConversation(int sheet, int storyId) const {
        if (sheet < 0 || sheet >= static_cast<int>(storyData_->sheets.size())) return false;
        const auto& lines = storyData_->sheets[sheet].list;
        return std::any_of(lines.begin(), lines.end(),
                           [&](const Entity_StoryData::Param& p) { return p.STORYID == storyId; });
    }

    void CheckConversations() {
        if (!storyData_) return;
        int named = 0;
        if (chara_) {
            named = static_cast<int>(std::count_if(chara_->list.begin(), chara_->list.end(),
                                                   [](const auto& p) { return !IsMob(p); }));
            // Only a count is compared here; which sheet belongs to whom is checked by position in
            // the loop below.
            if (static_cast<int>(storyData_->sheets.size()) != named) {
                Report(folder_.string() +
                       "/tables/StoryData: " + std::to_string(storyData_->sheets.size()) +
                       " sheets for " + std::to_string(named) + " named characters");
            }
        }
        for (size_t s = 0; s < storyData_->sheets.size(); ++s) {
            const auto& sheet = storyData_->sheets[s];
            const std::string& file = storyFiles_[s];
            std::string chara = sheet.name;
            // Sheet s belongs to character row s, and s below named keeps the index inside the
            // character list. On a mismatch the row's name wins, so the conversations are checked
            // against the character of that position and not against the sheet's title.
            if (chara_ && static_cast<int>(s) < named && chara_->list[s].NAME != sheet.name) {
                Report(file + ": sheet " + std::to_string(s) + " is named '" + sheet.name +
                       "' but character " + std::to_string(s) + " is '" + chara_->list[s].NAME +
                       "'");
                chara = chara_->list[s].NAME;
            }
            CheckSheetConversations(sheet, file, chara);
        }
        if (storyTitle_) {
            for (size_t i = 0; i < storyTitle_->list.size(); ++i) {
                const auto& p = storyTitle_->list[i];
                CheckCharacter("StoryTitleTable", i, "name", p.name);
                // This number is the row of the title table, counted from 0 and not padded: row 3
                // needs NAME_STORY_3.
                CheckText("NAME_STORY_" + std::to_string(i),
                          "the title of conversation " + std::to_string(p.id) + " of " + p.name);
            }
        }
    }

    void CheckSheetConversations(const Entity_StoryData::Sheet& sheet, const std::string& file,
                                 const std::string& chara) {
        std::set<int> finished;
        const auto& lines = sheet.list;
        for (size_t start = 0; start < lines.size();) {
            const int id = lines[start].STORYID;
            // The line at start always matches its own id, so end moves at least one step. That
            // keeps the outer loop advancing and makes lines[end - 1] valid.
            size_t end = start;
            while (end < lines.size() && lines[end].STORYID == id) ++end;
            const std::string where = file + ":" + std::to_string(start + 2);
            if (!finished.insert(id).second) {
                Report(where + ": conversation " + std::to_string(id) +
                       " starts again after other lines");
            }
            if (storyEvent_ && !HasConversation(chara, id)) {
                Report(where + ": conversation " + std::to_string(id) +
                       " has no StoryEventParam row");
            }
            if (storyTitle_ && !HasTitle(chara, id)) {
                Report(where + ": conversation " + std::to_string(id) +
                       " has no StoryTitleTable row");
            }
            // The last line of the run has index end - 1, which is line end + 1 of the file. Only
            // this line must have a message; empty lines earlier in the conversation pass.
            if (lines[end - 1].MESSAGE.empty()) {
                Report(file + ":" + std::to_string(end + 1) + ": conversation " +
                       std::to_string(id) + " ends with an empty line");
            }
            start = end;
        }
    }

    // Reads storyTitle_ without a test of its own, so the caller must know it loaded. Both id and
    // name have to match, as ids repeat between characters.
    bool HasTitle(const std::string& chara, int id) const {
        return std::any_of(storyTitle_->list.begin(), storyTitle_->list.end(),
                           [&](const auto& p) { return p.id == id && p.name == chara; });
    }

    void CheckFixedTexts() {
        // These keys come from fixed number ranges and not from table rows, so the loops must
        // change when texts are added or dropped. Both ends are included: 43 to 64 makes 22 keys.
        for (int i = 43; i <= 64; ++i)
            CheckText("CHARA_DROP_COMMENT" + TwoDigits(i), "the grandchild's talk");
        for (int i = 1; i <= 7; ++i)
            CheckText("LocalNotificationMessage" + TwoDigits(i), "the reminders");
        for (int i = 1; i <= 2; ++i) CheckText("ENDING" + TwoDigits(i), "the endings");
        for (const char* key :
             {"KUJI_COMMENT00", "KUJI_COMMENT01", "KUJI_COMMENT10", "KUJI_COMMENT11"}) {
            CheckText(key, "the uncle and aunt");
        }
        for (int i = 0; i <= 13; ++i) CheckText("MONOLOGUE" + TwoDigits(i), "the bag monologues");
    }

    // The one place that names this file, so the messages of CheckAnimations and the path handed
    // to the asset check agree.
    fs::path AnimationFile() const { return folder_ / "tables" / "キャラアニメーション設定.tsv"; }

    void CheckAnimations() {
        const fs::path file = AnimationFile();
        try {
            // The table is parsed in one go, unlike the row by row loading above: the first
            // DataError ends the check with one finding and leaves animations_ empty.
            animations_ = SpriteManager::ParseAnimationTable(TsvTable::Load(file));
        } catch (const DataError& e) {
            Report(e.what());
            return;
        }
        std::set<std::string> names;
        // The names are collected here in full before the required ones are looked up, so the
        // order of the rows in the file does not matter.
        for (const auto& a : *animations_) {
            if (!names.insert(a.fileName).second)
                Report(file.string() + ": animation '" + a.fileName + "' is given twice");
            if (a.indexList.empty())
                Report(file.string() + ": animation '" + a.fileName + "' has no frames");
        }
        for (const std::string& name : RequiredAnimations()) {
            if (!names.contains(name)) Report(file.string() + ": no animation '" + name + "'");
        }
    }

    void CheckArtSubjects() {
        ArtSubjectCheck::Rows rows;
        std::vector<std::string> comments;
        if (item_)
            for (const auto& p : item_->list) comments.push_back(p.COMMENT);
        // Runs even when tables failed to load: missing texts are passed as null and a missing
        // item table as an empty comment list.
        rows.items = ArtSubjectCheck::RowNames(Loaded(texts_), "ITEMNAME", comments);
        // The list is used again for the collection; uncleared, the item comments would stand
        // before those of the entries and shift them all.
        comments.clear();
        if (collection_)
            for (const auto& p : collection_->list) comments.push_back(p.COMMENT);
        rows.entries = ArtSubjectCheck::RowNames(Loaded(texts_), "COLLECTION_NAME", comments);
        for (const std::string& line : ArtSubjectCheck::Run(folder_ / "art", rows)) Report(line);
    }

    // The pointer leads into a member of the Checker, so it holds only while that object lives and
    // the table is not loaded again.
    template <class E>
    static const E* Loaded(const std::optional<E>& table) {
        return table ? &*table : nullptr;
    }

    // Passes the parsed tables on so that nothing is read twice; a null pointer marks one that did
    // not load. The lines that come back go through Report and lose their duplicates as well.
    void CheckAssets() {
        AssetCheck::Sources sources;
        sources.dataFolder = folder_;
        sources.chara = Loaded(chara_);
        sources.place = Loaded(place_);
        sources.odekake = Loaded(odekake_);
        sources.storyEvent = Loaded(storyEvent_);
        sources.item = Loaded(item_);
        sources.collection = Loaded(collection_);
        sources.storyData = Loaded(storyData_);
        sources.storyFiles = storyFiles_;
        sources.animations = Loaded(animations_);
        sources.animationFile = AnimationFile().string();
        for (const std::string& line : AssetCheck::Run(*manifest_, sources)) Report(line);
    }

    fs::path folder_;
    // Not owned; null means pictures and sounds are not checked.
    const AssetCheck::Manifest* manifest_;
    // Keeps the findings in the order they were made, while reported_ holds the same lines for a
    // quick test whether one is new. Only Report may add to either, or the two drift apart.
    std::vector<std::string> findings_;
    std::unordered_set<std::string> reported_;

    // From here on, an empty optional means the table could not be loaded, not that it has no
    // rows.
    std::optional<Entity_CharaParam> chara_;
    std::optional<Entity_PlaceParam> place_;
    std::optional<Entity_ItemParam> item_;
    std::optional<Entity_CollectionParam> collection_;
    std::optional<Entity_KujiPrizeParam> kuji_;
    std::optional<Entity_OdekakeEventParam> odekake_;
    std::optional<Entity_NightEventParam> night_;
    std::optional<Entity_StoryEventParam> storyEvent_;
    std::optional<Entity_StoryTitleTable> storyTitle_;
    std::optional<Entity_ConstantParam> constant_;
    std::optional<Entity_StoryData> storyData_;
    std::optional<Entity_LocalizeText> texts_;
    // Filled by CheckAnimations and not by LoadAll.
    std::optional<std::vector<SpriteManager::animData>> animations_;
    // Entry s is the file of sheet s; textFiles_ does the same for the text sheets.
    std::vector<std::string> storyFiles_;
    std::vector<std::string> textFiles_;

    // Includes the passers-by, so CheckCharacter accepts them; use NamedRow where only a named
    // character will do.
    std::set<std::string> characters_;
    std::set<std::string> places_;
    // IDs that have a JPN text; an ID without one is reported by CheckTexts and left out.
    std::unordered_set<std::string> textKeys_;
    std::map<std::pair<std::string, int>, std::vector<size_t>> eventRows_;
};

}  // namespace

// The null manifest leaves out the asset check only; the art subjects are still checked.
std::vector<std::string> DataCheck::Run(const std::filesystem::path& dataFolder) {
    return Checker(dataFolder, nullptr).Run();
}

DataCheck::Result DataCheck::RunWithAssets(const std::filesystem::path& dataFolder,
                                           const std::filesystem::path& assetsFolder) {
    Result result;
    // There are three outcomes: a manifest that loads turns the asset check on, a DataError
    // becomes the first finding, and an empty result only sets skipped. The data itself is checked
    // in all three.
    std::optional<AssetCheck::Manifest> manifest;
    try {
        manifest = AssetCheck::Manifest::Load(assetsFolder);
    } catch (const DataError& e) {
        result.findings.push_back(e.what());
    }
    // The test for no findings separates an absent manifest from a broken one, which was already
    // reported above.
    if (!manifest && result.findings.empty()) {
        result.skipped = "no " + std::string(AssetCheck::Manifest::kFile) + " in " +
                         assetsFolder.string() + ": pictures and sounds not checked";
    }
    // The Checker only borrows the manifest, which lives in this function until the Run is over.
    auto findings = Checker(dataFolder, manifest ? &*manifest : nullptr).Run();
    result.findings.insert(result.findings.end(), findings.begin(), findings.end());
    return result;
}

// Returns the number of findings, 0 when there are none. A skipped asset check is logged as a
// warning and does not count, so 0 does not prove that pictures and sounds were looked at.
int DataCheck::RunAndLog() {
    const Result result = RunWithAssets(TableLoader::DataFolder(), engine::Paths::assets());
    if (!result.skipped.empty()) engine::Debug::LogWarning("datacheck: " + result.skipped);
    for (const std::string& line : result.findings) engine::Debug::LogError("datacheck: " + line);
    return static_cast<int>(result.findings.size());
}
