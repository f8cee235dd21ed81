#pragma once
// A fault of the design data or of the scene: a missing table row, constant,
// text key or manager, or a table cell that does not parse. The caller's step
// is abandoned; whoever runs the frame catches it, logs it and goes on.

#include <stdexcept>
#include <string>

class DataError : public std::runtime_error {
  public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};
