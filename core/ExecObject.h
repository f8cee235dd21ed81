#pragma once
// The plain model of what an executor drives: three operations a scene binds
// to the executor's exec, execFromLoad and execFinish lists. LoadExec may run
// several times in a row within one load.

#include "engine/Cloneable.h"
#include "engine/Component.h"

class ExecObject : public engine::Cloneable<ExecObject, engine::Component> {
  public:
    virtual void Exec();
    virtual void LoadExec();
    virtual void Finish();
};
