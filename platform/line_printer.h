#pragma once

#include "platform/ansi_codec.h"
#include "platform/error_box.h"
#include "platform/line_layout.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <memory>

class QPagedPaintDevice;

// The printer's text device: opened on a paged device (a printer), it begins the job's first
// page, takes text and line breaks as a text file would, lays them out by LineLayout's rules in
// the device's pixels with the printable area as the page, and draws them there in the given
// font, scaled from its point size to the device's resolution. Text is drawn as the ANSI code page
// renders it, look-alikes and "?" included; control characters other than tab, line feed, form
// feed and carriage return draw nothing. Closing it (or destroying it) ends the last page and the
// job. A device that cannot begin the job takes no text: openError() says why.
class LinePrinter {
public:
    LinePrinter(QPagedPaintDevice& device, const QFont& font, const QColor& color,
                const AnsiCodec& codec = AnsiCodec::system());
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    // The error when the device could not begin the job, otherwise nothing.
    const ErrorMessage& openError() const { return m_openError; }
    // The font as the device draws it.
    QFont font() const { return m_painter.font(); }

    void write(const QString& text);
    void newLine();
    // Ends the job; returns the error when the device reports a failure.
    [[nodiscard]] ErrorMessage close();

private:
    class PainterMetrics;
    class PainterSink;

    AnsiCodec m_codec;
    ErrorMessage m_openError;
    QPainter m_painter;
    std::unique_ptr<PainterMetrics> m_metrics;
    std::unique_ptr<PainterSink> m_sink;
    std::unique_ptr<LineLayout> m_layout;
};
