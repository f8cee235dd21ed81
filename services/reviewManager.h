#pragma once
// Asks the player now and then to rate the game in the store. Once the
// player has answered yes or no ("canOneMoreReview" stored false) the
// request never comes again; closing it leaves it to come again. The window
// is a scene object; its buttons answer through Yes, No and Close.

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

class reviewManager : public engine::Cloneable<reviewManager, UniqueObject<reviewManager>> {
  public:
    static constexpr const char* kKey = "canOneMoreReview";
    static constexpr const char* kStoreLinkKey = "Android_AppURL";

    engine::Ref<engine::GameObject> reviewWindow;
    // What happened since the start, for the state dump.
    int shownCount = 0;
    const char* lastAnswer = "";

    // Shows the window unless the player answered before; true when shown.
    bool ShowReview();
    // Opens the store page when the build has one; never asks again.
    void Yes();
    // Never asks again.
    void No();
    // Hides only.
    void Close();
    // Stored false once answered; a damaged value asks again.
    static bool canOneMoreReview();

    void ReadFields(engine::ComponentReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnAwake() override {}

  private:
    void Answered();
    void Hide();
};
