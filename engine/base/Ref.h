#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Ref;

namespace detail {

/// Outlives its object for as long as a WeakPtr points at it.
struct Lifeline {
    Ref* object;
    uint32_t holders;
};

void drop(Lifeline* lifeline) noexcept;

}  // namespace detail

/// Base of every reference-counted object. Counts are not atomic: objects belong to the main thread.
/// An object starts with one reference, which `make` hands to the autorelease pool.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() noexcept { ++references_; }
    void release() noexcept {
        if (--references_ == 0) destroy();
    }
    /// Gives up one reference when the pool is next drained, at the end of the frame.
    void autorelease();
    uint32_t getReferenceCount() const noexcept { return references_; }

    /// Asks for the destruction observer to be told when this object dies.
    void observeDestruction() noexcept { observed_ = true; }
    /// The script side installs this to invalidate its values.
    static void setDestructionObserver(void (*observer)(Ref*));

    /// Objects alive right now, for leak checks.
    static size_t liveCount();

protected:
    Ref();

private:
    template <class T>
    friend class WeakPtr;

    void destroy() noexcept;
    void cutLifeline() noexcept;
    detail::Lifeline* holdLifeline();

    detail::Lifeline* lifeline_ = nullptr;
    uint32_t references_ = 1;
    bool observed_ = false;
    bool dying_ = false;
};

/// Releases everything autoreleased so far, and whatever those releases autorelease in turn.
void drainAutoreleasePool();

/// Shared ownership. Converts to and from a raw pointer, so it can be passed wherever one is expected.
/// T may be incomplete where the pointer is only declared, copied or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() noexcept = default;
    RefPtr(std::nullptr_t) noexcept {}
    RefPtr(T* object) noexcept : object_(object), ref_(object) { hold(); }
    RefPtr(const RefPtr& other) noexcept : object_(other.object_), ref_(other.ref_) { hold(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other)
    noexcept : RefPtr(other.get()) {}
    ~RefPtr() {
        if (ref_) ref_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    operator T*() const noexcept { return object_; }

    void reset() noexcept { *this = nullptr; }

private:
    void hold() noexcept {
        if (ref_) ref_->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(ref_, other.ref_);
    }

    T* object_ = nullptr;
    Ref* ref_ = nullptr;  // The same object; lets headers get by with a forward declaration of T.
};

/// A pointer that reads as null from the moment its object starts to die.
template <class T>
class WeakPtr {
public:
    WeakPtr() noexcept = default;
    WeakPtr(std::nullptr_t) noexcept {}
    WeakPtr(T* object) : object_(object), lifeline_(object ? static_cast<Ref*>(object)->holdLifeline() : nullptr) {}
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}
    WeakPtr(const WeakPtr& other) noexcept : object_(other.object_), lifeline_(other.lifeline_) {
        if (lifeline_) ++lifeline_->holders;
    }
    WeakPtr(WeakPtr&& other) noexcept { swap(other); }
    ~WeakPtr() {
        if (lifeline_) detail::drop(lifeline_);
    }

    WeakPtr& operator=(WeakPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const noexcept { return lifeline_ && lifeline_->object ? object_ : nullptr; }
    /// Keeps the object, if it still lives, for as long as the result is held.
    RefPtr<T> lock() const noexcept { return get(); }
    T* operator->() const noexcept { return get(); }
    operator T*() const noexcept { return get(); }

    void reset() noexcept { *this = nullptr; }

private:
    void swap(WeakPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(lifeline_, other.lifeline_);
    }

    T* object_ = nullptr;
    detail::Lifeline* lifeline_ = nullptr;
};

/// Builds an autoreleased T from constructor arguments.
template <class T, class... Args>
T* construct(Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

/// Builds an autoreleased T and calls its `init` with the arguments; null when that fails.
/// A class without `init` is just constructed.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = construct<T>();
    if constexpr (
        sizeof...(Args) > 0 || requires { &T::init; } || requires { object->init(); }) {
        if (!object->init(std::forward<Args>(args)...)) return nullptr;
    }
    return object;
}

}  // namespace engine
