/*
 * Gives each object, copies included, a fresh id counted up from 1 and a life token of its own.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

CloneContext* CloneContext::current = nullptr;

Object::Object() : id_(nextId++), life_(std::make_shared<char>(0)) {}
Object::Object(const Object& other) : name_(other.name_), id_(nextId++), life_(std::make_shared<char>(0)) {}
Object::~Object() = default;

}  // namespace engine
