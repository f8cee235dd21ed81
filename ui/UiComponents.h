#pragma once
// Makes the interface components (the header, the icon bar, window
// counting, banners) and their scene-bound calls known to scene files,
// gives the frame the open windows and the banner queue (Hooks) and the
// icon bar's clock gift at start (Participants), and adds the open windows
// and the banner queue to the state dump. The app
// calls Register once before the first scene loads.

class UiComponents {
  public:
    static void Register();

  private:
    static void RegisterParticipants();
    static void RegisterDump();
    // The outing results, their windows and their ways in from below.
    static void RegisterResults();
};
