/*
 * Reaches the engine through the owning object's scene and passes it this component along with
 * each routine or delayed call, so gameObject_ must be set first.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace ww::engine {

Component::~Component() = default;

Engine& Component::engine() const {
    return gameObject_->scene().engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled && !IsDestroying() && gameObject_->activeInHierarchy();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns malloc'd memory, hence std::free; if it fails, the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drops the namespaces: ww::engine::AudioSource becomes AudioSource.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::StartCoroutine(Routine routine) {
    engine().StartRoutine(*this, std::move(routine));
}

void Component::Invoke(std::function<void()> fn, float delay) {
    engine().Invoke(*this, std::move(fn), delay);
}

}  // namespace ww::engine
