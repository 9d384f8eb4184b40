#pragma once

// Weak references. Scenes own objects and objects own components; everything else holds a `Ref`.
// Main thread only.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace fivelane {

/// Tells whether one `Tracked` still exists. A default one never did.
class Lifetime {
public:
    bool Alive() const;
    friend bool operator==(Lifetime, Lifetime) = default;

private:
    friend class Tracked;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// The base of whatever a `Ref` can point at, and of whatever can own a tween or a subscription.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

private:
    Lifetime lifetime;
};

/// A class's name as the source writes it, without our namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// Reads as empty once its target is gone; using an empty one throws. `T` may be only declared where the
/// `Ref` is a field, and may be an interface that a `Tracked` class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* pointer) : target(pointer) {
        if (const auto* tracked = dynamic_cast<const Tracked*>(pointer)) lifetime = tracked->GetLifetime();
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return lifetime.Alive() ? target : nullptr; }
    explicit operator bool() const { return lifetime.Alive(); }

    T& operator*() const {
        if (!lifetime.Alive()) ThrowEmptyRef(typeid(Ref));
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace fivelane
