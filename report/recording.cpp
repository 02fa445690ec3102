#include "report/recording.h"

#include "TimerUnit_2_1/speech_ranges.h"
#include "TimerUnit_2_1/tform1.h"
#include "report/input_query.h"
#include "report/memo.h"
#include "report/tform2.h"

#include <QCoreApplication>

void RecordSpeakerTime() {
    if (!Form1 || !Form1->Recordtimes->isChecked() || !Form2)
        return;
    if (Form1->clockText() == QLatin1String(restingClockText))
        return;
    QString name = Form1->SpeakerName;
    //: The prompt's title, then its question; the English question keeps a slip that earlier versions
    //: showed: translate it as "Enter the speaker's name".
    if (!InputQuery(Form1, QCoreApplication::translate("NamePrompt", "Record Time"),
                    QCoreApplication::translate("NamePrompt", "Enter Spearker's Name"), name))
        return;
    Form1->SpeakerName = name;
    Form2->Memo1->appendLine(QStringLiteral("  "));
    // The clock and the range are read again: a count-down may have moved on, or even started the
    // clock, while the prompt was open. The clock is shown as a left-to-right run, as it reads in the
    // main window.
    const QString clock = Form1->clockText();
    const QString line = recordLine(Form1->SpeakerName, clock, Form1->MinSecs, Form1->MaxSecs);
    Form2->Memo1->appendLine(line, line.lastIndexOf(clock + QStringLiteral("  [")), clock.size());
    emit Form1->speakerTimeRecorded(Form1->SpeakerName);
}

QString recordLine(const QString& speakerName, const QString& clockText, int minSecs, int maxSecs) {
    return QStringLiteral("  ") + speakerName + QStringLiteral("  -->  ") + clockText +
           QStringLiteral("  [") + QString::number(minSecs / 60) + u'/' + QString::number(maxSecs / 60) +
           u']';
}
