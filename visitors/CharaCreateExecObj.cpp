#include "visitors/CharaCreateExecObj.h"

#include "core/DataError.h"
#include "core/ExecManager.h"
#include "engine/ComponentReader.h"
#include "engine/GameObject.h"
#include "visitors/CharacterManager.h"

// Each span due can place at most one visitor, and once one places
// none no later one can: more firings than there are points change nothing.
void CharaCreateExecObj::Awake() {
    if (!execManager) execManager = GetComponent<ExecManager>();
    if (ExecManager* executor = execManager.get()) {
        executor->firingLimit = [] {
            const CharacterManager* roster = CharacterManager::FindInstance();
            return roster ? static_cast<long long>(roster->createCharaList.size()) : 0LL;
        };
    }
}

void CharaCreateExecObj::Start() {
    if (!execManager) execManager = GetComponent<ExecManager>();
    ExecManager* executor = execManager.get();
    if (!executor)
        throw DataError("CharaCreateExecObj on " + gameObject()->path() + " has no executor");
    if (!executor->nowParam.isActive) executor->Init(0, true);
}

void CharaCreateExecObj::Exec() {
    CharacterManager::instance().CreateChara(false);
}

void CharaCreateExecObj::LoadExec() {
    CharacterManager::instance().CreateChara(true);
}

void CharaCreateExecObj::ReadFields(engine::ComponentReader& reader) {
    // Without one, the executor on this object runs the spawns.
    reader.ComponentOf<ExecManager>("execManager", engine::Need::Optional,
                                    [this](ExecManager* executor) { execManager = executor; });
}
