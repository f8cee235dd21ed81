#include "core/ExecObject.h"

#include "engine/Debug.h"

void ExecObject::Exec() {
    engine::Debug::Log("DoExec");
}
void ExecObject::LoadExec() {
    engine::Debug::Log("DoLoadExec");
}
void ExecObject::Finish() {}
