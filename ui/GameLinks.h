#pragma once
// The addresses the game opens (store page, the maker's other apps, terms,
// privacy) are localized settings, web addresses; an empty value means this
// build has no such page.

#include <string>

class GameLinks {
  public:
    // The address behind the text key, "" when none is set.
    static std::string Resolve(const std::string& key);
    // Opens it in the browser; false (and a log line) when none is set.
    static bool Open(const std::string& key);
};
