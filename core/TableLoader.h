#pragma once
// The design tables, loaded once from the data folder (engine::Paths::data)
// and shared read-only by every manager that holds one. A table is loaded
// again when the data folder changes; one that fails to load raises a
// DataError and is tried again at the next request.

#include <filesystem>
#include <memory>

#include "engine/Paths.h"

class TableLoader {
  public:
    // The folder holding tables/ and texts/.
    static std::filesystem::path DataFolder() { return engine::Paths::data(); }

    // T is one of the Entity_* tables.
    template <class T>
    static std::shared_ptr<const T> Get() {
        static Slot<T> slot;
        const std::filesystem::path folder = DataFolder();
        if (!slot.table || slot.folder != folder) {
            slot.table = std::make_shared<const T>(T::Load(folder));
            slot.folder = folder;
        }
        return slot.table;
    }

  private:
    template <class T>
    struct Slot {
        std::shared_ptr<const T> table;
        std::filesystem::path folder;
    };
};
