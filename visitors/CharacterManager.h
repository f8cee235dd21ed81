#pragma once
// The roster of characters who come by the shop: who is unlocked, met,
// barred from visiting and standing at a create point now; the draw of the
// next visitor; the unlocks that conversations queue, with their notices;
// friend points; and the save of all of it, visitors on screen included.
//
// Row 0 (the grandchild) counts as met from the start and never visits;
// every scan of visitors starts at row 1.

#include <memory>
#include <string>
#include <vector>

#include "core/Entity_CharaParam.h"
#include "core/List.h"
#include "core/SaveRecords.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Color.h"
#include "engine/Ref.h"

class Chara;
class Uncle_Aunt;

class CharacterManager
    : public engine::Cloneable<CharacterManager, UniqueObject<CharacterManager>> {
  public:
    using CharaInfoList = SaveRecords::CharaInfoList;

    // A spot where one visitor stands; charaID -1 while free.
    struct CreateCharaList {
        engine::Ref<engine::GameObject> charaCreatePoint;
        int charaID = -1;
    };
    // One candidate of the visitor draw.
    struct CreateDataList {
        int charaId = -1;
        int placePoint = -1;
    };

    static constexpr const char* kCreatePointKey = "createCharaList_charaID";
    static constexpr const char* kCharaInfoKey = "charaInfoList";
    static constexpr const char* kAddCharacterKey = "addCharacterList";
    static constexpr const char* kAddCharacterForMenuKey = "addCharacterListForMenu";
    static constexpr const char* kIsNewKey = "characterIsNew";
    // Points 0 to 11 stand in front of the shop counter.
    static constexpr int kShopFrontPoints = 12;
    static constexpr const char* kVisitorTag = "Char";
    // How screens draw a locked character.
    static constexpr engine::Color charaGrayColor{98.0f / 255.0f, 81.0f / 255.0f, 71.0f / 255.0f,
                                                  1.0f};

    // Draws one visitor and places it at its create point; isLoad shows it at
    // once instead of fading it in (the spawner catching up after a load).
    void CreateChara(bool isLoad);
    void SetCreateCharaID(int index, int id);
    int GetNowCreateChraNum() const;
    bool IsThereShopFront() const;
    // Whether the player may tap the scene: no listed screen shown, no
    // tutorial, no open window, no unfinished result sequence.
    bool IsTap() const;
    // The grandchild's figure at home.
    void SetMago();

    void OnIsGet(int id);
    // A row that does not exist is a DataError.
    std::string GetName(int id) const;
    // The first row with exactly this NAME, or -1.
    int GetCharaId(const std::string& name) const;
    // Rows whose NAME does not contain "モブ".
    int GetNamedCharaNum() const;
    bool IsLock(int id) const;

    void InitAddCharacterList() { addCharacterList.clear(); }
    void AddCharacterList(int id);
    // Unlocks the queued characters, each with one notice and one banner.
    void AddCharacter();
    void Hide(int id);
    void View(int id);
    // New-game records, and every visitor off the screen.
    void ResetCharaInfoList();
    bool hasNew() const;
    bool hasNewCharID() const { return !addCharacterListForMenu.empty(); }
    // Takes the next unshown notice; -1 when none is left.
    int getNewCharID();
    void AddFriendPoint();

    void Save();
    void Load();

    // The character table; the data folder's own unless set.
    void SetTable(std::shared_ptr<const Entity_CharaParam> table);
    const Entity_CharaParam& table() const;
    const CreateCharaList& CreatePoint(int index) const;
    // Every visitor standing at its create point.
    static std::vector<Chara*> Visitors();
    // The visitor a press or hold taps this frame: of those under the
    // pointer, the one drawn on top. Picked once a frame, before any of them
    // leaves, so the one tapped first cannot uncover the next in that frame.
    Chara* VisitorUnderPointer();

    void ReadFields(engine::ComponentReader& reader) override;

    std::vector<CharaInfoList> charaInfoList;
    std::vector<CreateCharaList> createCharaList;
    List<int> addCharacterList;
    List<int> addCharacterListForMenu;
    std::vector<bool> isNew;
    std::vector<CreateDataList> createDataList;

    // Scene references.
    const engine::GameObject* charaObj = nullptr;
    engine::Ref<engine::GameObject> charaRoot;
    std::vector<engine::Ref<engine::GameObject>> openCheckCanvasObj;
    engine::Ref<engine::GameObject> magoObj;
    engine::Ref<Uncle_Aunt> uncle;

  protected:
    void OnAwake() override {}

  private:
    void AllocateRecords();
    CharaInfoList NewGameRecord(int row) const;
    void SetNewGameRecords();
    void ReadIsNew();
    void ReadList(const char* key, List<int>& list);
    void ReadSavedRecords();
    bool ReadStoredRecords(std::vector<CharaInfoList>& stored) const;
    void MarkStandingVisitors();
    void RestoreVisitor(int point, int id);
    void BuildCandidates();
    // Puts a new visitor of row id at the point.
    void PlaceVisitor(int point, int id, bool isLoad);
    CharaInfoList& Record(int id);
    const CharaInfoList& Record(int id) const;
    bool IsRow(int id) const;
    void RequireRow(int id) const;

    mutable std::shared_ptr<const Entity_CharaParam> charaParam;
    engine::Ref<Chara> pointerVisitor;
    int pointerFrame = -1;
};
