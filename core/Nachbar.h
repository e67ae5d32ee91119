#pragma once
// A neighbour window as a window model names it in its constructor. The
// application object owns the windows and creates them one after the other,
// so a neighbour may come later than the window that calls it: the window
// holds the owner's slot and looks the neighbour up only when it calls it
// (empty until then, and again after the shut-down).

#include <memory>

template <class T>
class tNachbar {
public:
    // Implicit, so that the application object hands over its member as it is.
    tNachbar(const std::unique_ptr<T>& besitzer) : m_besitzer(&besitzer) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return m_besitzer->get(); }
    T* operator->() const { return m_besitzer->get(); }
    T& operator*() const { return **m_besitzer; }
    explicit operator bool() const { return m_besitzer->get() != nullptr; }

private:
    const std::unique_ptr<T>* m_besitzer;
};
