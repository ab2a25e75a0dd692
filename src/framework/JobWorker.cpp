/*
 * Points `instance` at the latest component to wake; only that one clears it.
 */
#include "framework/JobWorker.h"

namespace ww::framework {

JobWorker* JobWorker::instance = nullptr;

void JobWorker::Awake() {
    instance = this;
}

void JobWorker::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace ww::framework
