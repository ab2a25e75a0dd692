/*
 * Points `instance` at the latest holder to wake; an older one's destruction leaves it.
 */
#include "framework/MonoUtilsScript.h"

namespace ww::framework {

MonoUtilsScript* MonoUtilsScript::instance = nullptr;

void MonoUtilsScript::Awake() {
    instance = this;
}

void MonoUtilsScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace ww::framework
