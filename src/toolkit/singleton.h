#pragma once

#include "toolkit/runtime.h"

namespace toolkit {

/// Gives `T` its one instance, made at first use and ended with the run.
/// The constructor of `T` takes a Token, which only the accessor can supply.
template <class T>
class Singleton {
public:
    static T& getInstance()
    {
        if (!s_instance) {
            s_instance = new T(Token());
            Runtime::current().atEnd(dropInstance);
        }
        return *s_instance;
    }

protected:
    class Token {
        friend Singleton;
        Token() = default;
    };

    static void dropInstance() { delete std::exchange(s_instance, nullptr); }

private:
    static inline T* s_instance = nullptr;
};

} // namespace toolkit
