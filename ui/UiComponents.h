#pragma once
// Makes the interface components (the header, the icon bar, window
// counting, banners) and their scene-bound calls known to scene files, and
// adds the open windows and the banner queue to the state dump. The app
// calls Register once before the first scene loads.

class UiComponents {
  public:
    static void Register();

  private:
    static void RegisterDump();
};
