#pragma once
// Makes the components of the outings (the grandchild's figure at home, the
// place manager, the outing manager and its executor's object) known to
// scene files, joins them to the load, save, resume and day-change
// sequences, plugs the frame's questions about the grandchild, and adds the
// places and the outing to the state dump ("places", "outing"). The app calls Register once before
// the first scene loads; calling it again changes nothing.

class OutingComponents {
  public:
    static void Register();

  private:
    static void RegisterParticipants();
    static void RegisterHooks();
    static void RegisterDump();
};
