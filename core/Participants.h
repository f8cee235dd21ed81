#pragma once
// The managers that take part in the game's fixed sequences: the load when
// the game scene starts, the save on pause and quit, the return from the
// background and the day changes. A manager joins from its layer's
// registration (next to its components and dump sections) with the
// operations it has; the one order table (Participants.cpp) decides when
// each runs, including the steps of managers still to come, so that a new
// manager only joins. GameManager and DayManager run the phases and name
// no manager.
//
// Each step's load is run on its own and remembered: Loaded tells whether
// it ran to its end in the last load.

#include <functional>
#include <span>

class Participants {
  public:
    enum class Phase {
        Load,        // the start-up load of the game scene
        Start,       // after that load and the first drawing of the header
        BeforeSave,  // before a save touches the store
        Save,        // the save on pause, quit and the way back to the title
        Resume,      // back from the background, crediting the time away
        LongAway,    // back after a long time away
        NewDay,      // the calendar moved on to the next day
        DayChange,   // then: the day's unlocks are committed
        DaySet,      // a day set directly (the magical clock, the debug menu)
    };

    enum class Step {
        TimeManager,
        GameManager,
        DayManager,
        BagManager,
        CharacterManager,
        CollectionManager,
        ItemManager,
        PlaceManager,
        Executors,
        StoryManager,
        OdekakeResultManager,
        OdekakeManager,
        // The result manager's second load: it resumes an unfinished result
        // sequence once the outing is loaded.
        OdekakeResultInit,
        BoxGacha,
        KujiManager,
        // The aunt and uncle look at the loaded state for their comment.
        CounterComment,
        // The ten clocks given on the first day after an ending.
        MagicalClockGift,
        // Coins still flying to the counter are credited before a save.
        CoinsInFlight,
        // The conversations of the last outing are marked seen.
        OutingStories,
    };
    static constexpr int kStepCount = static_cast<int>(Step::OutingStories) + 1;

    // One function per phase; an empty one takes no part in that phase.
    struct Operations {
        std::function<void()> load = nullptr;
        std::function<void()> start = nullptr;
        std::function<void()> beforeSave = nullptr;
        std::function<void()> save = nullptr;
        std::function<void()> resume = nullptr;
        std::function<void()> longAway = nullptr;
        std::function<void()> newDay = nullptr;
        std::function<void()> dayChange = nullptr;
        std::function<void()> daySet = nullptr;
    };

    // Joining again replaces the step's operations. An operation for a phase
    // whose order has no place for the step is a fault of the code:
    // std::logic_error.
    static void Join(Step step, Operations operations);
    static void Leave(Step step);
    static bool Joined(Step step);

    // Every joined step of the phase, in the order of the table. An
    // operation that throws stops the phase; the exception goes to the
    // caller.
    static void Run(Phase phase);

    // The step's load ran to its end in the last load; a step without a load
    // counts as loaded.
    static bool Loaded(Step step);

    static std::span<const Step> Order(Phase phase);
    static const char* Name(Step step);
    static const char* Name(Phase phase);

    // An operation on the manager's instance (a missing manager is a fault
    // of the scene, as T::instance() says).
    template <class T>
    static std::function<void()> Call(void (T::*operation)()) {
        return [operation] { (T::instance().*operation)(); };
    }
    // The same for a manager some scenes do without: skipped when absent.
    template <class T>
    static std::function<void()> CallIfPresent(void (T::*operation)()) {
        return [operation] {
            if (T* manager = T::FindInstance()) (manager->*operation)();
        };
    }
};
