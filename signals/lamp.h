#pragma once

#include "platform/shape.h"

// The three looks of a signal lamp: idle (dark colour, solid), armed (dark colour, hatched, the
// lamp panel's black showing between the lines) and lit (bright colour, solid).
enum class LampLook { Idle, Armed, Lit };

// The look's name in English, as the trace writes it ("idle", "armed", "lit").
QString lampLookName(LampLook look);

// A signal lamp: a circle shape with a dark and a bright colour. Its accessible name says its
// colour and its description says its look, both in the reader's language; the trace names it in
// English whatever the language.
class Lamp : public Shape {
    Q_OBJECT
public:
    Lamp(const QString& colourName, const QColor& dark, const QColor& bright, QWidget* parent = nullptr);

    LampLook look() const;
    void setLook(LampLook look);
    QColor brightColor() const { return m_bright; }

signals:
    // The look changed (what the accessible description says).
    void lookChanged();

private:
    void describeLook();
    QString m_traceName; // "Green lamp"
    QColor m_dark;
    QColor m_bright;
};
