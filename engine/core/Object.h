#pragma once
// Base of everything that lives in a scene, and the handle that outlives it safely.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Unique for the process; never reused.
  std::uint64_t GetInstanceID() const { return id_; }

  // True from the moment Destroy() was asked for until the object is gone at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // The token that Ref<T> watches; it expires when the object is destroyed.
  std::weak_ptr<void> LifeToken() const { return life_; }

 protected:
  // A copy is a new object: same name, its own identity and handles.
  Object(const Object& other);
  // Called by the owner when the object is really torn down, before its memory goes.
  void ExpireHandles() { life_.reset(); }
  void MarkDestroying() { destroying_ = true; }
  friend class GameObject;
  friend class SceneManager;

 private:
  std::string name_;
  std::uint64_t id_;
  std::shared_ptr<void> life_;
  bool destroying_ = false;
};

// While a template hierarchy is being copied, references into the copied hierarchy are
// redirected to the copies (see Instantiate.h).
struct CloneContext {
  // Original → copy; a copy still being made maps to nullptr until it exists.
  std::unordered_map<const Object*, Object*> map;
  // Redirections waiting for a copy that did not exist yet when the reference was copied.
  std::vector<std::function<void()>> fixups;
  static CloneContext* current;
};

// A reference to a scene object or component that reads as empty once its target is destroyed.
// Never dangles: every access checks the target's life token.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Object*>(target)->LifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref(const Ref& other) : ptr_(other.ptr_), life_(other.life_) { Redirect(); }
  Ref& operator=(const Ref& other) {
    ptr_ = other.ptr_;
    life_ = other.life_;
    Redirect();
    return *this;
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;

  T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  void Redirect() {
    CloneContext* ctx = CloneContext::current;
    if (!ctx || !get()) return;
    const Object* original = static_cast<const Object*>(ptr_);
    auto it = ctx->map.find(original);
    if (it == ctx->map.end()) return;
    if (it->second) {
      *this = Ref(static_cast<T*>(it->second));
      return;
    }
    ctx->fixups.push_back([this, ctx, original] {
      if (Object* copy = ctx->map[original]) {
        ptr_ = static_cast<T*>(copy);
        life_ = copy->LifeToken();
      }
    });
  }

  T* ptr_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace engine
