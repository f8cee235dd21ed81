/*
 * Builds sounds in memory as interleaved float samples and turns them into 16-bit PCM WAV files.
 * Mono waves are summed into a one- or two-channel buffer, which can then be scaled and faded
 * before writeWav puts it on disk. Nothing limits the sum while mixing, so levels above 1 stay
 * until normalize scales them down or writeWav clips them. probe reads the same fixed 44-byte
 * header that writeWav lays down, so the two must change together.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {

// A negative length gives an empty wave, and a part of a frame is dropped: 0.5 s in stereo is
// 22050 frames, 44100 samples.
Wave::Wave(double seconds, int channels)
    : channels_(channels),
      samples_(static_cast<std::size_t>(std::max(0.0, seconds) * kRate) * channels, 0.0f) {}

void Wave::mix(const Wave& mono, double start, double gain, double pan, bool wrap) {
    std::size_t total = frames();
    if (total == 0) return;
    long offset = std::lround(start * kRate);
    // Equal-power panning.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1) * M_PI / 4;
    // The squares of the two gains add up to gain squared; at pan 0 each side gets about 0.707 of
    // it.
    double gains[2] = {std::cos(angle) * gain, std::sin(angle) * gain};
    // One channel takes the full gain, whatever the pan.
    if (channels_ == 1) gains[0] = gain;
    for (std::size_t i = 0; i < mono.frames(); ++i) {
        long target = offset + static_cast<long>(i);
        // The remainder of a negative target is negative, so total is added before the second one:
        // with 100 frames, -5 becomes 95.
        if (wrap) target = ((target % static_cast<long>(total)) + total) % total;
        if (target < 0 || target >= static_cast<long>(total)) continue;
        for (int c = 0; c < channels_; ++c) {
            at(static_cast<std::size_t>(target), c) += static_cast<float>(mono.at(i, 0) * gains[c]);
        }
    }
}

void Wave::normalize(double peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0) return;
    float k = static_cast<float>(peak / loudest);
    for (float& s : samples_) s *= k;
}

void Wave::fadeEdges(double seconds) {
    // Half the length at most, so the two ramps never overlap in a short sound.
    std::size_t n = std::min(frames() / 2, static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(n);
        for (int c = 0; c < channels_; ++c) {
            at(i, c) *= k;
            at(frames() - 1 - i, c) *= k;
        }
    }
}

namespace {

void put16(std::ofstream& out, std::uint16_t v) {
    char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

void Wave::writeWav(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<std::uint16_t>(channels_));
    put32(out, kRate);
    put32(out, kRate * channels_ * 2);
    put16(out, static_cast<std::uint16_t>(channels_ * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples_) {
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::optional<Wave::Info> Wave::probe(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[44];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    auto u16 = [&](int at) { return header[at] | (header[at + 1] << 8); };
    auto u32 = [&](int at) {
        return static_cast<std::uint32_t>(u16(at)) |
               (static_cast<std::uint32_t>(u16(at + 2)) << 16);
    };
    if (std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(header) + 8, 8) != "WAVEfmt " || u16(20) != 1 ||
        u16(34) != 16) {
        return std::nullopt;
    }
    int channels = u16(22);
    int rate = static_cast<int>(u32(24));
    if (channels < 1 || rate < 1) return std::nullopt;
    // The length comes from the data size in the header, at 2 bytes a sample: 176400 bytes of 44.1
    // kHz stereo are 1 s.
    double seconds = static_cast<double>(u32(40)) / (2.0 * channels * rate);
    return Info{channels, rate, seconds};
}

}  // namespace soundgen
