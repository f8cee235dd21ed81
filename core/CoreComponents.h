#pragma once
// Makes the components of the game's frame known to scene files by their
// type names ("GameManager", "SoundManager", ...), joins the frame's managers
// to the load, save and resume (Participants) and adds the frame's state to
// the state dump. The app calls Register once before the first scene
// loads; calling it again changes nothing.

class CoreComponents {
  public:
    static void Register();

  private:
    static void RegisterParticipants();
    static void RegisterDump();
};
