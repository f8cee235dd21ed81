#pragma once
// The design tables, loaded once from the data folder and shared read-only by
// every manager that holds one. A table that fails to load raises a DataError
// and is tried again at the next request.

#include <filesystem>
#include <memory>

class TableLoader {
  public:
    // The folder holding tables/ and texts/.
    static std::filesystem::path DataFolder();
    // Points the loader at another data folder and forgets every loaded table.
    static void SetDataFolder(const std::filesystem::path& folder);

    // T is one of the Entity_* tables.
    template <class T>
    static std::shared_ptr<const T> Get() {
        Slot<T>& slot = SlotOf<T>();
        if (!slot.table || slot.generation != Generation()) {
            slot.table = std::make_shared<const T>(T::Load(DataFolder()));
            slot.generation = Generation();
        }
        return slot.table;
    }

  private:
    template <class T>
    struct Slot {
        std::shared_ptr<const T> table;
        int generation = -1;
    };
    template <class T>
    static Slot<T>& SlotOf() {
        static Slot<T> slot;
        return slot;
    }
    static int Generation();
};
