#pragma once
// A 64-bit FNV-1a digest of everything that goes into one generated file, so
// that a rebuild can tell which outputs are still current.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace assetkit {

class ContentHash {
  public:
    ContentHash& add(std::string_view bytes);
    ContentHash& add(std::int64_t number);
    // The whole file's bytes; a missing file adds a marker instead, so that
    // its later appearance changes the digest.
    ContentHash& addFile(const std::filesystem::path& file);

    std::uint64_t value() const { return state_; }
    std::string hex() const;

  private:
    std::uint64_t state_ = 0xcbf29ce484222325ULL;
};

}  // namespace assetkit
