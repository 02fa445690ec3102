// The speaker view's options for the speaker and for the timer: the signal's name and shape
// beside its colour, and the window kept above the others.
#include "speaker_view/signal_mark.h"
#include "speaker_view/speaker_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWindow>

QString SpeakerView::signalMarkName() const {
    // The names the lectern page writes under its clock with its "Colour names" button.
    switch (m_signal) {
    case TimerSignal::Green:
        //: Written beside a circle above the speaker view's clock when it is green.
        return tr("Green");
    case TimerSignal::Yellow:
        //: Written beside a triangle above the speaker view's clock when it is yellow.
        return tr("Yellow");
    case TimerSignal::Red:
        //: Written beside a square above the speaker view's clock when it is red.
        return tr("Red");
    case TimerSignal::None:
        break;
    }
    return {};
}

QRect SpeakerView::signalMarkRect() const {
    if (!m_marksShown || m_signal == TimerSignal::None)
        return {};
    return signalMarkArea(size(), clockRect());
}

void SpeakerView::setSignalMarksShown(bool shown) {
    if (shown == m_marksShown)
        return;
    m_marksShown = shown;
    update(signalMarkArea(size(), clockRect()));
    emit signalMarksShownChanged(shown);
}

void SpeakerView::setStaysOnTop(bool onTop) {
    if (onTop == staysOnTop())
        return;
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    // setWindowFlags() would hide the view and make a new native window for it: a meeting
    // program sharing the window loses it, and the window manager may place it anew. The native
    // window takes the flag as it stands (on X11 as _NET_WM_STATE_ABOVE).
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle())
        window->setFlags(flags);
}

void SpeakerView::contextMenuEvent(QContextMenuEvent* event) {
    // Made at each showing and gone once it closes, popped up so the clock keeps its pace.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("SpeakerViewMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* marks = menu->addAction(tr("Signal &names and shapes"), this,
                                     [this](bool checked) { setSignalMarksShown(checked); });
    marks->setObjectName(QStringLiteral("SignalMarksAction"));
    marks->setCheckable(true);
    marks->setChecked(m_marksShown);
    marks->setShortcut(signalMarksKey);
    QAction* onTop = menu->addAction(tr("Keep &above other windows"), this,
                                     [this](bool checked) { setStaysOnTop(checked); });
    onTop->setObjectName(QStringLiteral("StaysOnTopAction"));
    onTop->setCheckable(true);
    onTop->setChecked(staysOnTop());
    onTop->setShortcut(staysOnTopKey);
    // A full-screen view is above the others already; the item is for its window.
    onTop->setEnabled(!isFullScreen());
    menu->addSeparator();
    addMessageItems(menu);
    // The keys are the view's own (keyPressEvent), here only shown.
    for (QAction* action : menu->actions()) {
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    menu->popup(event->globalPos());
    event->accept();
}
