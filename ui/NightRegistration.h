#pragma once
// Registers the night screen, the ending and the magical clock's windows:
// their components, the day cycle's and the result sequence's slots they
// answer, and their dump sections.

struct NightRegistration {
    static void Register();
};
