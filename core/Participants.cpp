/*
 * Keeps one entry of callbacks per step and runs them phase by phase in the order of constant
 * tables. Join files a step's callbacks after checking them against those tables, and Run walks
 * one table, calling what is present. Both reach the right callback through Member, which maps a
 * phase to its field. Loading also maintains a flag per step, which Loaded reads.
 */
#include "core/Participants.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

using Phase = Participants::Phase;
using Step = Participants::Step;
using S = Participants::Step;

// ---- the order table ----------------------------------------------------------

// The real-time clock comes first: it measures the seconds slept since the
// last save, which the later loads credit.
constexpr Step kLoad[] = {
    S::TimeManager,       S::GameManager,       S::DayManager,           S::BagManager,
    S::CharacterManager,  S::CollectionManager, S::ItemManager,          S::PlaceManager,
    S::Executors,         S::StoryManager,      S::OdekakeResultManager, S::OdekakeManager,
    S::OdekakeResultInit, S::BoxGacha,          S::KujiManager,          S::CounterComment,
};
constexpr Step kStart[] = {S::MagicalClockGift};
// Credited in a phase of its own, ahead of the save, so the step does not appear in kSave.
constexpr Step kBeforeSave[] = {S::CoinsInFlight};
// Unlike the load, the outing is saved before the result manager.
constexpr Step kSave[] = {
    S::TimeManager,      S::GameManager,       S::DayManager,     S::BagManager,
    S::CharacterManager, S::CollectionManager, S::ItemManager,    S::PlaceManager,
    S::Executors,        S::StoryManager,      S::OdekakeManager, S::OdekakeResultManager,
    S::BoxGacha,         S::KujiManager,
};
constexpr Step kResume[] = {S::TimeManager, S::DayManager, S::Executors, S::OdekakeManager};
constexpr Step kLongAway[] = {S::OdekakeManager};
constexpr Step kNewDay[] = {S::OdekakeManager};
constexpr Step kDayChange[] = {S::StoryManager, S::CharacterManager, S::PlaceManager,
                               S::OutingStories};
// Today's conversation flags are cleared.
constexpr Step kDaySet[] = {S::StoryManager};

// Join checks operations against this list, so a new phase has to be added here as well as to the
// switches; otherwise its misplaced operations would go unnoticed.
constexpr Phase kPhases[] = {Phase::Load,   Phase::Start,     Phase::BeforeSave,
                             Phase::Save,   Phase::Resume,    Phase::LongAway,
                             Phase::NewDay, Phase::DayChange, Phase::DaySet};

// Returns a pointer to the field, not a function, so the same result serves any Operations object.
// It works because all the fields share one type.
std::function<void()> Participants::Operations::*Member(Phase phase) {
    using O = Participants::Operations;
    switch (phase) {
        case Phase::Load:
            return &O::load;
        case Phase::Start:
            return &O::start;
        case Phase::BeforeSave:
            return &O::beforeSave;
        case Phase::Save:
            return &O::save;
        case Phase::Resume:
            return &O::resume;
        case Phase::LongAway:
            return &O::longAway;
        case Phase::NewDay:
            return &O::newDay;
        case Phase::DayChange:
            return &O::dayChange;
        case Phase::DaySet:
            return &O::daySet;
    }
    throw std::logic_error("Participants: no such phase");
}

// ---- the participants -------------------------------------------------------

struct Entry {
    // Kept apart from the operations, since a step may join with none at all.
    bool joined = false;
    Participants::Operations operations;
    // Set only by a load that returned normally.
    bool loaded = false;
};

// A static inside the function is built on first use, so a join made during static initialization
// elsewhere still finds a constructed array.
std::array<Entry, Participants::kStepCount>& Entries() {
    static std::array<Entry, Participants::kStepCount> entries;
    return entries;
}

// The array is indexed by the enum's value, so the range is checked first: 0 to 18 for the 19
// steps.
Entry& EntryOf(Step step) {
    const int index = static_cast<int>(step);
    if (index < 0 || index >= Participants::kStepCount) {
        throw std::logic_error("Participants: no such step");
    }
    return Entries()[index];
}

bool InOrder(Phase phase, Step step) {
    const auto order = Participants::Order(phase);
    return std::find(order.begin(), order.end(), step) != order.end();
}

}  // namespace

// The spans view constant tables with static lifetime, so callers may keep them.
std::span<const Step> Participants::Order(Phase phase) {
    switch (phase) {
        case Phase::Load:
            return kLoad;
        case Phase::Start:
            return kStart;
        case Phase::BeforeSave:
            return kBeforeSave;
        case Phase::Save:
            return kSave;
        case Phase::Resume:
            return kResume;
        case Phase::LongAway:
            return kLongAway;
        case Phase::NewDay:
            return kNewDay;
        case Phase::DayChange:
            return kDayChange;
        case Phase::DaySet:
            return kDaySet;
    }
    throw std::logic_error("Participants: no such phase");
}

const char* Participants::Name(Step step) {
    // Must follow the order of the Step enum, since the value is the index. A missing name would
    // leave a null pointer at the end.
    static constexpr const char* kNames[kStepCount] = {
        "TimeManager",       "GameManager",       "DayManager",           "BagManager",
        "CharacterManager",  "CollectionManager", "ItemManager",          "PlaceManager",
        "Executors",         "StoryManager",      "OdekakeResultManager", "OdekakeManager",
        "OdekakeResultInit", "BoxGacha",          "KujiManager",          "CounterComment",
        "MagicalClockGift",  "CoinsInFlight",     "OutingStories",
    };
    const int index = static_cast<int>(step);
    return index >= 0 && index < kStepCount ? kNames[index] : "?";
}

const char* Participants::Name(Phase phase) {
    switch (phase) {
        case Phase::Load:
            return "load";
        case Phase::Start:
            return "start";
        case Phase::BeforeSave:
            return "before-save";
        case Phase::Save:
            return "save";
        case Phase::Resume:
            return "resume";
        case Phase::LongAway:
            return "long-away";
        case Phase::NewDay:
            return "new-day";
        case Phase::DayChange:
            return "day-change";
        case Phase::DaySet:
            return "day-set";
    }
    return "?";
}

// All checks come before the entry is touched, so a rejected join leaves an earlier registration
// as it was. A save operation for CounterComment, for example, throws because kSave does not list
// that step.
void Participants::Join(Step step, Operations operations) {
    for (Phase phase : kPhases) {
        if ((operations.*Member(phase)) && !InOrder(phase, step)) {
            throw std::logic_error(std::string("Participants: ") + Name(step) +
                                   " has no place in the " + Name(phase) + " order");
        }
    }
    Entry& entry = EntryOf(step);
    entry.joined = true;
    entry.operations = std::move(operations);
    // A step that joins with a load after the load phase has passed reads as not loaded until the
    // next one.
    entry.loaded = false;
}

void Participants::Leave(Step step) {
    // Clears the operations and both flags. Leaving a step that never joined changes nothing.
    EntryOf(step) = Entry{};
}

bool Participants::Joined(Step step) {
    return EntryOf(step).joined;
}

bool Participants::Loaded(Step step) {
    const Entry& entry = EntryOf(step);
    // A step that has not joined counts as loaded too; the answer is false only while a joined
    // step's load has yet to finish.
    return !entry.joined || !entry.operations.load || entry.loaded;
}

void Participants::Run(Phase phase) {
    const auto member = Member(phase);
    if (phase == Phase::Load) {
        // All flags drop before the first step, so if a load throws midway, the steps after it do
        // not keep a true from the previous load.
        for (Entry& entry : Entries()) entry.loaded = false;
    }
    for (Step step : Order(phase)) {
        // A copy: the operation may join or leave steps while it runs.
        const std::function<void()> operation = EntryOf(step).operations.*member;
        if (!operation) continue;
        operation();
        // Reached only when the operation did not throw. The entry is fetched again after the
        // call, so a step that joined anew during its own load is still marked.
        if (phase == Phase::Load) EntryOf(step).loaded = true;
    }
}
