#pragma once
// The visitor spawner: its executor's spans call the roster for a new
// visitor, live (Exec) or for the spans that passed while the game was
// closed (LoadExec). The scene binds the executor's events to these.

#include "engine/Cloneable.h"
#include "engine/Ref.h"

class ExecManager;

class CharaCreateExecObj : public engine::Cloneable<CharaCreateExecObj> {
  public:
    void Exec();
    void LoadExec();
    // The spawner runs for as long as the game does; nothing to finish.
    void Finish() {}

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<ExecManager> execManager;

  protected:
    // Bounds what one step of the executor fires by the create points.
    void Awake() override;
    // A new game starts the executor on its first preset.
    void Start() override;
};
