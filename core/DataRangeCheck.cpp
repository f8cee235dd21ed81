/*
 * Holds the numeric cells of the design tables against closed ranges and returns one text line for
 * each value outside. Checker::Run first counts the create points in the scene, because two upper
 * limits depend on that count, then goes through the column rules, the animation table and the
 * named constants. Each check appends to the same findings list, so the result follows that order.
 * A table that does not load, a column that is absent and text that is no number yield no finding
 * here.
 */
#include "core/DataRangeCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/DataError.h"
#include "core/TsvTable.h"

namespace {

namespace fs = std::filesystem;

// A closed range; `above` makes the low end open (a span must be more than 0).
struct Range {
    double low;
    double high;
    bool above = false;
};

struct ColumnRule {
    const char* table;  // file under tables/, without .tsv
    const char* column;
    Range range;
};

// One ceiling for the WEIGHT columns, ADD_WEIGHT and the three constants ending in WeightAfterAd.
constexpr double kWeightMax = 10000;
// 1440, a day in minutes; it bounds the TIME columns and odekakeCheckSpan.
constexpr double kMinutesMax = 24 * 60;

// Up to 15 significant digits without trailing zeros, so 5 prints as "5" and 0.1 as "0.1". The
// longest result, with sign and exponent, stays well under the 40 characters.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// {1, 5} reads "1 to 5", and {0, 60, true} reads "above 0, at most 60".
std::string Describe(const Range& r) {
    return r.above ? "above " + Number(r.low) + ", at most " + Number(r.high)
                   : Number(r.low) + " to " + Number(r.high);
}

// from_chars also accepts "nan" and "inf"; neither lies inside a range, so both become findings.
bool Inside(double value, const Range& r) {
    return std::isfinite(value) && (r.above ? value > r.low : value >= r.low) && value <= r.high;
}

// The numbers of a cell: one, or the entries of an array; text is left to
// the loaders, which report what does not parse.
std::vector<double> Numbers(const std::string& cell) {
    std::vector<double> values;
    size_t start = 0;
    // The <= lets the loop see an empty last part, as after the comma in "5,"; substr at exactly
    // size() is legal and gives "". Moving start past the comma, or past the end, ends the loop.
    while (start <= cell.size()) {
        size_t end = cell.find(',', start);
        if (end == std::string::npos) end = cell.size();
        const std::string part = cell.substr(start, end - start);
        double value = 0;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill the whole part: "12abc" stops early and is left out, and so is an
        // empty part. "1,,x,3" therefore gives 1 and 3.
        if (!part.empty() && error == std::errc() && stop == part.data() + part.size()) {
            values.push_back(value);
        }
        start = end + 1;
    }
    return values;
}

// The shop's create points as the game scene lays them out.
int CreatePoints(const fs::path& dataFolder) {
    std::ifstream in(dataFolder / "scenes" / "main.json");
    // Parsing without exceptions turns an absent or malformed file into a discarded value; that is
    // no object, so the walk is skipped and the default count applies.
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    int found = -1;
    // A std::function, because the lambda has to call itself for the children of a node.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (!node.is_object()) return;
        if (const auto c = node.find("components"); c != node.end() && c->is_array()) {
            for (const auto& component : *c) {
                if (component.is_object() && component.value("type", "") == "CharacterManager" &&
                    component.contains("CreateCharaList") &&
                    component["CreateCharaList"].is_array()) {
                    // The walk does not stop at a match, so with several such components the last
                    // one visited sets the count.
                    found = static_cast<int>(component["CreateCharaList"].size());
                }
            }
        }
        if (const auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
            for (const auto& child : *kids) walk(child);
        }
    };
    if (scene.is_object() && scene.contains("objects") && scene["objects"].is_array()) {
        for (const auto& object : scene["objects"]) walk(object);
    }
    // An empty list falls back to the default too. The result is thus at least 1, and the limit
    // points - 1 cannot drop below 0.
    return found > 0 ? found : DataRangeCheck::kDefaultCreatePoints;
}

class Checker {
  public:
    explicit Checker(fs::path folder) : folder_(std::move(folder)) {}

    std::vector<std::string> Run() {
        const int points = CreatePoints(folder_);
        // Built on each run because of CREATE_POINT, whose upper end is the last index of the
        // list: 12 points allow -1 to 11.
        const ColumnRule columns[] = {
            {"CharaParam", "CREATE_POINT", {-1, static_cast<double>(points - 1)}},
            {"CharaParam", "WEIGHT", {0, kWeightMax}},
            {"CharaParam", "DROP_COIN_NUM", {0, DataRangeCheck::kMaxDropCoinNum}},
            {"CollectionParam", "RARITY", {1, 5}},
            {"ItemParam", "USENUM", {-1, 99}},
            {"ItemParam", "PRICE", {0, 99999}},
            {"ItemParam", "TIME", {0, kMinutesMax}},
            {"ItemParam", "ADD_WEIGHT", {0, kWeightMax}},
            {"KujiPrizeParam", "PRIZE_ID", {0, 99}},
            {"KujiPrizeParam", "ITEM_NUM", {1, 99}},
            {"NightEventParam", "IMAGE_ID", {1, 99}},
            {"NightEventParam", "DAY_START", {1, 31}},
            {"NightEventParam", "DAY_END", {1, 31}},
            {"OdekakeEventParam", "IMAGE_ID", {-1, 99}},
            {"OdekakeEventParam", "WEIGHT", {0, kWeightMax}},
            {"OdekakeEventParam", "NUM_OF_EVENT_EXECUTE", {-1, 999}},
            {"PlaceParam", "WEIGHT", {-1, kWeightMax}},
            {"PlaceParam", "TIME", {0, kMinutesMax}},
            {"PlaceParam", "CROWN", {0, 99}},
            {"PlaceParam", "LOTTERY", {-1, 99}},
            // -100 keeps a conversation off the calendar.
            {"StoryEventParam", "DAY_START", {-100, 31}},
            {"StoryEventParam", "DAY_END", {-100, 31}},
            {"StoryEventParam", "ORDER", {0, 9999}},
            {"StoryEventParam", "NEED_PHOTO_POINT", {0, 99}},
            {"StoryEventParam", "ITEM_NUM", {0, 99}},
        };
        for (const ColumnRule& rule : columns) CheckColumn(rule);
        CheckAnimations();
        CheckConstants(points);
        return findings_;
    }

  private:
    // Turns a failed load into an empty optional, so one broken table does not keep the others
    // from being checked.
    std::optional<TsvTable> Load(const fs::path& file) {
        try {
            return TsvTable::Load(file);
        } catch (const DataError&) {
            return std::nullopt;  // the loaders report it
        }
    }

    // Checks every number of a cell by itself: a RARITY cell "3,7,9" gives two findings on the
    // same line.
    void CheckCells(const TsvTable& table, const std::string& column, const Range& range) {
        const auto& names = table.Columns();
        if (std::find(names.begin(), names.end(), column) == names.end()) return;
        for (int i = 0; i < table.RowCount(); ++i) {
            const TsvRow row = table.Row(i);
            std::string cell;
            try {
                cell = row.String(column);
            } catch (const DataError&) {
                continue;
            }
            for (const double value : Numbers(cell)) {
                if (Inside(value, range)) continue;
                // A PRICE of 100000 ends in "PRICE 100000 is out of range (0 to 99999)".
                findings_.push_back(table.Source() + ":" + std::to_string(row.LineNumber()) + ": " +
                                    column + " " + Number(value) + " is out of range (" +
                                    Describe(range) + ")");
            }
        }
    }

    void CheckColumn(const ColumnRule& rule) {
        if (auto table = Load(folder_ / "tables" / (std::string(rule.table) + ".tsv"))) {
            CheckCells(*table, rule.column, rule.range);
        }
    }

    // A frame shown for 0 s, or for ever, stops the animation.
    void CheckAnimations() {
        auto table = Load(folder_ / "tables" / "キャラアニメーション設定.tsv");
        if (!table) return;
        for (const std::string& column : table->Columns()) {
            // Matched by prefix, so columns added with the same beginning are covered without a
            // new rule.
            if (column.starts_with("SPAN")) CheckCells(*table, column, {0, 60, true});
            if (column.starts_with("FRAME")) CheckCells(*table, column, {1, 999});
        }
    }

    // Works in two passes, since some limits are themselves constants that may stand further down
    // the table.
    void CheckConstants(int points) {
        auto table = Load(folder_ / "tables" / "ConstantParam.tsv");
        if (!table) return;
        std::map<std::string, std::pair<double, int>> values;  // name -> value, line
        for (int i = 0; i < table->RowCount(); ++i) {
            const TsvRow row = table->Row(i);
            try {
                // emplace keeps the first row of a name given twice, so that row's value and line
                // are the ones reported. A row whose value does not parse stays out of the map.
                values.emplace(row.String("name"), std::pair{row.Float("value"), row.LineNumber()});
            } catch (const DataError&) {
            }
        }
        const auto value = [&](const char* name, double otherwise) {
            const auto it = values.find(name);
            return it != values.end() && std::isfinite(it->second.first) ? it->second.first
                                                                         : otherwise;
        };
        // The caps bound the counts a save can hold; the start values lie under them.
        constexpr double kIntMax = 2147483647.0;
        // Without a usable cap the limit is the largest int. With moneyMax at 500, a startMoney of
        // 600 is reported as outside 0 to 500.
        const double money = value("moneyMax", kIntMax);
        const double tickets = value("lotteryTicketMax", kIntMax);
        const double clocks = value("magicalClockMax", kIntMax);
        const std::pair<const char*, Range> rules[] = {
            {"moneyMax", {1, 99999999}},
            {"lotteryTicketMax", {1, 99999}},
            {"magicalClockMax", {1, 9999}},
            {"startMoney", {0, money}},
            {"startLotteryTicket", {0, tickets}},
            {"startMagicClock", {0, clocks}},
            {"coinValue", {1, money}},
            {"dayMax", {1, 31}},
            {"createCustomerMax", {0, static_cast<double>(points - 1)}},
            {"itemMax", {1, 999}},
            {"needLotteryTicketNum", {1, tickets}},
            {"odekakeCheckSpan", {0, kMinutesMax, true}},
            {"clownCoinValue0", {0, money}},
            {"clownCoinValue1", {0, money}},
            {"clownCoinValue2", {0, money}},
            {"quickWeightAfterAd", {0, kWeightMax}},
            {"moneyWeightAfterAd", {0, kWeightMax}},
            {"kujiWeightAfterAd", {0, kWeightMax}},
        };
        for (const auto& [name, range] : rules) {
            const auto it = values.find(name);
            // A constant that is absent is passed over; only values that were read are judged.
            if (it == values.end() || Inside(it->second.first, range)) continue;
            findings_.push_back(table->Source() + ":" + std::to_string(it->second.second) + ": " +
                                name + " " + Number(it->second.first) + " is out of range (" +
                                Describe(range) + ")");
        }
    }

    fs::path folder_;
    std::vector<std::string> findings_;
};

}  // namespace

// Takes a new Checker for each call, so findings of an earlier run cannot carry over.
std::vector<std::string> DataRangeCheck::Run(const std::filesystem::path& dataFolder) {
    return Checker(dataFolder).Run();
}
