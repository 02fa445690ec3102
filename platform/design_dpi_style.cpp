/*
 * Passes style calls on to a fresh instance of the application's style, with the option's font
 * metrics exchanged for ones made at 96 dpi. Each override puts an AtDesignDpi guard on the stack
 * and hands its option to QProxyStyle; the guard's destructor gives the caller's metrics back once
 * the call returns. A style hint asked for without an option goes through unchanged. applyTo
 * connects one such style to a window and the widgets it holds at that moment.
 */
#include "platform/design_dpi_style.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace {
// A paint device of 96 dots per inch: font metrics made on it carry that resolution, which is the
// one Qt's styles scale their sizes by (QStyleOption::fontMetrics.fontDpi()).
const QPaintDevice& designDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        // QImage keeps its resolution in dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780,
        // which reads back as 96 dpi.
        const int dotsPerMeter = qRound(96 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// The font is the widget's own, or the application's where the call names no widget. A size in
// points is measured at 96 dpi too, so 12 points count as 16 pixels on any screen.
QFontMetrics designMetrics(const QWidget* widget) {
    return QFontMetrics(widget ? widget->font() : QApplication::font(), &designDevice());
}

// The option a call goes on with: the caller's, its font metrics at 96 dpi for the length of the
// call, or where the caller gave none, an option that carries only such metrics (without an
// option the styles scale by the primary screen's resolution). It is not filled from the widget:
// that asks the style for hints again.
template <class Option> class AtDesignDpi {
public:
    AtDesignDpi(const Option* option, const QWidget* widget) {
        if (option) {
            // The caller's option is changed in place, not copied: the pointer often leads to a
            // derived option, such as a button's, and a copy made as Option would lose the derived
            // fields and the style could no longer use them.
            m_option = const_cast<Option*>(option);
            // Saved before the assignment below overwrites them; the destructor also tells by this
            // value whether there is anything to give back.
            m_callerMetrics.emplace(option->fontMetrics);
        } else {
            m_own.emplace();
            m_option = &*m_own;
        }
        m_option->fontMetrics = designMetrics(widget);
    }
    // Guards may nest on one option when the base style calls back into this one. The inner guard
    // then saves and restores the 96 dpi metrics, and the outer one, destroyed last, restores the
    // caller's.
    ~AtDesignDpi() {
        if (m_callerMetrics)
            m_option->fontMetrics = *m_callerMetrics;
    }
    // A copy would restore the metrics twice, and its m_option could point into the other guard's
    // m_own.
    AtDesignDpi(const AtDesignDpi&) = delete;
    AtDesignDpi& operator=(const AtDesignDpi&) = delete;

    const Option* get() const { return m_option; }

private:
    Option* m_option = nullptr;
    std::optional<QFontMetrics> m_callerMetrics;
    std::optional<Option> m_own;
};

} // namespace

// QProxyStyle takes ownership of the style it is given, so it gets a new one created by name
// instead of the application's own object.
DesignDpiStyle::DesignDpiStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void DesignDpiStyle::applyTo(QWidget* window) {
    auto* style = new DesignDpiStyle;
    // QWidget::setStyle does not take ownership; as a child of the window the style is deleted
    // with it.
    style->setParent(window);
    window->setStyle(style);
    // The search goes down through all levels but sees only the widgets that exist now, so applyTo
    // has to run after the window is filled.
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->setStyle(style);
}

void DesignDpiStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    QProxyStyle::drawPrimitive(element, at.get(), painter, widget);
}

void DesignDpiStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    QProxyStyle::drawControl(element, at.get(), painter, widget);
}

void DesignDpiStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    // The guard's type follows the option's, so a call without an option still passes on a
    // QStyleOptionComplex, as the base class requires.
    const AtDesignDpi at(option, widget);
    QProxyStyle::drawComplexControl(control, at.get(), painter, widget);
}

QSize DesignDpiStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    return QProxyStyle::sizeFromContents(type, at.get(), size, widget);
}

QRect DesignDpiStyle::subElementRect(SubElement element, const QStyleOption* option,
                                     const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    return QProxyStyle::subElementRect(element, at.get(), widget);
}

QRect DesignDpiStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl subControl, const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    return QProxyStyle::subControlRect(control, at.get(), subControl, widget);
}

QStyle::SubControl DesignDpiStyle::hitTestComplexControl(ComplexControl control,
                                                         const QStyleOptionComplex* option, const QPoint& pos,
                                                         const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    return QProxyStyle::hitTestComplexControl(control, at.get(), pos, widget);
}

// Callers often leave the option out here, and the guard then supplies one. A size of 20 at 96
// dpi, which a style would scale to 40 on a 192 dpi screen, stays 20.
int DesignDpiStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    return QProxyStyle::pixelMetric(metric, at.get(), widget);
}

int DesignDpiStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    // Hints are no sizes: a call without an option stays without one.
    if (!option)
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    const AtDesignDpi at(option, widget);
    return QProxyStyle::styleHint(hint, at.get(), widget, returnData);
}

int DesignDpiStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                                  Qt::Orientation orientation, const QStyleOption* option,
                                  const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    return QProxyStyle::layoutSpacing(control1, control2, orientation, at.get(), widget);
}

QIcon DesignDpiStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    return QProxyStyle::standardIcon(standardIcon, at.get(), widget);
}

QPixmap DesignDpiStyle::standardPixmap(StandardPixmap standardPixmap, const QStyleOption* option,
                                       const QWidget* widget) const {
    const AtDesignDpi at(option, widget);
    return QProxyStyle::standardPixmap(standardPixmap, at.get(), widget);
}
