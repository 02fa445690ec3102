#include "About/help_text.h"

#include "About/web_addresses.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

QString copyrightNotice() {
    return u"Copyright \u00a9 2004-2011 Tobias Wrenfield"_s;
}

QString dedication() {
    //: The club's name stays as it is.
    return u"<<"_s +
           QCoreApplication::translate("AboutWindow",
                                       "Dedicated to the members of the Lantern Hill Speakers Club") +
           u">>"_s;
}

namespace {
// A paragraph of the help in the reader's language, cut into its lines.
QStringList paragraph(const QString& text) {
    return text.split(u'\n');
}
} // namespace

// The wording is kept as readers of earlier versions know it, its slips included. Many lines end
// in blanks and lines 4, 10 and 63 are a single blank: these are part of the text too. A
// translation words each paragraph anew and may break its lines anywhere, since the window wraps
// them; the name, version, notice and address stay as they are.
QStringList helpTextLines() {
    QStringList lines{
        u"Lecternlamp 2.3"_s, copyrightNotice(), u""_s, u" "_s, u"Podiumcrafts International.  "_s, u""_s,
    };
    //: A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the
    //: window wraps the lines.
    lines += paragraph(QCoreApplication::translate(
        "AboutWindow", "Podiumcrafts International does not endorse, license, approve or have any \n"
                       "other association with this software.  While this software may carry the \n"
                       "Podiumcrafts logo, it is for graphical use only and implies no association.  "));
    lines += {u" "_s, u""_s, u""_s};
    lines += paragraph(QCoreApplication::translate(
        "AboutWindow", "Lecternlamp is for practicing or for use in Podiumcraft meetings.  The \n"
                       "software if small and fully self contained.  It offers preset times for the \n"
                       "standard steps of the Podiumcrafts program, allows manual entry, \n"
                       "supports sounds and applause."));
    lines += u""_s;
    lines += paragraph(QCoreApplication::translate(
        "AboutWindow", "Usage is very simple - simply select a time step and press [Start].  \n"
                       "Pressing [Start] resets the timer."));
    lines += u""_s;
    lines += paragraph(QCoreApplication::translate(
        "AboutWindow", "Each time step shows the minimum and maximum times for that range. \n"
                       "For example Table Topics has an entry labeled 01-02 Minutes.\n"
                       "This means the desired time to talk would be a minimum one minute and a \n"
                       "maximum of two minutes.  When the clock reaches 1 minute the Green \n"
                       "light will light and if sound is enabled a 1 KHz tone will sound.  At half way \n"
                       "between the minimum and maximum time (in this case 1 minute 30 \n"
                       "seconds) the Yellow light will light and if sound is enabled a 2 KHz tone will \n"
                       "sound. When the maximum time is reached (in this case 2 minutes) the \n"
                       "red light will light and if sound is enabled an end tone will sound.  Also if \n"
                       "sound is enabled, applause will sound when the counter reaches the \n"
                       "maximum time plus the seconds entered in PMA (Post Maximum \n"
                       "Applause).  By default this is set to 15 seconds. "));
    lines += {u""_s, u""_s};
    lines += paragraph(QCoreApplication::translate(
        "AboutWindow", "Record Times: If this is checked you will be prompted for a Speakers \n"
                       "Name each time you press the stop button.  The Speakers Name and \n"
                       "current \n"
                       "time will be added to the Timer Report. Press the T-Report button to view \n"
                       "the complete Timer Report and to Print or Save it.  Target times are shown \n"
                       "after the actual time as  [min/max].  The Time Report window is 'active' so \n"
                       "text can be added or edited before printing/saving."));
    lines += {u""_s, u""_s};
    lines += QCoreApplication::translate("AboutWindow", "Hints: ");
    lines += u""_s;
    lines += QCoreApplication::translate("AboutWindow", "[F1] - Starts & Stops Timer");
    lines += u""_s;
    lines += QCoreApplication::translate("AboutWindow", "[F2] - Reset Timer to Zero if it is stopped");
    lines += u""_s;
    lines += QCoreApplication::translate("AboutWindow",
                                         "[F3] - Starts 10 second count down timer, if timer is stopped");
    lines += u""_s;
    lines += QCoreApplication::translate("AboutWindow", "[F4] - Moves Timer Steps");
    lines += u""_s;
    lines += QCoreApplication::translate("AboutWindow", "The Spacebar may be used to restart timer.");
    lines += u""_s;
    lines += paragraph(QCoreApplication::translate(
        "AboutWindow", "If Sound is enabled, applause will sound when the clock reaches maximum \n"
                       "time + PMA (PMA is in seconds)."));
    lines += u""_s;
    lines += paragraph(QCoreApplication::translate(
        "AboutWindow", "When the timer is stopped you can RIGHT click on a light to light it and \n"
                       "play the sound for that light."));
    lines += {u""_s, u""_s, u" "_s};
    lines += QCoreApplication::translate(
        "AboutWindow", "Email and Suggestions (and/or any positive comments) are welcomed. ");
    lines += {u""_s, makerWebAddress(), u""_s, dedication()};
    return lines;
}
