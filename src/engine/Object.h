// Liveness handles. Every GameObject and Component is an Object with a shared token that
// points back at it while it lives; Ref<T> holds a copy of the token and reads null once
// the object is gone (or is being destroyed). Nothing outside an object's owner ever holds
// a raw pointer that can dangle: keep a Ref, check it, use it.
#pragma once

#include <memory>

namespace ww::engine {

class Object {
  public:
    Object() : token_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *token_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& token() const { return token_; }
    // Marked for destruction: it still exists until the end of the frame but nothing of
    // it runs any more.
    bool IsDestroying() const { return destroying_; }

  protected:
    void MarkDestroying() { destroying_ = true; }

  private:
    friend class GameObject;
    std::shared_ptr<Object*> token_;
    bool destroying_ = false;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) {
        if (object) token_ = object->token();
    }
    Ref(const T& object) : token_(object.token()) {}
    template <class U>
    Ref(const Ref<U>& other) : token_(other.token_) {
        static_assert(std::is_base_of_v<T, U>);
    }

    // The object, or nullptr when it is gone or being destroyed.
    T* get() const {
        if (!token_ || !*token_) return nullptr;
        T* object = static_cast<T*>(*token_);
        return object->IsDestroying() ? nullptr : object;
    }
    // The object while it still exists, even when it is being destroyed.
    T* getEvenIfDestroying() const {
        return token_ && *token_ ? static_cast<T*>(*token_) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const Ref& other) const {
        return getEvenIfDestroying() == other.getEvenIfDestroying();
    }
    bool operator==(const T* other) const { return getEvenIfDestroying() == other; }
    void reset() { token_.reset(); }

  private:
    template <class U>
    friend class Ref;
    std::shared_ptr<Object*> token_;
};

// True while the object behind a token lives and is not being destroyed.
inline bool IsAlive(const std::shared_ptr<Object*>& token) {
    return token && *token && !(*token)->IsDestroying();
}

}  // namespace ww::engine
