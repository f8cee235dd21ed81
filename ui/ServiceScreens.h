#pragma once
// The screens of the outside services: the reward video's offer and card
// and the share confirmation. Registers their components, plugs the
// outing's offer countdown and the desktop video's player, and adds the
// offer and the card to the "ads" section of the dump.

class ServiceScreens {
  public:
    static void Register();
};
