// Says what a screen is as it opens: the texts of `parts` (its title, then its main text)
// and then `more`, read a frame after the scene starts, once its controllers have filled
// them in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace ww::framework {

class ScreenAnnouncer : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> parts;
    std::function<std::string()> more;  // said after the parts, when set

    // What the screen is called aloud: the parts' texts, ". " between them.
    std::string Announcement() const;
    void Start() override;
};

}  // namespace ww::framework
