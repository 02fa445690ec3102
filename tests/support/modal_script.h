#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Answers the modal windows an action opens, one step each, in order: a step waits for a visible
// modal window of its type and must close it. Each answer runs from the event loop of the window
// it answers, so an answer may open further modal windows for the next steps. Make the script
// before the action; afterwards answered() tells how many steps ran. Steps left over when the
// script is destroyed are dropped, so a window that never came cannot catch a later test's window.
class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    template <class Window> ModalScript& then(std::function<void(Window*)> answer) {
        m_steps.push_back({[](QWidget* modal) { return qobject_cast<Window*>(modal) != nullptr; },
                           [answer](QWidget* modal) { answer(qobject_cast<Window*>(modal)); }});
        return *this;
    }

    int answered() const { return m_answered; }
    bool finished() const { return m_answered == int(m_steps.size()); }

private:
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> answer;
    };
    void poll();

    std::vector<Step> m_steps;
    std::unique_ptr<QTimer> m_timer;
    QPointer<QWidget> m_last;
    int m_answered = 0;
};
