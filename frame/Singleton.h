#pragma once
// Base of plain objects made on first use and never released.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};
