#pragma once
// A sound being made: float samples at 44.1 kHz, one or two channels
// (interleaved), mixed into at any time, written as a 16-bit WAV file.

#include <filesystem>
#include <optional>
#include <vector>

namespace soundgen {

class Wave {
  public:
    static constexpr int kRate = 44100;

    Wave(double seconds, int channels);

    int channels() const { return channels_; }
    std::size_t frames() const { return samples_.size() / channels_; }
    double seconds() const { return static_cast<double>(frames()) / kRate; }

    float& at(std::size_t frame, int channel) { return samples_[frame * channels_ + channel]; }
    float at(std::size_t frame, int channel) const { return samples_[frame * channels_ + channel]; }

    // Adds a mono sound starting at `start` seconds, panned from -1 (left)
    // to 1 (right). With `wrap`, what runs past the end comes in at the
    // start, so a loop has no seam.
    void mix(const Wave& mono, double start, double gain, double pan = 0, bool wrap = false);

    // Scales so that the loudest sample is `peak`; a silent wave stays silent.
    void normalize(double peak);
    // Short fades at both ends, so no sound starts or stops with a click.
    void fadeEdges(double seconds);

    // Throws std::runtime_error when the file cannot be written.
    void writeWav(const std::filesystem::path& file) const;

    // What a WAV file written by writeWav holds; nullopt for anything else.
    struct Info {
        int channels;
        int rate;
        double seconds;
    };
    static std::optional<Info> probe(const std::filesystem::path& file);

  private:
    int channels_;
    std::vector<float> samples_;
};

}  // namespace soundgen
