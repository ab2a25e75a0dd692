// Hides its object when the configuration leaves its link empty, so that no button leads
// nowhere. The link is read once, when the object is created (the configuration of the
// scene is loaded before anything else in it).
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "framework/GameConfig.h"

namespace ww::framework {

class ShowIfLinked : public engine::Component {
  public:
    using LinkOf = std::function<std::string(const GameConfig&)>;
    explicit ShowIfLinked(LinkOf link) : link_(std::move(link)) {}
    void Awake() override;

  private:
    LinkOf link_;
};

}  // namespace ww::framework
