#pragma once
// Makes the outing's managers known to scene files, plugs the place commit
// into the day change, and adds the places to the state dump ("places").
// The app calls Register once before the first scene loads; calling it
// again changes nothing.

class OutingComponents {
  public:
    static void Register();

  private:
    static void RegisterDump();
};
