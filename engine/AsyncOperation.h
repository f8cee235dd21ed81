#pragma once
// A scene load running over several frames. progress climbs to 0.9 while
// the scene is built; it stays there until allowSceneActivation is set, then
// the scene activates at the end of a frame and the operation is done.

#include <string>

namespace engine {

class AsyncOperation {
  public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // Set when the scene could not be read or built; the operation is then
    // done and nothing was activated.
    const std::string& error() const { return error_; }

  private:
    friend class SceneManager;

    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::string error_;
};

}  // namespace engine
