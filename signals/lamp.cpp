#include "signals/lamp.h"

#include "platform/trace.h"

#include <QCoreApplication>

namespace {
// The lamps' names as a screen reader speaks them; the main window's table gives each lamp the
// English word of its colour ("Green"), which picks its name here.
[[maybe_unused]] constexpr const char* lampNames[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Green lamp"),
    QT_TRANSLATE_NOOP("MainWindow", "Yellow lamp"),
    QT_TRANSLATE_NOOP("MainWindow", "Red lamp"),
};

const char* lookWord(LampLook look) {
    switch (look) {
    case LampLook::Idle:
        //: What a screen reader says of a signal lamp that is dark.
        return QT_TRANSLATE_NOOP("MainWindow", "idle");
    case LampLook::Armed:
        //: What a screen reader says of a signal lamp that is hatched: it will light at the next signal.
        return QT_TRANSLATE_NOOP("MainWindow", "armed");
    case LampLook::Lit:
        //: What a screen reader says of a signal lamp that is lit.
        return QT_TRANSLATE_NOOP("MainWindow", "lit");
    }
    return "";
}
} // namespace

QString lampLookName(LampLook look) {
    return QString::fromLatin1(lookWord(look));
}

Lamp::Lamp(const QString& colourName, const QColor& dark, const QColor& bright, QWidget* parent)
    : Shape(Kind::Circle, parent)
    , m_traceName(colourName + QStringLiteral(" lamp"))
    , m_dark(dark)
    , m_bright(bright) {
    setAccessibleName(QCoreApplication::translate("MainWindow", m_traceName.toLatin1().constData()));
    setLook(LampLook::Idle);
}

LampLook Lamp::look() const {
    if (brushStyle() == Qt::BDiagPattern)
        return LampLook::Armed;
    return brushColor() == m_bright ? LampLook::Lit : LampLook::Idle;
}

void Lamp::setLook(LampLook look) {
    setBrushColor(look == LampLook::Lit ? m_bright : m_dark);
    setBrushStyle(look == LampLook::Armed ? Qt::BDiagPattern : Qt::SolidPattern);
    describeLook();
}

void Lamp::describeLook() {
    const QString description = QCoreApplication::translate("MainWindow", lookWord(look()));
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    traceEvent(m_traceName + QLatin1Char(' ') + lampLookName(look()));
    emit lookChanged();
}
