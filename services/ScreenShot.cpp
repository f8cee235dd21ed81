/*
 * Takes a picture of the screen and stores it as a PNG for sharing. StartCapture queues a request
 * for the end of the frame; Captured encodes the surface, picks a folder and a fresh name, writes
 * the file, and only then registers the picture, records it and calls the listeners. Folder
 * prefers the override, then the desktop's pictures folder, then the game's data folder. Awake
 * must run before StartCapture, or the callback finds no live token and does nothing.
 */
#include "services/ScreenShot.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/Capture.h"
#include "engine/Debug.h"
#include "engine/PictureLibrary.h"
#include "engine/PictureSurface.h"
#include "services/ServiceRecord.h"

namespace Vamel {
namespace {

std::optional<std::filesystem::path>& folderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::filesystem::path> Home() {
    const char* home = std::getenv("HOME");
    // A relative HOME counts as unset, since the paths built from it must be absolute.
    if (!home || *home != '/') return std::nullopt;
    return std::filesystem::path(home);
}

// "$HOME/Pictures" or "/abs/path" as user-dirs.dirs writes them.
std::optional<std::filesystem::path> Expand(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
        const auto home = Home();
        if (!home) return std::nullopt;
        // Leading slashes go because joining an absolute path would discard the home part: with
        // HOME=/home/a, "$HOME/Pictures" leaves "/Pictures", then "Pictures", and gives
        // /home/a/Pictures.
        std::string rest = value.substr(5);
        while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
        return *home / rest;
    }
    if (value.empty() || value.front() != '/') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

void ScreenShot::SetFolder(std::optional<std::filesystem::path> folder) {
    folderOverride() = std::move(folder);
}

std::optional<std::filesystem::path> ScreenShot::PicturesDir() {
    std::optional<std::filesystem::path> dir;
    // When this variable is set, user-dirs.dirs is not read, even if the value expands to nothing
    // usable.
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) {
        dir = Expand(env);
    } else {
        std::filesystem::path config;
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
            config = xdg;
        } else if (const auto home = Home()) {
            config = *home / ".config";
        }
        std::ifstream dirs(config / "user-dirs.dirs");
        std::string line;
        const std::string key = "XDG_PICTURES_DIR=";
        while (dirs && std::getline(dirs, line)) {
            // No break here: a later line for the same key overrides an earlier one.
            if (line.rfind(key, 0) == 0) dir = Expand(line.substr(key.size()));
        }
    }
    // user-dirs points a folder it does not want at the home folder.
    if (dir && Home() && (*dir / "").lexically_normal() == (*Home() / "").lexically_normal()) {
        // Joining an empty name adds a trailing slash to both sides, so /home/a and /home/a/
        // compare equal.
        return std::nullopt;
    }
    return dir;
}

std::filesystem::path ScreenShot::Folder() {
    if (folderOverride()) return *folderOverride();
    if (const auto pictures = PicturesDir()) return *pictures / "misesaki";
    return ServiceRecord::DataFolder();
}

std::string ScreenShot::FreshName() {
    // Not the game's seeded numbers: names must differ between runs too.
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name;
    // sizeof counts the terminating zero, 37 in all, so the remainder runs from 0 to 35 and the
    // zero is never picked.
    for (int i = 0; i < 12; ++i) name += kLetters[generator() % (sizeof kLetters - 1)];
    // The platform's name has an extension of its own, cut at its last dot.
    name += ".tmp";
    return name.substr(0, name.rfind('.')) + ".png";
}

void ScreenShot::Awake() {
    alive_ = std::make_shared<bool>(true);
}

void ScreenShot::StartCapture() {
    if (waiting_) return;
    waiting_ = true;
    std::weak_ptr<bool> alive = alive_;
    engine::Capture::RequestAtEndOfFrame([this, alive](SDL_Surface* rgb) {
        if (alive.lock()) Captured(rgb);
    });
}

void ScreenShot::Captured(SDL_Surface* rgb) {
    // Cleared before the early returns, so a failed capture does not block the next one.
    waiting_ = false;
    const std::vector<unsigned char> png = engine::Capture::EncodePng(rgb);
    if (png.empty()) return;
    const std::filesystem::path folder = Folder();
    std::error_code error;
    // A folder that cannot be made shows up as a failed WriteFile below.
    std::filesystem::create_directories(folder, error);
    std::filesystem::path file;
    // A fresh name: never one that is there already.
    for (int tries = 0; tries < 8; ++tries) {
        file = folder / FreshName();
        if (!std::filesystem::exists(file, error)) break;
    }
    std::string why;
    if (!engine::Capture::WriteFile(file, png, why)) {
        engine::Debug::LogError("ScreenShot: cannot write " + file.string() + ": " + why);
        return;
    }
    engine::PictureLibrary::Shared().Register(kPictureName, engine::ToPictureSurface(rgb));
    ServiceRecord::Write("screenShot", {{"file", file.string()}});
    const std::vector<Listener> listeners = takenScreenShotEvent;
    for (const Listener& listener : listeners) {
        if (listener) listener(file.string());
    }
}

}  // namespace Vamel
