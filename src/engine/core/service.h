#pragma once

#include <memory>
#include <typeinfo>

namespace halvek {

[[noreturn]] void ThrowMissingService(const std::type_info& interface);

/// The installed implementation of an interface that a lower layer declares and a higher one, or a test,
/// provides.
template <class Interface>
class Service {
public:
    static void Set(std::shared_ptr<Interface> implementation) { s_current = std::move(implementation); }

    /// Null when none is installed.
    static Interface* Find() { return s_current.get(); }

    /// Throws when none is installed.
    static Interface& Get() {
        if (!s_current) ThrowMissingService(typeid(Interface));
        return *s_current;
    }

private:
    static inline constinit std::shared_ptr<Interface> s_current;
};

} // namespace halvek
