#pragma once

namespace content::level::kinds {

// A member inherited from a base, as a member of the kind's own type.
template <class Derived, class Base, class V>
V Derived::*Of(V Base::*member) {
  return static_cast<V Derived::*>(member);
}

}  // namespace content::level::kinds
