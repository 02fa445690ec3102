#pragma once

#include <QWidget>
#include <functional>

// Answers the next modal window of the given class that the program opens, from inside its own
// event loop: answer is called once with the window when it has become the active modal window,
// and must close it. Call it before the action that opens the window.
void answerNextModal(const char* className, std::function<void(QWidget*)> answer);

template <class Window> void answerNext(std::function<void(Window*)> answer) {
    answerNextModal(Window::staticMetaObject.className(),
                    [answer](QWidget* window) { answer(static_cast<Window*>(window)); });
}
