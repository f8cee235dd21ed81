#pragma once
// A saved value that cannot be read back: a bool text that is neither "True"
// nor "False", broken Base64, or a binary message of the wrong shape. The
// caller's step is abandoned and nothing in memory is changed.

#include <stdexcept>
#include <string>

class SaveDataError : public std::runtime_error {
  public:
    explicit SaveDataError(const std::string& message) : std::runtime_error(message) {}
};
