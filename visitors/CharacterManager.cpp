/*
 * Holds the record of each character and the create points, and decides who visits next.
 * CreateChara collects candidates, draws one by weight and lets PlaceVisitor make the Chara; a
 * tapped or killed Chara reports back by setting its point's charaID to -1 and clearing
 * isMainCreate. Unlocks wait in addCharacterList until AddCharacter opens them and queues them for
 * the menu. Load must size the records from the table first, then restore visitors, then read the
 * saved records, and finally match isMainCreate to the points.
 */
#include "visitors/CharacterManager.h"

#include <algorithm>

#include "core/ConstantParam.h"
#include "core/DataError.h"
#include "core/GameManager.h"
#include "core/Hooks.h"
#include "core/RandomEntry.h"
#include "core/SaveDataError.h"
#include "core/SaveManager.h"
#include "core/TableLoader.h"
#include "engine/ComponentReader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "items/ItemManager.h"
#include "visitors/Chara.h"
#include "visitors/Uncle_Aunt.h"

namespace {

// Only GetNamedCharaNum goes by this mark in NAME; the draw and the new marks use the row's IS_MOB
// instead.
constexpr const char* kMobMark = "モブ";

}  // namespace

// ---- table ------------------------------------------------------------------

void CharacterManager::SetTable(std::shared_ptr<const Entity_CharaParam> table) {
    // The records keep their size here; AllocateRecords fits them to the table.
    charaParam = std::move(table);
}

const Entity_CharaParam& CharacterManager::table() const {
    // Loaded on first use, so a table given through SetTable beforehand is used and nothing is
    // loaded.
    if (!charaParam) charaParam = TableLoader::Get<Entity_CharaParam>();
    return *charaParam;
}

bool CharacterManager::IsRow(int id) const {
    // Ids are checked against the records and not the table, because a save can bring more records
    // than the table has rows.
    return id >= 0 && id < static_cast<int>(charaInfoList.size());
}

void CharacterManager::RequireRow(int id) const {
    if (!IsRow(id)) throw DataError("CharacterManager: no character " + std::to_string(id));
}

// Throws a DataError on an id without a record, so the callers that go through here need no check
// of their own.
CharacterManager::CharaInfoList& CharacterManager::Record(int id) {
    RequireRow(id);
    return charaInfoList[id];
}

const CharacterManager::CharaInfoList& CharacterManager::Record(int id) const {
    RequireRow(id);
    return charaInfoList[id];
}

std::string CharacterManager::GetName(int id) const {
    return table().At(id).NAME;
}

int CharacterManager::GetCharaId(const std::string& name) const {
    const auto& rows = table().list;
    // If two rows share a name the lower id wins; an unknown name gives -1.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].NAME == name) return static_cast<int>(i);
    }
    return -1;
}

int CharacterManager::GetNamedCharaNum() const {
    const auto& rows = table().list;
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& row) {
        return row.NAME.find(kMobMark) == std::string::npos;
    }));
}

bool CharacterManager::IsLock(int id) const {
    return Record(id).isLock;
}

void CharacterManager::OnIsGet(int id) {
    Record(id).isGet = true;
}

// ---- create points ----------------------------------------------------------

const CharacterManager::CreateCharaList& CharacterManager::CreatePoint(int index) const {
    if (index < 0 || index >= static_cast<int>(createCharaList.size())) {
        throw DataError("CharacterManager: no create point " + std::to_string(index));
    }
    return createCharaList[index];
}

void CharacterManager::SetCreateCharaID(int index, int id) {
    // Called only for its range check, which throws before the write below could go outside the
    // list.
    CreatePoint(index);
    createCharaList[index].charaID = id;
}

int CharacterManager::GetNowCreateChraNum() const {
    return static_cast<int>(std::count_if(createCharaList.begin(), createCharaList.end(),
                                          [](const auto& point) { return point.charaID != -1; }));
}

bool CharacterManager::IsThereShopFront() const {
    // A scene may have fewer points than kShopFrontPoints, so the loop stops at whichever is
    // smaller.
    const int front = std::min(kShopFrontPoints, static_cast<int>(createCharaList.size()));
    for (int i = 0; i < front; ++i) {
        if (createCharaList[i].charaID != -1) return true;
    }
    return false;
}

// Leaves out visitors that have been tapped and are still fading. The pointers are gathered before
// the caller sees them, so Hide and ResetCharaInfoList can kill visitors while walking the list.
std::vector<Chara*> CharacterManager::Visitors() {
    std::vector<Chara*> visitors;
    for (Chara* chara : engine::GameObject::FindObjectsOfType<Chara>(true)) {
        if (chara->gameObject()->CompareTag(kVisitorTag) && chara->IsStanding()) {
            visitors.push_back(chara);
        }
    }
    return visitors;
}

Chara* CharacterManager::VisitorUnderPointer() {
    const int frame = engine::Time::frameCount();
    // The answer is worked out once a frame and must stay fixed for that frame. After the front
    // visitor is tapped it no longer stands, and a fresh search would name the one behind it,
    // whose own Update would then take the same press as a second tap.
    if (pointerFrame == frame) return pointerVisitor.get();
    pointerFrame = frame;
    Chara* top = nullptr;
    for (Chara* chara : Visitors()) {
        if (chara->IsUnderPointer() && (!top || chara->DrawsAbove(*top))) top = chara;
    }
    pointerVisitor = top;
    return top;
}

// ---- the visitor draw -----------------------------------------------------------

void CharacterManager::CreateChara(bool isLoad) {
    const int max = ConstantParam::instance().GetIntValue("createCustomerMax");
    // Exactly "createCustomerMax" on screen still lets one more come.
    if (GetNowCreateChraNum() > max) return;
    // No visitor comes during the tutorial, whether the call is live or for time that passed while
    // the game was closed.
    if (GameManager::instance().isTutorial) return;

    BuildCandidates();
    if (createDataList.empty()) return;
    RandomEntry& picker = RandomEntry::instance();
    picker.Init();
    const auto& rows = table().list;
    // The position in createDataList is what gets drawn, not the character id, so one number leads
    // to both the character and its point. With weights 30 and 10 the first candidate comes three
    // times as often as the second.
    for (size_t i = 0; i < createDataList.size(); ++i) {
        picker.Add(static_cast<int>(i), rows[createDataList[i].charaId].WEIGHT);
    }
    const int drawn = picker.Get();
    if (drawn < 0) return;
    const CreateDataList chosen = createDataList[drawn];

    // Placed before the record is touched: if this throws, the character is not marked as present
    // and can be drawn again later.
    PlaceVisitor(chosen.placePoint, chosen.charaId, isLoad);
    CharaInfoList& record = Record(chosen.charaId);
    // Keeps the character out of further draws until its Chara leaves.
    record.isMainCreate = true;
    // A named character counts as met from its first visit; passers-by are not recorded.
    if (!rows[chosen.charaId].IS_MOB) OnIsGet(chosen.charaId);
    if (Uncle_Aunt* counter = uncle.get()) counter->ResumeAnim();
}

// Locked characters are not looked at: a new game hides them with the lock,
// and View alone lets one come.
void CharacterManager::BuildCandidates() {
    createDataList.clear();
    const auto& rows = table().list;
    // Table and records can differ in length, and the loop reads both by the same id, so it stops
    // at the shorter one.
    const int last =
        std::min(static_cast<int>(rows.size()), static_cast<int>(charaInfoList.size()));
    // Row 0 is left out of the draw; NewGameRecord marks that row as already met.
    for (int id = 1; id < last; ++id) {
        const CharaInfoList& record = charaInfoList[id];
        const int point = rows[id].CREATE_POINT;
        // A CREATE_POINT of -1 is a valid entry for a character that does not visit, so it is
        // passed over quietly, while other numbers outside the list are logged below.
        if (record.isHide || point == -1 || record.isMainCreate) continue;
        if (point < 0 || point >= static_cast<int>(createCharaList.size())) {
            engine::Debug::LogError("CharaParam row " + std::to_string(id) + ": no create point " +
                                    std::to_string(point));
            continue;
        }
        // Only free points produce candidates, so a new visitor cannot land on an occupied one.
        // Several characters may share a free point, and the draw settles which of them gets it.
        if (createCharaList[point].charaID == -1) createDataList.push_back({id, point});
    }
}

// Makes the visitor and hands it to Chara::Init. On each failure it throws with the point free and
// no half-made visitor left in the scene.
void CharacterManager::PlaceVisitor(int point, int id, bool isLoad) {
    engine::GameObject* spot = CreatePoint(point).charaCreatePoint.get();
    engine::GameObject* root = charaRoot.get();
    if (!charaObj || !root || !spot) {
        // Names the first missing piece in the order template, root, point.
        const std::string what = !charaObj ? "charaObj" : !root ? "charaRoot" : "create point";
        throw DataError("CharacterManager: the scene gives no " + what + " for point " +
                        std::to_string(point));
    }
    engine::GameObject* made =
        engine::Object::Instantiate(*charaObj, spot->transform()->position(), root->transform());
    // Named after its point, so that each visitor has a path of its own.
    made->SetName(charaObj->name() + (point < 10 ? "0" : "") + std::to_string(point));
    Chara* chara = made->GetComponent<Chara>();
    if (!chara) {
        engine::Object::DestroyImmediate(made);
        throw DataError("CharacterManager: the visitor template has no Chara");
    }
    SetCreateCharaID(point, id);
    try {
        chara->Init(id, point, isLoad);
    } catch (...) {
        // A visitor that cannot show itself does not hold the point.
        SetCreateCharaID(point, -1);
        engine::Object::DestroyImmediate(made);
        // Passed on to the caller: RestoreVisitor logs a DataError and goes on, while CreateChara
        // lets it through.
        throw;
    }
}

// ---- taps and the grandchild ----------------------------------------------------

bool CharacterManager::IsTap() const {
    // One listed screen that is active is enough to block taps on visitors. Empty entries are
    // skipped.
    for (const auto& screen : openCheckCanvasObj) {
        if (screen && screen->activeInHierarchy()) return false;
    }
    if (GameManager::instance().isTutorial) return false;
    if (Hooks::windowOpen()) return false;
    // Reached only with no listed screen active, no tutorial and no window open; this last hook
    // then decides.
    return Hooks::resultEnd();
}

void CharacterManager::SetMago() {
    // The grandchild is at home until outings exist; while one runs the
    // figure hides and the day clock redraws its needle
    // (OdekakeManager.isOut, DayManager.SetNeedleImage).
    if (engine::GameObject* mago = magoObj.get()) mago->SetActive(true);
}

// ---- unlocks ----------------------------------------------------------------------

void CharacterManager::AddCharacterList(int id) {
    // Negative ids are dropped, so the -1 that GetCharaId gives for an unknown name does no harm
    // here.
    if (id < 0) return;
    if (std::find(addCharacterList.begin(), addCharacterList.end(), id) == addCharacterList.end()) {
        addCharacterList.push_back(id);
    }
}

// Works through the waiting ids. One that is still in the menu queue is skipped, so it gets no
// second banner, and one without a record is passed over.
void CharacterManager::AddCharacter() {
    for (int id : addCharacterList) {
        if (!IsRow(id)) continue;
        if (std::find(addCharacterListForMenu.begin(), addCharacterListForMenu.end(), id) !=
            addCharacterListForMenu.end()) {
            continue;
        }
        Hooks::showBanner(SlideBanner::CHAR, id);
        addCharacterListForMenu.push_back(id);
        // isNew has one entry per table row, while the records may be more after a load, so the id
        // needs this second check.
        if (id < static_cast<int>(isNew.size())) isNew[id] = true;
        charaInfoList[id].isLock = false;
        // The draw looks at isHide alone, so clearing isLock by itself would not let the character
        // come.
        charaInfoList[id].isHide = false;
        // Called after isNew is set, so that the refresh can take the new mark into account.
        GameManager::instance().RefreshNewMark();
        // The shop then offers the items tied to the name.
        ItemManager::instance().AddNewItem(GetName(id));
    }
    // Emptied after the loop, since clearing it earlier would break the iteration. Skipped ids go
    // as well.
    addCharacterList.clear();
}

// Hands the menu its unlocked characters one by one in the order they were unlocked, removing each
// as it is given; -1 means the queue is empty.
int CharacterManager::getNewCharID() {
    if (addCharacterListForMenu.empty()) return -1;
    const int id = addCharacterListForMenu.front();
    addCharacterListForMenu.erase(addCharacterListForMenu.begin());
    return id;
}

bool CharacterManager::hasNew() const {
    return std::find(isNew.begin(), isNew.end(), true) != isNew.end();
}

void CharacterManager::Hide(int id) {
    Record(id).isHide = true;
    // Hiding only stops future draws, so one already standing is removed here. Kill also frees its
    // point and clears isMainCreate.
    for (Chara* chara : Visitors()) {
        if (chara->myCharaId == id) chara->Kill();
    }
}

void CharacterManager::View(int id) {
    // Makes the character eligible again but places nobody; it appears when a later draw picks it.
    // The lock is left as it is.
    Record(id).isHide = false;
}

void CharacterManager::AddFriendPoint() {
    for (CharaInfoList& record : charaInfoList) {
        // Pending points move into the total and are zeroed, so a second call adds nothing: 10
        // with 3 pending becomes 13 with 0.
        record.nowFriendPoint += record.addFriendPoint;
        record.addFriendPoint = 0;
    }
}

// ---- records ---------------------------------------------------------------------

CharacterManager::CharaInfoList CharacterManager::NewGameRecord(int row) const {
    // A locked character starts hidden too, which is what keeps it out of the draw until
    // AddCharacter or View clears isHide.
    const bool locked = table().At(row).IS_LOCK;
    CharaInfoList record;
    record.isGet = row == 0;
    record.isLock = locked;
    record.isHide = locked;
    return record;
}

void CharacterManager::SetNewGameRecords() {
    const int rows = static_cast<int>(table().list.size());
    for (int row = 0; row < static_cast<int>(charaInfoList.size()); ++row) {
        // Records beyond the table's last row have no row to read and get a blank record.
        charaInfoList[row] = row < rows ? NewGameRecord(row) : CharaInfoList{};
    }
}

void CharacterManager::ResetCharaInfoList() {
    SetNewGameRecords();
    // Each Kill goes through Leave, so the create points are free again afterwards.
    for (Chara* chara : Visitors()) chara->Kill();
}

// Sizes the records and the new marks to the table. Load calls it first because ReadIsNew,
// SetNewGameRecords and ReadSavedRecords all go by these lengths.
void CharacterManager::AllocateRecords() {
    const auto& rows = table().list;
    charaInfoList.assign(rows.size(), CharaInfoList{});
    isNew.assign(rows.size(), false);
    for (size_t row = 0; row < rows.size(); ++row) {
        // Named characters that are open from the start begin marked as new; locked ones get their
        // mark in AddCharacter.
        isNew[row] = !rows[row].IS_MOB && !rows[row].IS_LOCK;
    }
}

// ---- save and load ---------------------------------------------------------------

void CharacterManager::Save() {
    SaveManager& save = SaveManager::instance();
    // Each create point gets its own key, the prefix followed by its index, and Load looks for the
    // one ending in 0 to tell whether there is a saved game.
    for (size_t i = 0; i < createCharaList.size(); ++i) {
        save.Write(kCreatePointKey + std::to_string(i), createCharaList[i].charaID);
    }
    save.Write(kCharaInfoKey, charaInfoList);
    save.Write(kAddCharacterKey, addCharacterList);
    save.Write(kAddCharacterForMenuKey, addCharacterListForMenu);
    save.Write(kIsNewKey, isNew);
}

void CharacterManager::Load() {
    SaveManager& save = SaveManager::instance();
    AllocateRecords();
    ReadIsNew();
    ReadList(kAddCharacterKey, addCharacterList);
    ReadList(kAddCharacterForMenuKey, addCharacterListForMenu);
    // Freed before the restore, so that a point whose visitor does not come back reads as empty.
    for (auto& point : createCharaList) point.charaID = -1;

    if (!save.HasKey(kCreatePointKey + std::string("0"))) {
        SetNewGameRecords();
        return;
    }
    for (int i = 0; i < static_cast<int>(createCharaList.size()); ++i) {
        // A point without a key, such as one added to the scene since the save, stays at -1 and is
        // left free.
        int id = -1;
        const std::string key = kCreatePointKey + std::to_string(i);
        if (save.HasKey(key)) save.Read(key, id);
        if (id != -1) RestoreVisitor(i, id);
    }
    // Comes after the visitors because it ends by setting isMainCreate from the points they now
    // hold.
    ReadSavedRecords();
}

void CharacterManager::ReadIsNew() {
    SaveManager& save = SaveManager::instance();
    // Without the key the marks set by AllocateRecords stay in force.
    if (!save.HasKey(kIsNewKey)) return;
    // Read into a separate list, so a damaged entry cannot leave isNew half overwritten.
    std::vector<bool> stored;
    try {
        save.Read(kIsNewKey, stored);
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(
            std::string("characterIsNew is damaged; the new marks start over: ") + e.what());
        return;
    }
    // Only the common length is copied: 15 stored marks against 17 rows leave the last two with
    // their fresh marks, and surplus stored marks are ignored.
    std::copy_n(stored.begin(), std::min(stored.size(), isNew.size()), isNew.begin());
}

void CharacterManager::ReadList(const char* key, List<int>& list) {
    list.clear();
    try {
        SaveManager::instance().Read(key, list);
    } catch (const SaveDataError& e) {
        // The failed read may have filled part of the list, so it is emptied again.
        list.clear();
        engine::Debug::LogError(std::string(key) + " is damaged and starts empty: " + e.what());
    }
}

void CharacterManager::RestoreVisitor(int point, int id) {
    // A bad saved id costs only this one visitor; the load goes on with the other points.
    if (id < 0 || id >= static_cast<int>(table().list.size())) {
        engine::Debug::LogError("saved create point " + std::to_string(point) +
                                " holds no character (" + std::to_string(id) + "); left free");
        return;
    }
    try {
        // Passing true for isLoad makes the visitor stand there at once, without the fade-in.
        PlaceVisitor(point, id, true);
    } catch (const DataError& e) {
        engine::Debug::LogError(std::string("the visitor of create point ") +
                                std::to_string(point) + " cannot come back: " + e.what());
    }
}

// The stored records replace the fresh ones; rows the table gained since
// the save get their new-game records rather than being left out.
void CharacterManager::ReadSavedRecords() {
    std::vector<CharaInfoList> stored;
    if (ReadStoredRecords(stored)) {
        // With 15 stored records and 17 rows, rows 15 and 16 are added as new. A longer stored
        // list is kept whole.
        for (size_t row = stored.size(); row < charaInfoList.size(); ++row) {
            stored.push_back(NewGameRecord(static_cast<int>(row)));
        }
        charaInfoList = std::move(stored);
    } else {
        SetNewGameRecords();
    }
    // Needed on both paths, because new-game records also start with isMainCreate off while
    // restored visitors may already be standing.
    MarkStandingVisitors();
}

// Returns false when the key is missing or the data cannot be read, after logging which it was;
// the caller must then ignore stored, which may be partly filled.
bool CharacterManager::ReadStoredRecords(std::vector<CharaInfoList>& stored) const {
    SaveManager& save = SaveManager::instance();
    const char* outcome = "the characters start as in a new game";
    if (!save.HasKey(kCharaInfoKey)) {
        engine::Debug::LogError(std::string("charaInfoList is missing; ") + outcome);
        return false;
    }
    try {
        save.Read(kCharaInfoKey, stored);
        return true;
    } catch (const SaveDataError& e) {
        engine::Debug::LogError(std::string("charaInfoList cannot be read; ") + outcome + ": " +
                                e.what());
        return false;
    }
}

// Whether a character is on screen follows the restored create points, so
// that a record saved out of step can never keep a character away for good.
void CharacterManager::MarkStandingVisitors() {
    // Cleared for everyone first, so a saved flag without a visitor behind it does not survive.
    for (CharaInfoList& record : charaInfoList) record.isMainCreate = false;
    for (const auto& point : createCharaList) {
        // The check also skips free points, whose charaID of -1 is no row.
        if (IsRow(point.charaID)) charaInfoList[point.charaID].isMainCreate = true;
    }
}

// ---- scene data ------------------------------------------------------------------

void CharacterManager::ReadFields(engine::ComponentReader& reader) {
    UniqueObject::ReadFields(reader);
    reader.Prefab("charaObj", [this](const engine::GameObject* visitor) { charaObj = visitor; });
    reader.Object("charaRoot", [this](engine::GameObject* root) { charaRoot = root; });
    reader.Object("magoObj", [this](engine::GameObject* mago) { magoObj = mago; });
    reader.Object("uncle", [this](engine::GameObject* counter) {
        // The scene names the object but the component on it is kept; if there is none,
        // CreateChara leaves out the counter's animation.
        uncle = counter->GetComponent<Uncle_Aunt>();
    });
    reader.Objects("openCheckCanvasObj", [this](std::vector<engine::GameObject*> screens) {
        openCheckCanvasObj.assign(screens.begin(), screens.end());
    });
    const std::vector<std::string> points = reader.Strings("CreateCharaList");
    // Brought to full length before the loop, since each callback writes to its entry by index.
    createCharaList.assign(points.size(), CreateCharaList{});
    for (size_t i = 0; i < points.size(); ++i) {
        reader.ObjectAt(
            points[i], "CreateCharaList[" + std::to_string(i) + "]",
            [this, i](engine::GameObject* spot) { createCharaList[i].charaCreatePoint = spot; });
    }
}
