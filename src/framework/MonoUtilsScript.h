// The scene's holder of templates that other components instantiate at run time: wheel
// letters, board cells and lines, the flying ruby and level buttons, plus the layer that
// flying letters are re-parented under so they draw above the board. Set by the scene; one
// per scene, reached through `instance`. An empty template means the scene has none.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace ww::framework {

class MonoUtilsScript : public engine::Component {
  public:
    static MonoUtilsScript* instance;

    engine::Template letter;
    engine::Template cell;
    engine::Template lineWord;
    engine::Ref<engine::GameObject> textFlyTransform;
    engine::Template rubyFly;
    engine::Template levelButton;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ww::framework
