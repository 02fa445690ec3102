#pragma once

#include "platform/made_at_first_use.h"
#include "platform/text_scale.h"
#include "report/save_dialog.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

class Memo;
class QPrintDialog;
class QPrinter;

// The timer report window: a fixed dialog holding the report in the memo Memo1, under the heading
// "Timer Report", with Print, Save, Clear and Close. It is made hidden at its first use, shown
// modally by the main window's "T-Report", and keeps its text from one showing to the next.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    // The client area at 96 pixels per inch; on a screen of another resolution the window, its
    // controls and its fonts are scaled as the about window's are.
    static constexpr QSize designClientSize{395, 334};

    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Handlers: Print, Save and Clear.
    void Button1Click();
    void Button4Click();
    void Button3Click();

    // Controls, by their layout names.
    QLabel* Label1;
    Memo* Memo1;
    QPushButton* Button1;
    QPushButton* Button4;
    QPushButton* Button3;
    QPushButton* Button2;
    // Made at each Save and deleted once closed, so that neither start-up nor the rest of the
    // meeting pays for a file dialog (its folder model, icons and a thread watching the folder);
    // the last one until its deletion. What it was left with is offered by the next.
    SaveDialog* SaveDialog1 = nullptr;
    // Made at each Print and deleted once closed, so that start-up asks nothing of the print
    // system and the meeting keeps none of its lists; the last one until its deletion.
    QPrintDialog* PrintDialog1 = nullptr;

    // The save dialog the next Save shows, made now if there is none that is still to be shown,
    // with the name, type, folder and looks that the last one was left with.
    SaveDialog* saveDialog();

    // The print dialog the next Print shows, made now if there is none that is still to be shown,
    // on the printer chosen in the last one: it keeps its settings for the run.
    QPrintDialog* printDialog();
    QPrinter* printer() const { return m_printer.get(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void setTabOrder();

    std::unique_ptr<QPrinter> m_printer;
    SaveDialog::Choices m_saveChoices{QStringLiteral("TimerReport"), 1, {}, {}, {}};
    bool m_saveDialogClosed = false;
    bool m_printDialogClosed = false;
    TextScale m_scale{96};
};

// The report window's one instance, made at its first use (its opening, or the first speaker's time
// recorded): no part of start-up.
extern MadeAtFirstUse<TForm2> Form2;
