/*
 * Polls the event loop every millisecond, so a call made before a dialog's blocking exec() answers
 * it from inside.
 */
#include "modal_answer.h"

#include <QApplication>
#include <QTimer>

void answerNextModal(const char* className, std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(1);
    const QByteArray wanted(className);
    QObject::connect(poll, &QTimer::timeout, [poll, wanted, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // Subclasses match too; another modal, or one still hidden, waits for the next tick,
        // without limit.
        if (!modal || !modal->inherits(wanted.constData()) || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}
