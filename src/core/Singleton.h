#pragma once

#include "engine/base/Ref.h"

/// The one T of the process, made on first use. It is never destroyed, so whatever dies at exit may still call it.
template <class T>
T* singleton() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        if constexpr (requires { instance->init(); }) instance->init();
    }
    return instance;
}
