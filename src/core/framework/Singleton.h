#pragma once

#include "engine/PerLaunch.h"

namespace fivelane {

/// Base of a manager that needs no scene object: one `T` a launch, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return PerLaunch<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace fivelane
