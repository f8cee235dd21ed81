#pragma once
// The range every numeric column of the design data must lie in for the game
// to use it safely: counts that size what a tap creates, weights of the
// draws, spans of the animations, the tuning constants. A value that parses
// but lies outside its range is a finding, with its file and line.

#include <filesystem>
#include <string>
#include <vector>

class DataRangeCheck {
  public:
    // One line per value outside its range, "file:line: what".
    static std::vector<std::string> Run(const std::filesystem::path& dataFolder);

    // Coins one DROP_COIN_NUM stands for, and the most drops one tap may make.
    static constexpr int kMaxDropCoinNum = 10;
    // The create points of the shop when the scene cannot be read.
    static constexpr int kDefaultCreatePoints = 12;
};
