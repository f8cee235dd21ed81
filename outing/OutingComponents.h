#pragma once
// Makes the components of the outings (the grandchild's figure at home, the
// place manager) known to scene files, joins the place manager to the load,
// save and day-change sequences, and adds the places to the state dump
// ("places"). The app calls Register once before the first scene loads;
// calling it again changes nothing.

class OutingComponents {
  public:
    static void Register();

  private:
    static void RegisterParticipants();
    static void RegisterDump();
};
