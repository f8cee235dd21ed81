/*
 * Brings the engine's process-wide state to a known start and puts recorders in place of the log,
 * link and audio outputs. The constructor resets first, then installs the recorders, registers
 * components and, if asked, makes the runtime last; the destructor goes the other way, runtime
 * first. Since these services are shared by the whole process, two worlds must not be alive at
 * once.
 */
#include "TestWorld.h"

#include <stdexcept>

#include "app/GameDriver.h"
#include "core/ConstantParam.h"
#include "core/CoreComponents.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"

namespace {

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void TestWorld::Reset() {
    engine::Tweens::KillAll();
    engine::Input::Reset();
    engine::Clock::UseRealTime();
    engine::Debug::SetDebugBuild(false);
    engine::Screen::SetSize(640, 1136);
    // The same seed each time makes the random sequence repeat from test to test.
    engine::Random::InitState(kSeed);
}

TestWorld::TestWorld(Setup setup) : store_(std::make_shared<Store>()) {
    Reset();
    engine::Debug::SetEcho(false);
    // The listener captures this object, so the destructor has to remove it.
    logListener_ =
        engine::Debug::AddListener([this](engine::LogType type, const std::string& line) {
            lines.push_back(line);
            if (type == engine::LogType::Error) errors.push_back(line);
        });
    engine::Application::SetUrlOpener([this](const std::string& url) {
        links.push_back(url);
        return true;
    });
    engine::Audio::Install(std::make_unique<engine::AudioRecorder>());
    if (setup.layers == Layers::Core) CoreComponents::Register();
    if (setup.layers == Layers::All) GameDriver::RegisterComponents();
    // Must precede the runtime, so that components find the store from the start.
    if (setup.installStore) engine::PlayerPrefs::SetStore(store_.get());
    if (setup.runtime) runtime = std::make_unique<engine::Runtime>();
}

TestWorld::~TestWorld() {
    // The runtime goes while store, audio and listener are still in place, as its objects may use
    // them on their way out. Reset then clears what that left behind.
    runtime.reset();
    Reset();
    engine::PlayerPrefs::SetStore(nullptr);
    engine::Audio::Install(nullptr);
    engine::Application::SetUrlOpener({});
    engine::Debug::RemoveListener(logListener_);
}

void TestWorld::UseConstants(const std::vector<std::pair<std::string, float>>& values) {
    auto table = std::make_shared<Entity_ConstantParam>();
    for (const auto& [name, value] : values) table->list.push_back({name, value, ""});
    // The ConstantParam manager must already exist in the scene.
    ConstantParam::instance().SetTable(table);
}

bool TestWorld::Logged(const std::string& part) const {
    return Mentions(lines, part);
}

bool TestWorld::ErrorLogged(const std::string& part) const {
    return Mentions(errors, part);
}

engine::AudioRecorder& TestWorld::audio() {
    auto* recorder = dynamic_cast<engine::AudioRecorder*>(&engine::Audio::Current());
    if (!recorder) throw std::logic_error("the test put in an audio back end that records nothing");
    return *recorder;
}

int TestWorld::CountEffects(const std::string& clip) {
    int count = 0;
    for (const auto& entry : audio().entries()) {
        // Counts exact clip names among effects only; other recorded actions do not add to it.
        if (entry.action == engine::AudioRecorder::Action::Effect && entry.clip == clip) ++count;
    }
    return count;
}
