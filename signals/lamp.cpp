#include "signals/lamp.h"

#include "platform/trace.h"

QString lampLookName(LampLook look) {
    switch (look) {
    case LampLook::Idle:
        return QStringLiteral("idle");
    case LampLook::Armed:
        return QStringLiteral("armed");
    case LampLook::Lit:
        return QStringLiteral("lit");
    }
    return {};
}

Lamp::Lamp(const QString& colourName, const QColor& dark, const QColor& bright, QWidget* parent)
    : Shape(Kind::Circle, parent)
    , m_dark(dark)
    , m_bright(bright) {
    setAccessibleName(colourName + QStringLiteral(" lamp"));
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
    const QString description = lampLookName(look());
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    traceEvent(accessibleName() + QLatin1Char(' ') + description);
    emit lookChanged();
}
