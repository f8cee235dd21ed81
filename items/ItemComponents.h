#pragma once
// Makes the item, bag and collection managers known to scene files, joins
// them to the load and save sequences, and adds their state to the state
// dump ("items", "bag", "collections"). The app
// calls Register once before the first scene loads; calling it again
// changes nothing.

class ItemComponents {
  public:
    static void Register();

  private:
    static void RegisterParticipants();
    static void RegisterDump();
};
