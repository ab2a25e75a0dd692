/*
 * Deactivates the object in Awake when the link function returns an empty string; without a
 * function the object is left alone.
 */
#include "framework/ShowIfLinked.h"

#include "engine/GameObject.h"
#include "framework/ConfigController.h"

namespace ww::framework {

void ShowIfLinked::Awake() {
    if (link_ && link_(ConfigController::Config()).empty()) gameObject().SetActive(false);
}

}  // namespace ww::framework
