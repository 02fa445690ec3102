#include "speaker_view/speaker_view_switch.h"

#include "TimerUnit_2_1/tform1.h"
#include "speaker_view/speaker_view.h"
#include "speaker_view/speaker_view_placement.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

SpeakerViewSwitch::SpeakerViewSwitch(TForm1* form)
    : QObject(form)
    , m_form(form) {
    setObjectName(QStringLiteral("SpeakerViewSwitch"));
    // A shortcut of the window: it comes before any control sees the key, so F5 works whichever
    // control has the focus, and leaves the controls' own handling of F1 to F4 as it was.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F5), form);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &SpeakerViewSwitch::toggle);
    form->Panel2->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] {
        // Queued: the screen is still being taken down when the signal comes.
        QTimer::singleShot(0, this, [this] {
            if (isOpen())
                placeSpeakerView(m_view, m_form);
        });
    });
}

SpeakerViewSwitch::~SpeakerViewSwitch() {
    delete m_view;
}

bool SpeakerViewSwitch::isOpen() const {
    return m_view && m_view->isVisible();
}

void SpeakerViewSwitch::open() {
    if (!m_view) {
        m_view = new SpeakerView(m_form);
        connect(m_view, &SpeakerView::closeRequested, this, &SpeakerViewSwitch::close);
    }
    if (!m_view->isVisible())
        placeSpeakerView(m_view, m_form);
}

void SpeakerViewSwitch::close() {
    if (m_view)
        m_view->hide();
}

void SpeakerViewSwitch::toggle() {
    if (isOpen())
        close();
    else
        open();
}

bool SpeakerViewSwitch::eventFilter(QObject* watched, QEvent* event) {
    // A double-click anywhere on the clock panel (its label and bar pass clicks on to it).
    if (watched == m_form->Panel2 && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        open();
    return QObject::eventFilter(watched, event);
}
