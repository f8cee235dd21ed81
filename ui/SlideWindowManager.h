#pragma once
// The queue of short banners that announce a new character or a new place.
// At most one banner of each kind waits; the banner (ViewObserver_SlideWindow)
// shows them one at a time.

#include <deque>

#include "core/Hooks.h"
#include "core/UniqueObject.h"
#include "engine/Cloneable.h"
#include "engine/Ref.h"

class SlideWindowManager
    : public engine::Cloneable<SlideWindowManager, UniqueObject<SlideWindowManager>> {
  public:
    // The frame's kinds, so that the roster and the places can queue.
    using TYPE = SlideBanner;
    struct ADD_INFO {
        TYPE type = TYPE::CHAR;
        int id = 0;
    };

    // Dropped when a banner of the same kind already waits.
    void Add(TYPE type, int id);
    bool hasInfo(TYPE type) const;
    // Removes every waiting entry with that kind and id.
    void Delete(TYPE type, int id);
    // The first waiting entry; a DataError when none waits.
    TYPE GetCurrentType() const;
    int GetCurrentID() const;

    void ReadFields(engine::ComponentReader& reader) override;

    engine::Ref<engine::GameObject> slideWindow;
    std::deque<ADD_INFO> addInfoList;

  protected:
    void OnAwake() override {}
    // Shows the banner whenever entries wait and it is not showing.
    void Update() override;

  private:
    const ADD_INFO& Current() const;
};
