#pragma once
// A box of rank tickets drawn without replacement: every ticket comes out
// once per pass, and drawing the last one puts them all back shuffled at
// once, so the saved index never stands at the end of the box.
//
// The box is saved under the name of its object (N + "Count", N + "Index",
// N + "inBox" + i) as plain integers.

#include <string>
#include <vector>

#include "engine/Cloneable.h"

class BoxGacha : public engine::Cloneable<BoxGacha> {
  public:
    void Init();
    void AddBox(int rank);
    void Randomize();
    int GetInBox();

    // Empties the box and puts rank r in weights[r] times (negative weights
    // count as none). A box restored from the save with the same tickets is
    // kept, so that the player's place survives a restart whichever of the
    // two runs first.
    void Fill(const std::vector<int>& weights);

    void Save() const;
    // A damaged or foreign box (unreadable keys, an index outside it, a
    // ticket outside the ranks of the last Fill) is logged and the box
    // stays as it was.
    void Load();

    int count() const { return static_cast<int>(box.size()); }
    // The name the keys are built from: the object's.
    std::string KeyName() const;

    std::vector<int> box;
    int boxIndex = 0;

  private:
    static std::vector<int> Tickets(const std::vector<int>& weights);
    bool SameTickets(const std::vector<int>& weights) const;

    int rankCount = 0;  // 0 before any Fill: ranks not known
    bool restored = false;
};
