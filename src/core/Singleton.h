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

/// The one T of a session, such as a cache that lives as long as the home scene: made on first use, and let go by
/// `dropSessionSingleton`, so that the next use starts afresh.
template <class T>
engine::RefPtr<T>& sessionSingletonSlot() {
    static engine::RefPtr<T> instance;
    return instance;
}

template <class T>
T* sessionSingleton() {
    engine::RefPtr<T>& instance = sessionSingletonSlot<T>();
    if (!instance) instance = engine::construct<T>();
    return instance;
}

template <class T>
void dropSessionSingleton() {
    sessionSingletonSlot<T>().reset();
}
