#pragma once
// A listener's code held without a std::function of its own. The game's handlers are lambdas that
// capture `this` and perhaps a number or two; such a small, plainly copyable lambda is copied in
// here and called through one small function made for its type, and every one of them then goes
// into the same kind of std::function. A std::function made for each lambda cost the browser's
// download about two hundred bytes a lambda.
#include <new>
#include <type_traits>

#include "display.h"

namespace drav {

class SmallCall {
 public:
  template <class F>
  static constexpr bool fits = std::is_trivially_copyable_v<F> && sizeof(F) <= 3 * sizeof(void*) &&
                               alignof(F) <= alignof(void*);

  template <class F>
  explicit SmallCall(const F& f) : call_(&invoke<F>) {
    static_assert(fits<F>);
    new (store_) F(f);  // trivially copyable: copying this object's bytes copies the lambda
  }
  void operator()(const Event& e) const { call_(store_, e); }

 private:
  template <class F>
  static void invoke(unsigned char* store, const Event& e) {
    F& f = *std::launder(reinterpret_cast<F*>(store));
    if constexpr (std::is_invocable_v<F&, const Event&>)
      f(e);
    else
      f();
  }
  alignas(void*) mutable unsigned char store_[3 * sizeof(void*)];
  void (*call_)(unsigned char*, const Event&);
};

// The listener for a callable taking the event or nothing: a small one through SmallCall, any
// other in a std::function of its own.
inline Handler handlerOf(const SmallCall& call) {
  return Handler([call](const Event& e) { call(e); });
}
template <class F>
Handler toHandler(const F& fn) {
  if constexpr (SmallCall::fits<F>) {
    return handlerOf(SmallCall(fn));
  } else {
    return Handler([fn](const Event& e) {
      if constexpr (std::is_invocable_v<const F&, const Event&>)
        fn(e);
      else
        fn();
    });
  }
}

}  // namespace drav
