#include "speaker_view/speaker_view.h"

#include "TimerUnit_2_1/overtime_signal.h"
#include "TimerUnit_2_1/timer_surface.h"
#include "platform/feature_window.h"
#include "speaker_view/signal_mark.h"
#include "speaker_view/speaker_clock_label.h"
#include "speaker_view/speaker_view_message.h"
#include "speaker_view/speaker_view_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {
// Whether the window system lets the program size and place its windows. A Wayland compositor
// sizes a window that goes full-screen and gives it its size back after, by itself; a size asked
// for as well is taken as the content's, without Qt's own title bar, and each round trip would
// shrink the window by that bar.
bool programPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The widest clock text of an ordinary speech, the resting one; the font is sized so that it
// always fits, and the text keeps one size from the count-down's "7" to "59 : 59".
const QString widestUsualText = TimerSurface::restingClockText();
} // namespace

SpeakerView::SpeakerView(TimerSurface* timer, OvertimeSignal* overtime, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_timer(timer)
    , m_overtime(overtime) {
    setObjectName(QStringLiteral("SpeakerView"));
    setWindowTitle(tr("Lecternlamp speaker view"));
    setAccessibleName(tr("Speaker view"));
    // The desktop shows the program's own icon for it, in the task bar and the window switcher.
    setWindowIcon(timer->window()->windowIcon());
    setUpFeatureWindow(this);
    // paintEvent covers every pixel it is asked for: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // The timer works the main window: opening the view leaves the keyboard there (a click on the
    // view still gives it the keyboard).
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(speakerViewWindowSize);

    m_clock = new SpeakerClockLabel(this);
    m_clock->setObjectName(QStringLiteral("SpeakerClock"));
    m_clock->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_message = makeMessageLabel(this);

    connect(timer, &TimerSurface::litSignalChanged, this, &SpeakerView::followSignal);
    connect(timer, &TimerSurface::messageChanged, this, &SpeakerView::followMessage);
    connect(timer, &TimerSurface::clockTextChanged, this, &SpeakerView::followClockText);
    connect(timer, &TimerSurface::barChanged, this, &SpeakerView::followBar);
    if (overtime)
        connect(overtime, &OvertimeSignal::flashChanged, this, &SpeakerView::followOvertime);

    followSignal();
    followClockText(timer->clockText());
    followBar();
    followMessage(timer->message());
}

QString SpeakerView::signalName() const {
    return ::signalName(m_signal);
}

QString SpeakerView::shownSignalName() const {
    // The words are those of signalName(), which the lectern page and the agenda file share.
    switch (m_signal) {
    case TimerSignal::Green:
        //: What a screen reader says of the view's colour.
        return tr("green");
    case TimerSignal::Yellow:
        return tr("yellow");
    case TimerSignal::Red:
        return tr("red");
    case TimerSignal::None:
        break;
    }
    return tr("none");
}

bool SpeakerView::isOvertime() const {
    return m_overtime && m_overtime->isOvertime();
}

QColor SpeakerView::backgroundColor() const {
    if (isOvertime())
        return m_overtime->isLit() ? m_timer->signalColor(TimerSignal::Red) : QColor(Qt::black);
    return m_timer->signalColor(m_signal);
}

QColor SpeakerView::textColor() const {
    if (isOvertime())
        return Qt::white;
    return m_signal == TimerSignal::Green || m_signal == TimerSignal::Yellow ? Qt::black : Qt::white;
}

QString SpeakerView::clockText() const {
    return m_clock->text();
}

QRect SpeakerView::clockRect() const {
    return m_clock->geometry();
}

QRect SpeakerView::barStrip() const {
    const int thickness = qMax(4, height() / 60);
    return QRect(0, height() - thickness, width(), thickness);
}

QFont SpeakerView::clockFontFor(QSize windowSize, const QString& text) const {
    QFont font = m_timer->clockFont();
    const int third = qMax(1, windowSize.height() / 3);
    const int maxWidth = windowSize.width() * 9 / 10;
    // The digits a third of the window high: the font's size is the digits' height and more.
    font.setPixelSize(third);
    const int digitHeight = qMax(1, QFontMetrics(font).tightBoundingRect(QStringLiteral("0")).height());
    int pixels = qMax(1, int(qint64(third) * third / digitHeight));
    auto widest = [&] {
        font.setPixelSize(pixels);
        return qMax(SpeakerClockLabel::cellsWidth(font, text),
                    SpeakerClockLabel::cellsWidth(font, widestUsualText));
    };
    // A first guess in proportion, then down a pixel at a time: neither scales exactly.
    const int atThird = widest();
    if (atThird > maxWidth)
        pixels = qMax(1, int(qint64(pixels) * maxWidth / atThird));
    while (pixels > 1 && (widest() > maxWidth ||
                          QFontMetrics(font).tightBoundingRect(QStringLiteral("0")).height() > third))
        --pixels;
    font.setPixelSize(pixels);
    return font;
}

void SpeakerView::followSignal() {
    // The surface tells only a change: each call is a new colour.
    m_signal = m_timer->litSignal();
    followOvertime();
}

void SpeakerView::followOvertime() {
    setAccessibleDescription(shownSignalName());
    QPalette palette = m_clock->palette();
    palette.setColor(QPalette::WindowText, textColor());
    palette.setColor(QPalette::Window, backgroundColor());
    m_clock->setPalette(palette);
    colourMessage();
    update(); // the whole window changes colour
}

void SpeakerView::followClockText(const QString& text) {
    if (text == m_clock->text())
        return;
    m_clock->showText(text);
    placeClock();
}

void SpeakerView::placeClock() {
    // Each digit has a cell of one width: a text of the same shape takes the same font and place,
    // and a tick need not measure the font again.
    QString shape = m_clock->text();
    for (QChar& c : shape)
        if (c.isDigit())
            c = u'0';
    if (shape == m_placedShape && size() == m_placedFor)
        return;
    m_placedShape = shape;
    m_placedFor = size();
    const QFont font = clockFontFor(size(), m_clock->text());
    if (font != m_clock->font())
        m_clock->setFont(font);
    QRect place(QPoint(0, 0), m_clock->inkSize());
    place.moveCenter(rect().center());
    if (place != m_clock->geometry()) {
        m_clock->setGeometry(place);
        if (m_marksShown)
            update();   // the mark sits above the clock
        placeMessage(); // the message sits below it
    }
}

void SpeakerView::followBar() {
    const bool shown = m_timer->barShown();
    const qint64 span = qint64(m_timer->barMaximum()) - m_timer->barMinimum();
    const double fraction =
        span > 0 ? double(qBound<qint64>(0, qint64(m_timer->barValue()) - m_timer->barMinimum(), span)) / span
                 : 0;
    if (shown == m_barShown && fraction == m_barFraction)
        return;
    // Only the part of the strip between the old and the new end of the bar, unless it appears or
    // goes.
    const QRect strip = barStrip();
    const int before = m_barShown ? qRound(strip.width() * m_barFraction) : 0;
    const int after = shown ? qRound(strip.width() * fraction) : 0;
    m_barShown = shown;
    m_barFraction = fraction;
    update(QRect(qMin(before, after), strip.top(), qAbs(after - before), strip.height()));
}

void SpeakerView::setBlanked(bool blanked) {
    if (blanked == m_blanked)
        return;
    m_blanked = blanked;
    m_clock->setVisible(!blanked);
    m_message->setVisible(!blanked && !m_message->text().isEmpty());
    update();
}

void SpeakerView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_blanked) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    painter.fillRect(event->rect(), backgroundColor());
    if (m_barShown) {
        const QRect strip = barStrip();
        const QRect filled(strip.topLeft(), QSize(qRound(strip.width() * m_barFraction), strip.height()));
        painter.fillRect(filled & event->rect(), m_timer->barColor());
    }
    if (m_marksShown && event->rect().intersects(signalMarkRect()))
        paintSignalMark(painter, signalMarkRect(), m_signal, signalMarkName(), textColor());
}

void SpeakerView::resizeEvent(QResizeEvent* event) {
    placeClock();
    placeMessage();
    QWidget::resizeEvent(event);
}

void SpeakerView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (m_timer->command(key))
        return;
    if (key == Qt::Key_Plus)
        m_timer->correctClock(clockCorrectionStep);
    else if (key == Qt::Key_Minus)
        m_timer->correctClock(-clockCorrectionStep);
    else if (key == Qt::Key_F5)
        emit closeRequested();
    else if (key == Qt::Key_F11)
        toggleFullScreen();
    // A message is cleared before the full screen is left: what the speaker sees goes first.
    else if (key == Qt::Key_Escape && !m_timer->message().isEmpty())
        m_timer->clearMessage();
    else if (key == Qt::Key_Escape && isFullScreen())
        leaveFullScreen();
    else if (key == signalMarksKey && event->modifiers() == Qt::NoModifier)
        setSignalMarksShown(!m_marksShown);
    else if (key == staysOnTopKey && event->modifiers() == Qt::NoModifier && !isFullScreen())
        setStaysOnTop(!staysOnTop());
    else
        QWidget::keyPressEvent(event);
}

void SpeakerView::mouseDoubleClickEvent(QMouseEvent* event) {
    toggleFullScreen();
    event->accept();
}

void SpeakerView::toggleFullScreen() {
    if (isFullScreen())
        leaveFullScreen();
    else
        showFullScreenOn(screen());
}

void SpeakerView::showFullScreenOn(QScreen* target) {
    if (!target)
        target = QGuiApplication::primaryScreen();
    // An X window manager may give the focus to a shown window that goes full-screen (openbox
    // does): a hidden view is not shown on the way, and the window that had the focus gets it
    // back. On Wayland only the compositor moves the focus: the view, shown without activating,
    // leaves it where it was.
    QWidget* active = programPlacesWindows() ? QApplication::activeWindow() : nullptr;
    if (isVisible())
        leaveFullScreen();
    else
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (isVisible() && target->geometry().contains(frameGeometry().center())) {
        m_normalGeometry = geometry();
    } else {
        m_normalGeometry = QRect(QPoint(0, 0), speakerViewWindowSize);
        m_normalGeometry.moveCenter(target->availableGeometry().center());
    }
    setScreen(target);
    // The screen's whole area first: without a window manager nobody else gives a full-screen
    // window the screen's size, and a window manager leaves a window full-screen only if the
    // program asks no other size after.
    if (programPlacesWindows())
        setGeometry(target->geometry());
    // Not showFullScreen(), which also activates the window.
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
    show();
    if (active && active != this)
        active->activateWindow();
}

void SpeakerView::leaveFullScreen() {
    if (!isFullScreen())
        return;
    showNormal();
    // Without a window manager nobody else brings the window's size back.
    if (m_normalGeometry.isValid() && programPlacesWindows())
        setGeometry(m_normalGeometry);
}
