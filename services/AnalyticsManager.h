#pragma once
// Turns the game's milestones into named analytics events (the analytics
// log of the desktop). A type the table does not know logs nothing.

#include <string>

#include "core/UniqueObject.h"
#include "engine/Cloneable.h"

class AnalyticsManager
    : public engine::Cloneable<AnalyticsManager, UniqueObject<AnalyticsManager>> {
  public:
    static constexpr const char* kUnknownType = "定義されていないエベントを送ろうとしています。 : ";

    void Send(const std::string& type, int value1 = 0, int value2 = 0);
    // The event name of a type; empty for a type the table does not know.
    static std::string EventName(const std::string& type, int value1, int value2);

  protected:
    void OnAwake() override {}
};
