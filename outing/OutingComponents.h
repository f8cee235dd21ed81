#pragma once
// Makes the components of the outings (the grandchild's figure at home, for
// now) known to scene files. The app calls Register once before the first
// scene loads; calling it again changes nothing.

class OutingComponents {
  public:
    static void Register();
};
