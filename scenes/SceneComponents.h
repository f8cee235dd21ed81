#pragma once
// Makes the scene flow's components (the title, the game scene's guard, the
// tour) and their scene-bound calls known to scene files, and adds the
// title, the tour and the options to the state dump. The app calls Register
// once, after the layers below, before the first scene loads.

class SceneComponents {
  public:
    static void Register();

  private:
    static void RegisterDump();
};
