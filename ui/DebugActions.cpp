/*
 * Runs typed development actions against the live managers. Run looks the first word up in the
 * Actions table, checks the number of arguments and passes the whole word list on, so an action
 * finds its first argument at w[1]. The actions reach managers through Need and read numbers
 * through Whole, Seconds and Choice. What cannot be done ends in Refuse, whose DebugActionError
 * Run logs and throws on; a finished action returns one line, which is logged and handed to the
 * caller. Help is built from the same table.
 */
#include "ui/DebugActions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <memory>
#include <system_error>

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/DayManager.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/SqliteStore.h"
#include "items/CollectionManager.h"
#include "items/ItemManager.h"
#include "outing/OdekakeManager.h"
#include "outing/PlaceManager.h"
#include "ui/DebugMenu.h"
#include "ui/EndingStoryManager.h"
#include "visitors/CharacterManager.h"
#include "visitors/StoryManager.h"

namespace {

using Words = std::vector<std::string>;

// Marked noreturn so that functions which end in a refusal, such as Choice and Unlock, need no
// return value after it.
[[noreturn]] void Refuse(const std::string& message) {
    throw DebugActionError(message);
}

// The whole word must be the number: "12x" stops the parser early and is refused, as are an empty
// word, a leading plus and a value too large for long long. Both limits are allowed values. With
// max below min everything is refused, which is what an empty table gives the callers that pass
// its size less one.
long long Whole(const std::string& word, const std::string& what, long long min, long long max) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < min || value > max) {
        Refuse(what + " must be a whole number from " + std::to_string(min) + " to " +
               std::to_string(max) + ", not " + word);
    }
    return value;
}

// Reads like Whole but takes fractions and exponents, so "1e3" is 1000. Both limits are included.
double Seconds(const std::string& word, const std::string& what, double min, double max) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // NaN fails both comparisons and is refused with the rest.
    if (ec != std::errc() || end != word.data() + word.size() || !(value >= min && value <= max)) {
        char range[64];
        std::snprintf(range, sizeof range, "%g to %g", min, max);
        Refuse(what + " must be a number from " + range + ", not " + word);
    }
    return value;
}

// One of the values of a setting; the message lists them.
int Choice(const std::string& word, const std::string& what, const std::vector<int>& allowed) {
    // Built up front for the message, with commas only between values: "1, 5, 10".
    std::string list;
    for (int a : allowed) list += (list.empty() ? "" : ", ") + std::to_string(a);
    long long value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec == std::errc() && end == word.data() + word.size() &&
        std::find(allowed.begin(), allowed.end(), value) != allowed.end()) {
        return static_cast<int>(value);
    }
    Refuse(what + " must be one of " + list + ", not " + word);
}

// A manager the action needs; a scene without it cannot take the action.
template <class T>
T& Need(const char* name) {
    // Looked up again on each call, so no reference is kept from one action to the next.
    T* manager = T::FindInstance();
    if (!manager) Refuse(std::string("no ") + name + " in this scene");
    return *manager;
}

// A count added to one of the held amounts: spending below zero is refused,
// the cap is the manager's.
std::string AddAmount(const Words& w, const char* what, const char* capName, int& held,
                      void (GameManager::*add)(int)) {
    GameManager& game = Need<GameManager>("GameManager");
    const int cap = ConstantParam::instance().GetIntValue(capName);
    // The limits also keep the number small enough for the cast to int.
    const int n = static_cast<int>(Whole(w[1], what, -static_cast<long long>(cap), cap));
    // Holding 30, -50 would leave -20 and is refused before the manager is touched. The sum is
    // taken in long long so that it cannot overflow.
    if (static_cast<long long>(held) + n < 0) {
        Refuse(std::string(what) + " " + w[1] + " would leave " + std::to_string(held + n));
    }
    (game.*add)(n);
    // held is a reference to the manager's own field, so this reports what the add left there,
    // which may be less than the sum when the cap cuts in.
    return std::string(what) + " now " + std::to_string(held);
}

std::string SetDay(const Words& w) {
    DayManager& days = Need<DayManager>("DayManager");
    const int dayMax = ConstantParam::instance().GetIntValue("dayMax");
    // Day 1 stays allowed even if dayMax is below 1.
    const int n = static_cast<int>(Whole(w[1], "the day", 1, std::max(1, dayMax)));
    days.SetDay(n);
    return "day " + std::to_string(n) + " (" + DayManager::DayLabel(n) + "), its morning";
}

std::string SetTime(const Words& w) {
    DayManager& days = Need<DayManager>("DayManager");
    const double s = Seconds(w[1], "the time of day", 0, DayManager::baseDayTime);
    if (days.GetIsNightEvent()) Refuse("the night is playing; set a day first");
    // AddTime works from the time already there, so the reset has to come first. The night check
    // stands before both, so a refusal leaves the day's time untouched.
    days.ResetDayTime();
    days.AddTime(static_cast<float>(s));
    return "time of day " + w[1] + " of " +
           std::to_string(static_cast<int>(DayManager::baseDayTime));
}

std::string Coins(const Words& w) {
    // The field is passed by reference so that AddAmount can check it before the add and read it
    // again after. Tickets and Clocks work the same way.
    return AddAmount(w, "coins", "moneyMax", Need<GameManager>("GameManager").nowCoin,
                     &GameManager::AddCoin);
}

std::string Tickets(const Words& w) {
    return AddAmount(w, "tickets", "lotteryTicketMax",
                     Need<GameManager>("GameManager").nowLotteryTicket,
                     &GameManager::AddLotteryTicket);
}

std::string Clocks(const Words& w) {
    return AddAmount(w, "clocks", "magicalClockMax", Need<GameManager>("GameManager").nowMagicClock,
                     &GameManager::AddMagicalClock);
}

std::string UnlockCharacters() {
    CharacterManager& roster = Need<CharacterManager>("CharacterManager");
    int queued = 0;
    // Row 0 is the grandchild himself; the passers-by are never locked away.
    for (int id = 1; id < roster.GetNamedCharaNum(); ++id) {
        // Those already unlocked are skipped, so the count in the answer covers only the
        // characters queued by this call.
        if (!roster.IsLock(id)) continue;
        roster.AddCharacterList(id);
        ++queued;
    }
    // The loop only queues; this one call after it takes in the whole queue.
    roster.AddCharacter();
    return std::to_string(queued) + " characters unlocked";
}

std::string UnlockPlaces() {
    PlaceManager& places = Need<PlaceManager>("PlaceManager");
    int queued = 0;
    const auto& rows = places.table().list;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // Rows off the map (LOTTERY -1) are not places to go to.
        if (rows[row].LOTTERY == -1 || places.isVivitable(row, false)) continue;
        // Queued row by row and taken in by the single AddPlace after the loop, as with the
        // characters.
        places.AddPlaceList(row);
        ++queued;
    }
    places.AddPlace();
    return std::to_string(queued) + " places opened";
}

std::string Unlock(const Words& w) {
    if (w[1] == "characters") return UnlockCharacters();
    if (w[1] == "places") return UnlockPlaces();
    Refuse("unlock takes characters or places, not " + w[1]);
}

std::string GrantItem(const Words& w) {
    ItemManager& items = Need<ItemManager>("ItemManager");
    const int rows = static_cast<int>(items.table().list.size());
    // Ids are row numbers, so the last valid one is the table's size less one.
    const int id = static_cast<int>(Whole(w[1], "the item id", 0, rows - 1));
    // At least 1, so that the range for the count is never empty.
    const int most = std::max(1, ConstantParam::instance().GetIntValue("itemMax"));
    const int n = static_cast<int>(Whole(w[2], "the item count", 1, most));
    items.AddItem(id, n);
    // The count is read back from the manager, so the answer shows what is held after the grant
    // and not what was asked for.
    return "item " + std::to_string(id) + " (" + items.GetItemName(id) + ") now " +
           std::to_string(items.GetItemNumberFromID(id));
}

std::string GrantCollection(const Words& w) {
    CollectionManager& album = Need<CollectionManager>("CollectionManager");
    // Tested before the word is read as a number, since Whole would refuse it.
    if (w[1] == "all") {
        album.OpenAllCollection();
        return "every collection entry obtained";
    }
    const int id =
        static_cast<int>(Whole(w[1], "the collection id", 0, album.GetCollectionMax() - 1));
    album.AddCollection(id);
    return "collection entry " + std::to_string(id) + " obtained (" +
           std::to_string(album.GetCollectionNum()) + " of " +
           std::to_string(album.GetCollectionMax()) + ")";
}

// A named character by row number or by name.
int Character(const std::string& word, const CharacterManager& roster) {
    const int named = roster.GetNamedCharaNum();
    // A word of digits and minus signs alone is taken as a row number, so "-1" gets the message
    // about the range and is not looked up as a name.
    if (!word.empty() && word.find_first_not_of("0123456789-") == std::string::npos) {
        return static_cast<int>(Whole(word, "the character", 0, named - 1));
    }
    const int id = roster.GetCharaId(word);
    // A name can also belong to a row past the named characters; those are refused here, just as
    // Whole refuses their numbers.
    if (id < 0 || id >= named) Refuse("no named character " + word);
    return id;
}

std::string MarkSeen(const Words& w) {
    const CharacterManager& roster = Need<CharacterManager>("CharacterManager");
    StoryManager& stories = Need<StoryManager>("StoryManager");
    const int c = Character(w[1], roster);
    const int storyId = static_cast<int>(Whole(w[2], "the story id", 0, 1'000'000));
    // The typed id is not a position: it is first turned into the index of the conversation within
    // this character's list, which is what OnIsGet takes. A negative index means that he has no
    // such conversation.
    const int k = stories.GetStoryIndexFromID(c, storyId);
    if (k < 0 || c >= static_cast<int>(stories.storyInfoList.size())) {
        Refuse(roster.GetName(c) + " has no conversation " + w[2]);
    }
    stories.OnIsGet(c, k);
    return "conversation " + w[2] + " of " + roster.GetName(c) + " seen";
}

std::string SendOut() {
    OdekakeManager& outing = Need<OdekakeManager>("OdekakeManager");
    if (outing.isOut()) Refuse("he is out already");
    outing.Odekake();
    // Success is judged by the state after the call: if he is still not out, the outing was turned
    // down, and the message lists the possible reasons.
    if (!outing.isOut()) {
        Refuse(
            "he stays at home (the night, results still to show, a notice on screen, or too "
            "little of the day left)");
    }
    return "he went out; back in " + std::to_string(static_cast<int>(outing.GetRemainTime())) +
           " s";
}

std::string CallHome() {
    OdekakeManager& outing = Need<OdekakeManager>("OdekakeManager");
    if (!outing.isOut()) Refuse("he is at home");
    outing.QuickReturn();
    // Checked in the same way as SendOut: the call is believed only once he is no longer out.
    if (outing.isOut()) Refuse("he could not be called back (his outing timer is not running)");
    return "he is back; his results wait for a tap";
}

std::string Tonight() {
    DayManager& days = Need<DayManager>("DayManager");
    if (days.GetIsNightEvent()) Refuse("the night is playing already");
    // Only ends the day; the night itself does not start within this call, as the answer says.
    days.GotoNight();
    return "the day is over; the night starts when the scene is idle";
}

std::string Ending(const Words& w) {
    int kind = 0;
    if (w[1] == "good") {
        kind = DebugActions::kGoodEnding;
    } else if (w[1] == "normal") {
        kind = DebugActions::kNormalEnding;
    } else {
        Refuse("ending takes good or normal, not " + w[1]);
    }
    // Goes through the slot, not straight to PlayOnEndingScreen, so that a function plugged into
    // it gets the call.
    DebugActions::playEnding(kind);
    return "the " + w[1] + " ending plays";
}

std::string Speed(const Words& w) {
    TimeManager& time = Need<TimeManager>("TimeManager");
    const int f = Choice(w[1], "the game speed", {1, 5, 10, 30, 60, 90});
    // The number itself becomes the enum value, so the list above is the only check on it; a new
    // speed has to be added there and in the table's help text.
    time.gameSpeed = static_cast<TimeManager::GameSpeed>(f);
    return "one second of play counts " + std::to_string(f) + " s";
}

std::string Background(const Words& w) {
    TimeManager& time = Need<TimeManager>("TimeManager");
    const int f = Choice(w[1], "the background factor", {1, 60, 3600, 86400});
    // Cast in the same way as the game speed. With 3600, one second away counts as an hour.
    time.backgroundTime = static_cast<TimeManager::BackgroundTime>(f);
    return "one second away counts " + std::to_string(f) + " s";
}

std::string Overlay(const Words& w) {
    DebugMenu* menu = DebugMenu::FindInstance();
    if (!menu) Refuse("no debug menu in this scene");
    // Without an argument the overlay switches to the opposite of what it is now; a given on or
    // off replaces that.
    bool on = !menu->overlayShown();
    if (w.size() > 1) {
        if (w[1] != "on" && w[1] != "off") Refuse("overlay takes on or off, not " + w[1]);
        on = w[1] == "on";
    }
    menu->ShowOverlay(on);
    return std::string("overlay ") + (on ? "on" : "off");
}

// The managers save into a store of their own at path, as they save on a
// pause; the game's own save is left as it was.
std::string Write(const std::filesystem::path& path) {
    // Every check on the game's state comes before the store is opened, so a refusal for one of
    // them leaves no new file behind.
    GameManager& game = Need<GameManager>("GameManager");
    if (game.isTutorial) Refuse("nothing is saved while the tutorial runs");
    if (engine::SceneManager::sceneCount() != 1) Refuse("a scene is loading; nothing is saved");
    // A save takes the reward screen's coins and tickets back until the
    // sequence is replayed after a load, which this game will not do. A
    // night's results have no reward (the night starts them from nothing)
    // and a load plays the night again, so the night can be written.
    if (!Hooks::resultEnd() && !DayManager::instance().GetIsNightEvent()) {
        Refuse("the outing's results are showing; write after them");
    }
    // With an error code, exists does not throw when the path cannot be examined; it returns
    // false, and opening the store then decides.
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        Refuse(path.string() + " exists already; choose another file");
    }
    std::unique_ptr<engine::SqliteStore> copy;
    try {
        copy = engine::SqliteStore::Open(path);
    } catch (const engine::StoreError& e) {
        Refuse(std::string("cannot write ") + path.string() + ": " + e.what());
    }
    // A store can open and still report that it cannot be written to, so this is asked before
    // anything is saved.
    if (copy->writeProblem().kind != engine::KeyValueStore::WriteProblem::Kind::None) {
        Refuse("cannot write " + path.string() + ": " + copy->writeProblem().detail);
    }
    engine::KeyValueStore& live = engine::PlayerPrefs::Store();
    // AllSave saves through PlayerPrefs, so the copy takes the place of the live store for the
    // length of that one call.
    engine::PlayerPrefs::SetStore(copy.get());
    try {
        game.AllSave();
    } catch (...) {
        // The live store must be back before the exception goes on: unwinding destroys the copy,
        // and PlayerPrefs would be left pointing at it.
        engine::PlayerPrefs::SetStore(&live);
        throw;
    }
    engine::PlayerPrefs::SetStore(&live);
    // Released only after the live store is back in place, and before the answer says that the
    // file is written.
    copy.reset();
    return "state written to " + std::filesystem::absolute(path, error).string();
}

std::string WriteAction(const Words& w) {
    // The rest of the line is the path, spaces included.
    std::string path;
    // The words are joined again with single spaces: "write my save.db" gives the path "my
    // save.db".
    for (size_t i = 1; i < w.size(); ++i) path += (i > 1 ? " " : "") + w[i];
    return Write(path);
}

// One row of the action table. The limits count the words after the name, and args is only the
// text shown in usage and help.
struct Action {
    const char* name;
    const char* args;
    size_t minArgs;
    int maxArgs;  // -1: any
    const char* help;
    // Gets all the words, the name included. Left empty for help, which Run answers itself.
    std::function<std::string(const Words&)> run;
};

// Built on the first call and then shared. The order of the rows is the order in which help lists
// them, and a new action needs only a row here. The limits must cover what its function reads: one
// that uses w[2] without checking the size needs a minimum of 2.
const std::vector<Action>& Actions() {
    static const std::vector<Action> table = {
        {"help", "", 0, 0, "lists the actions", nullptr},
        {"day", "N", 1, 1, "sets the day (1 to dayMax), at its morning", SetDay},
        {"time", "S", 1, 1, "sets the time of day (0 to 7200 s)", SetTime},
        {"coins", "N", 1, 1, "adds coins (a negative N spends)", Coins},
        {"tickets", "N", 1, 1, "adds lottery tickets", Tickets},
        {"clocks", "N", 1, 1, "adds magical clocks", Clocks},
        {"unlock", "characters|places", 1, 1, "unlocks every character or every place", Unlock},
        {"item", "ID N", 2, 2, "grants N of an item", GrantItem},
        {"collection", "ID|all", 1, 1, "grants a collection entry (or all of them)",
         GrantCollection},
        {"seen", "CHARA STORY_ID", 2, 2, "marks a conversation seen (CHARA: row number or name)",
         MarkSeen},
        {"out", "", 0, 0, "sends the grandchild out now", [](const Words&) { return SendOut(); }},
        {"home", "", 0, 0, "brings him back now", [](const Words&) { return CallHome(); }},
        {"night", "", 0, 0, "ends the day: tonight's night follows",
         [](const Words&) { return Tonight(); }},
        {"ending", "good|normal", 1, 1, "plays an ending", Ending},
        {"speed", "F", 1, 1, "game speed: 1, 5, 10, 30, 60 or 90", Speed},
        {"background", "F", 1, 1, "time away factor: 1, 60, 3600 or 86400", Background},
        {"overlay", "[on|off]", 0, 1, "the frame-time and memory overlay", Overlay},
        {"write", "PATH", 1, -1, "writes the state to a new save file", WriteAction},
    };
    return table;
}

// Puts the words back into one line for the log, so an entry shows the action as it was typed.
std::string Describe(const Words& words) {
    std::string line;
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
    return line;
}

}  // namespace

void DebugActions::PlayOnEndingScreen(int kind) {
    EndingStoryManager* ending = EndingStoryManager::FindInstance();
    if (!ending) throw DebugActionError("no ending screen in this scene");
    ending->SetEndingStory(kind);
}

bool DebugActions::Enabled() {
    return engine::Debug::isDebugBuild();
}

const std::vector<std::pair<std::string, std::string>>& DebugActions::Help() {
    static const std::vector<std::pair<std::string, std::string>> help = [] {
        std::vector<std::pair<std::string, std::string>> lines;
        for (const Action& a : Actions()) {
            // args is never null, so testing its first character is enough to leave out the space
            // when it is empty: "day N", but plain "night".
            lines.emplace_back(std::string(a.name) + (*a.args ? " " : "") + a.args, a.help);
        }
        return lines;
    }();
    return help;
}

std::string DebugActions::Run(const Words& words) {
    // This and the next check throw before the try block, so neither refusal is logged.
    if (!Enabled()) throw DebugActionError("the debug tools exist only in a --dev start");
    if (words.empty()) throw DebugActionError("which action? (debug help lists them)");
    const std::string line = Describe(words);
    const auto& actions = Actions();
    const auto action = std::find_if(actions.begin(), actions.end(),
                                     [&](const Action& a) { return words[0] == a.name; });
    try {
        // Refused inside the try, so that a mistyped name reaches the log like any other refusal.
        if (action == actions.end()) {
            Refuse("unknown action " + words[0] + " (debug help lists them)");
        }
        // The name does not count: "item 3 2" has two arguments. overlay takes none or one, and
        // for write, -1 lifts the upper limit.
        const size_t args = words.size() - 1;
        if (args < action->minArgs ||
            (action->maxArgs >= 0 && args > static_cast<size_t>(action->maxArgs))) {
            Refuse(std::string("usage: ") + action->name + (*action->args ? " " : "") +
                   action->args);
        }
        // Help returns its text here and so skips the log line that other actions leave.
        if (!action->run) {
            std::string text;
            for (const auto& [usage, help] : Help()) text += usage + ": " + help + "\n";
            // Drops the last line break. The text cannot be empty, as the table always has rows.
            text.pop_back();
            return text;
        }
        const std::string done = action->run(words);
        engine::Debug::Log("[debug] " + line + ": " + done);
        return done;
    } catch (const DebugActionError& e) {
        engine::Debug::LogWarning("[debug] " + line + " refused: " + e.what());
        // Throws the same exception on, so the caller still gets the reason after it has been
        // logged.
        throw;
    } catch (const DataError& e) {
        // A table row or scene part the action needs is missing.
        engine::Debug::LogWarning("[debug] " + line + " failed: " + e.what());
        // Turned into the error type that callers of Run expect, with the same message. Exceptions
        // of other types pass through unchanged and are not logged here.
        throw DebugActionError(e.what());
    }
}

std::filesystem::path DebugActions::DefaultWritePath() {
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    if (engine::PlayerPrefs::HasStore()) {
        // The cast gives null for a store that is not an SQLite file; the temporary folder then
        // stays, as it does when there is no store at all.
        if (auto* file = dynamic_cast<engine::SqliteStore*>(&engine::PlayerPrefs::Store()))
            folder = file->path().parent_path();
    }
    const engine::LocalDateTime t = engine::Clock::ToDateTime(engine::Clock::NowTicks());
    char name[64];
    // Zero-padded from year to second, so names sort by time. Two calls within one second give the
    // same name, and Write refuses the second once the first file exists.
    std::snprintf(name, sizeof name, "debug-%04d%02d%02d-%02d%02d%02d.db", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return folder / name;
}
