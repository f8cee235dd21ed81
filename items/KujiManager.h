#pragma once
// The lottery: the ticket price of a draw, the prize table, and a drawn
// rank whose prize is not chosen yet. That pending draw is saved, so a game
// closed between the draw and the choice offers the same choice again at
// the next start without taking tickets again.
//
// The screens sit above this layer: they plug openScreen (the uncle or aunt
// invites to a draw) and resumeChoice (a pending draw found by Load).

#include <memory>
#include <vector>

#include "core/Entity_KujiPrizeParam.h"
#include "core/Hooks.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class BoxGacha;

class KujiManager : public engine::Cloneable<KujiManager, UniqueObject<KujiManager>> {
  public:
    static constexpr const char* kIsPresentSelectKey = "kujiManager_isPresentSelect";
    static constexpr const char* kGetKujiIdKey = "kujiManager_getKujiId";
    static constexpr const char* kGetKujiIndexKey = "kujiManager_getKujiIndex";
    static constexpr const char* kPriceKey = "needLotteryTicketNum";
    static constexpr int kStickCount = 5;

    // Opens the lottery screen; false when there is none to open.
    static inline Slot<bool()> openScreen{[] { return false; }};
    // Shows the lottery screen with the prize choice of that rank open.
    static inline Slot<void(int)> resumeChoice{[](int) {}};

    bool canKuji() const;
    int NeedTicketNum() const;
    // How many draws the tickets pay for.
    int DrawsLeft() const;

    // Takes the price and a rank out of the box for the pulled stick, in
    // this order, and marks the prize as pending. The caller offers a draw
    // only while canKuji.
    int Draw(BoxGacha& box, int stickIndex);
    // The rows of the rank whose item the shop offers, in table order (never
    // a magical clock, nor a row that grants nothing).
    std::vector<int> OfferedRows(int rank) const;
    // Grants the pending prize of that row. False, with nothing granted,
    // when no prize is pending or the row is not offered for its rank.
    bool Choose(int row);
    // A pending rank that offers nothing: the draw's tickets go back to the
    // player. False when nothing is pending or the rank offers a prize.
    bool ReturnTickets();

    void Save();
    void Load();

    void SetTable(std::shared_ptr<const Entity_KujiPrizeParam> table);
    const Entity_KujiPrizeParam& table() const;

    bool isPresentSelect = false;
    int getKujiId = 0;
    int getKujiIndex = -1;

  protected:
    void OnAwake() override {}

  private:
    mutable std::shared_ptr<const Entity_KujiPrizeParam> kujiPrizeParamList;
};
