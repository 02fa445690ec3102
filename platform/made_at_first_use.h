#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

// One instance of a window that is made when it is first used instead of at start-up, behind a
// name that reads like the pointer it stands for: `AboutBox->exec()` makes the about window the
// first time, and every later use finds the same one. What makes it is given with makeWith(); once
// made it lives until forget() (or until its parent deletes it).
template <class Window> class MadeAtFirstUse {
public:
    void makeWith(std::function<Window*()> make) { m_make = std::move(make); }

    // Deletes the window if it was made; nothing is made after this until makeWith() again.
    void forget() {
        delete m_window.data();
        m_window = nullptr;
        m_make = nullptr;
    }

    // Whether the window has been made (and still exists).
    bool isMade() const { return !m_window.isNull(); }

    // The window, made now if it has not been; nullptr when nothing can make it. Being made is no
    // change of the instance as its users see it, so a const one makes it too.
    Window* get() const {
        if (m_window.isNull() && m_make)
            m_window = m_make();
        return m_window.data();
    }
    Window* operator->() const { return get(); }
    Window& operator*() const { return *get(); }
    operator Window*() const { return get(); }

private:
    std::function<Window*()> m_make;
    mutable QPointer<Window> m_window;
};
