#pragma once
// Makes the components of the shop scene (visitors, drops, the uncle and
// aunt, the effects) and their scene-bound calls known to scene files, joins
// the roster, the counter and the drops to the load and save
// (Participants), answers whether the scene is idle (Hooks), and adds the
// visitors, drops and character records to the state dump. The app calls Register once before the
// first scene loads; calling it again changes nothing.

class VisitorComponents {
  public:
    static void Register();

  private:
    static void RegisterCalls();
    static void RegisterParticipants();
    static void RegisterDump();
};
