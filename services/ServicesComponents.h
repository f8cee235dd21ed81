#pragma once
// Makes the outside services' components (reward videos, remote settings,
// reminders, sharing, the review prompt, announcements, analytics, push
// messages) known to scene files and adds their state to the dump: "ads",
// "remoteConfig", "notifications", "shares", "review", "announcement".
// Each registration starts the desktop's services afresh (a new program).

class ServicesComponents {
  public:
    static void Register();

  private:
    static void RegisterDump();
};
