#pragma once
// One piece of confetti: thrown up and sideways, it falls under a pull
// applied once per frame, spins, and once falling sways from side to side,
// until it drops below the screen.

#include <string>
#include <vector>

#include "engine/Cloneable.h"
#include "engine/Vector3.h"

class Confetti : public engine::Cloneable<Confetti> {
  public:
    static constexpr float kBottom = -600.0f;

    void ReadFields(engine::ComponentReader& reader) override;

    std::vector<std::string> colorSprite;
    engine::Vector3 velocity;
    float gravity = 0.0f;
    float rotationMoveSpeed = 0.0f;
    float rotationTime = 0.0f;
    bool isPlusRotation = true;
    float randomSwingRangeX = 0.0f;
    float randomSwingSpeedX = 0.0f;
    bool isSin = true;
    float moveTime = 0.0f;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ShowPicture(const std::string& name);
};
