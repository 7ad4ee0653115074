#pragma once
// The type registry: each component type registers its name, its order in
// the frame, its editor fields (what scene files may set) and its named
// operations (what buttons call). Registration is one block in the type's .cpp:
//
//   ENG_COMPONENT(Rotate, order::Effects) {
//     t.field("speed", &Rotate::speed, "degrees per second");
//     t.op("Reverse", &Rotate::Reverse);
//   }
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace eng {

class Behaviour;

struct FieldInfo {
  std::string name;
  std::string typeName;  // "float", "Ref<Object>" ...
  std::string help;      // one line: meaning, unit, limits
  std::function<void(Behaviour&, const DataValue&, LoadContext&)> read;
};

enum class ArgKind { None, Int, Bool };

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Behaviour&, int)> call;  // bool arguments arrive as 0 or 1
};

struct TypeInfo {
  std::string name;
  int order = 0;  // lower runs first in every phase; ties by creation order
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Behaviour>()> create;
  std::vector<FieldInfo> fields;          // its own; a base's come after
  std::vector<OperationInfo> operations;  // likewise
  const TypeInfo* (*base)() = nullptr;    // the registered base type, if any
  // The frame's hooks the type has (its own or a base's): the start phase and
  // the passes visit only the types that have theirs. A type registered
  // without telling has them all.
  bool hasStart = true;
  bool hasUpdate = true;
  bool hasInterface = true;

  // Own first, then the base's.
  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view opName) const;
  // Calls a named operation; false when there is none of that name.
  bool invoke(Behaviour& target, std::string_view opName, int argument = 0) const;
  // This type is `other` or registered as a kind of it (through `base`): a
  // check without a cast, for code that sorts many components each frame.
  bool is(const TypeInfo& other) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& instance();

  TypeInfo& add(TypeInfo info);
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  // The registered type of T; throws std::logic_error when T is not registered.
  template <class T>
  const TypeInfo& of() const {
    if (const TypeInfo* t = find(std::type_index(typeid(T)))) return *t;
    throwUnregistered(typeid(T).name());
  }
  std::vector<const TypeInfo*> all() const;

 private:
  [[noreturn]] static void throwUnregistered(const char* mangled);
  std::vector<std::unique_ptr<TypeInfo>> types_;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& field(std::string name, M C::*member,
                                                      std::string help = {}) {
    info_.fields.push_back({std::move(name), FieldTraits<M>::name(), std::move(help),
                            [member](Behaviour& b, const DataValue& v, LoadContext& ctx) {
                              FieldTraits<M>::read(static_cast<T&>(b).*member, v, ctx);
                            }});
    return *this;
  }
  // Takes every field and operation of a registered base type (looked up at
  // use, so the base may register in any file).
  template <class Base>
  requires std::is_base_of_v<Base, T> TypeBuilder& inherit() {
    info_.base = [] { return &TypeRegistry::instance().of<Base>(); };
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)()) {
    info_.operations.push_back(
        {std::move(name), ArgKind::None, [fn](Behaviour& b, int) { (static_cast<T&>(b).*fn)(); }});
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)(int)) {
    info_.operations.push_back({std::move(name), ArgKind::Int,
                                [fn](Behaviour& b, int a) { (static_cast<T&>(b).*fn)(a); }});
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)(bool)) {
    info_.operations.push_back({std::move(name), ArgKind::Bool,
                                [fn](Behaviour& b, int a) { (static_cast<T&>(b).*fn)(a != 0); }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

namespace detail {
// A hook named through a type (&T::onUpdate) is a member of the class that
// declares it last: Behaviour's own unless the type or a base between overrides it.
template <class Member>
constexpr bool declaredBelowBehaviour(Member) {
  return !std::is_same_v<Member, void (Behaviour::*)()>;
}
}  // namespace detail

// Whether T has a frame hook, its own or a base's. An override kept private
// cannot be named from here, and is one all the same.
template <class T>
constexpr bool hasStartHook() {
  if constexpr (requires { &T::onStart; })
    return detail::declaredBelowBehaviour(&T::onStart);
  else
    return true;
}
template <class T>
constexpr bool hasUpdateHook() {
  if constexpr (requires { &T::onUpdate; })
    return detail::declaredBelowBehaviour(&T::onUpdate);
  else
    return true;
}
template <class T>
constexpr bool hasInterfaceHook() {
  if constexpr (requires { &T::onInterface; })
    return detail::declaredBelowBehaviour(&T::onInterface);
  else
    return true;
}

template <class T>
bool registerType(const char* name, int order, void (*describe)(TypeBuilder<T>&)) {
  TypeInfo info;
  info.name = name;
  info.order = order;
  info.type = std::type_index(typeid(T));
  info.hasStart = hasStartHook<T>();
  info.hasUpdate = hasUpdateHook<T>();
  info.hasInterface = hasInterfaceHook<T>();
  info.create = [] { return std::unique_ptr<Behaviour>(new T()); };
  TypeInfo& added = TypeRegistry::instance().add(std::move(info));
  TypeBuilder<T> builder(added);
  describe(builder);
  return true;
}

}  // namespace eng

#define ENG_COMPONENT(Type, order)                                    \
  static void engDescribe_##Type(::eng::TypeBuilder<Type>& t);        \
  [[maybe_unused]] static const bool engRegistered_##Type =           \
      ::eng::registerType<Type>(#Type, (order), &engDescribe_##Type); \
  static void engDescribe_##Type([[maybe_unused]] ::eng::TypeBuilder<Type>& t)
