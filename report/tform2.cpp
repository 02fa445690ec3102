#include "report/tform2.h"

#include "platform/ansi_codec.h"
#include "platform/button_face.h"
#include "platform/error_box.h"
#include "platform/file_dialog_start.h"
#include "platform/fonts.h"
#include "platform/modal_window.h"
#include "platform/print_job.h"
#include "platform/reading_direction.h"
#include "platform/release_memory.h"
#include "platform/text_scale.h"
#include "platform/trace.h"
#include "report/memo.h"
#include "report/report_file.h"
#include "report/report_printing.h"
#include "report/report_text.h"
#include "report/save_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

MadeAtFirstUse<TForm2> Form2;

namespace {
QPushButton* makeButton(QWidget* parent, const TextScale& scale, const char* name, const QString& caption,
                        int left) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(placeInReadingDirection(scale(QRect(left, 294, 75, 25)), parent->width()));
    // Enter presses the focused button (see keyPressEvent), but no button is ever the default.
    button->setAutoDefault(false);
    return button;
}
} // namespace

// The window's texts are translated in the context "ReportWindow", its error texts in "ErrorBox".
TForm2::TForm2(QWidget* parent)
    : QDialog(parent, modalWindowFlags) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Lecternlamp"));
    m_scale = TextScale::of(*this);
    setFont(layoutFont(QStringLiteral("Tahoma"), m_scale(11)));
    QPalette background = palette();
    background.setColor(QPalette::Window, buttonFaceColor());
    setPalette(background);
    setFixedSize(m_scale(designClientSize));

    createControls();
    setTabOrder();
    Memo1->setFocus();

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
}

TForm2::~TForm2() {
    // Closed dialogs still waiting for their deletion too; the print dialogs before the printer
    // they work on.
    qDeleteAll(findChildren<QPrintDialog*>(Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<SaveDialog*>(Qt::FindDirectChildrenOnly));
}

void TForm2::createControls() {
    static constexpr const char* reportHeading = QT_TRANSLATE_NOOP("ReportWindow", "Timer Report");
    Label1 = new QLabel(QCoreApplication::translate("ReportWindow", reportHeading), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(placeInReadingDirection(m_scale(QRect(128, 8, 110, 23)), width()));
    Label1->setFont(layoutFont(QStringLiteral("Tahoma"), m_scale(19)));
    // The heading is as wide as its text: scaled to whole pixels, the font can grow a little
    // faster than the places. A translation takes all the room its letters need, from the designed
    // corner (the right one under a right-to-left language).
    const QRect designed = Label1->geometry();
    if (Label1->text() == QLatin1String(reportHeading))
        Label1->resize(qMax(designed.width(), Label1->fontMetrics().horizontalAdvance(Label1->text())),
                       designed.height());
    else
        fitLabelToText(Label1, designed.width());
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);

    Memo1 = new Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(placeInReadingDirection(m_scale(QRect(16, 30, 361, 257)), width()));
    Memo1->setPlainText(reportHeaderLine() + u'\n');

    Button1 = makeButton(this, m_scale, "Button1", QCoreApplication::translate("ReportWindow", "Print"), 21);
    Button4 = makeButton(this, m_scale, "Button4", QCoreApplication::translate("ReportWindow", "Save"), 114);
    Button3 = makeButton(this, m_scale, "Button3", QCoreApplication::translate("ReportWindow", "Clear"), 207);
    Button2 = makeButton(this, m_scale, "Button2", QCoreApplication::translate("ReportWindow", "Close"), 301);
}

void TForm2::setTabOrder() {
    QWidget::setTabOrder(Memo1, Button1);
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Button3);
    QWidget::setTabOrder(Button3, Button4);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button: Escape leaves the window open. Enter presses the button
    // that has the focus, as in any dialog.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && event->modifiers() == Qt::NoModifier) {
            button->click();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::showEvent(QShowEvent* event) {
    traceEvent(QStringLiteral("report shown"));
    placeModalWindow(this, event);
    QDialog::showEvent(event);
}

void TForm2::Button1Click() {
    if (QPrinterInfo::defaultPrinter().isNull()) {
        showErrorBox(
            QCoreApplication::translate("ErrorBox", "There is no default printer currently selected"));
        return;
    }
    QPrintDialog* dialog = printDialog();
    m_printer->setPrintRange(QPrinter::AllPages);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The printer has taken the settings chosen.
    m_printDialogClosed = true;
    deleteAndGiveBackMemory(dialog);
    if (!accepted)
        return;
    m_printer->setDocName(QString());
    ErrorMessage error = printReport(*m_printer, *Memo1);
    if (!error)
        error = checkPrintJobTaken(*m_printer);
    if (showErrorBoxIfAny(error))
        return;
    traceEvent(QStringLiteral("report printed"));
}

QPrintDialog* TForm2::printDialog() {
    if (!PrintDialog1 || m_printDialogClosed) {
        if (!m_printer)
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        auto* dialog = new QPrintDialog(m_printer.get(), this);
        dialog->setObjectName(QStringLiteral("PrintDialog1"));
        // All pages always: no page range, no selection, no current page, no printing to a file.
        dialog->setOptions(QAbstractPrintDialog::PrintCollateCopies |
                           QAbstractPrintDialog::PrintShowPageSize);
        connect(dialog, &QObject::destroyed, this, [this, dialog] {
            if (PrintDialog1 == dialog)
                PrintDialog1 = nullptr;
        });
        PrintDialog1 = dialog;
        m_printDialogClosed = false;
    }
    return PrintDialog1;
}

SaveDialog* TForm2::saveDialog() {
    if (!SaveDialog1 || m_saveDialogClosed) {
        auto* dialog = new SaveDialog(this);
        dialog->setObjectName(QStringLiteral("SaveDialog1"));
        startFileDialog(*dialog);
        // Pairs of a type's name and its pattern; "Word" is a word processor's name and stays.
        //: The type of file the report is saved as: plain text.
        dialog->setFilter(QCoreApplication::translate("ReportWindow", "Text") +
                          QStringLiteral("|*.txt|Word|*.doc"));
        dialog->setDefaultExt(QStringLiteral("txt"));
        dialog->recall(m_saveChoices);
        connect(dialog, &QObject::destroyed, this, [this, dialog] {
            if (SaveDialog1 == dialog)
                SaveDialog1 = nullptr;
        });
        SaveDialog1 = dialog;
        m_saveDialogClosed = false;
    }
    return SaveDialog1;
}

void TForm2::Button4Click() {
    SaveDialog* dialog = saveDialog();
    const bool chosen = dialog->execute();
    m_saveChoices = dialog->choices();
    m_saveDialogClosed = true;
    deleteAndGiveBackMemory(dialog);
    if (!chosen)
        return;
    if (showErrorBoxIfAny(writeReportFile(m_saveChoices.fileName, AnsiCodec::system().encode(Memo1->text()))))
        return;
    traceEvent(QStringLiteral("report saved"));
}

void TForm2::Button3Click() {
    Memo1->clear();
    Memo1->appendLine(reportHeaderLine());
    Memo1->appendLine(QStringLiteral("  "));
    Memo1->appendLine(QStringLiteral("  "));
}
