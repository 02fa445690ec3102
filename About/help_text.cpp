#include "About/help_text.h"

#include "About/web_links.h"

using namespace Qt::Literals::StringLiterals;

QString copyrightNotice() {
    return u"Copyright \u00a9 2004-2011 Tobias Wrenfield"_s;
}

QString dedication() {
    return u"<<Dedicated to the members of the Lantern Hill Speakers Club>>"_s;
}

// The wording is kept as readers of earlier versions know it, its slips included. Many lines end
// in blanks and lines 4, 10 and 63 are a single blank: these are part of the text too.
QStringList helpTextLines() {
    return {
        u"Lecternlamp 2.3"_s,
        copyrightNotice(),
        u""_s,
        u" "_s,
        u"Podiumcrafts International.  "_s,
        u""_s,
        u"Podiumcrafts International does not endorse, license, approve or have any "_s,
        u"other association with this software.  While this software may carry the "_s,
        u"Podiumcrafts logo, it is for graphical use only and implies no association.  "_s,
        u" "_s,
        u""_s,
        u""_s,
        u"Lecternlamp is for practicing or for use in Podiumcraft meetings.  The "_s,
        u"software if small and fully self contained.  It offers preset times for the "_s,
        u"standard steps of the Podiumcrafts program, allows manual entry, "_s,
        u"supports sounds and applause."_s,
        u""_s,
        u"Usage is very simple - simply select a time step and press [Start].  "_s,
        u"Pressing [Start] resets the timer."_s,
        u""_s,
        u"Each time step shows the minimum and maximum times for that range. "_s,
        u"For example Table Topics has an entry labeled 01-02 Minutes."_s,
        u"This means the desired time to talk would be a minimum one minute and a "_s,
        u"maximum of two minutes.  When the clock reaches 1 minute the Green "_s,
        u"light will light and if sound is enabled a 1 KHz tone will sound.  At half way "_s,
        u"between the minimum and maximum time (in this case 1 minute 30 "_s,
        u"seconds) the Yellow light will light and if sound is enabled a 2 KHz tone will "_s,
        u"sound. When the maximum time is reached (in this case 2 minutes) the "_s,
        u"red light will light and if sound is enabled an end tone will sound.  Also if "_s,
        u"sound is enabled, applause will sound when the counter reaches the "_s,
        u"maximum time plus the seconds entered in PMA (Post Maximum "_s,
        u"Applause).  By default this is set to 15 seconds. "_s,
        u""_s,
        u""_s,
        u"Record Times: If this is checked you will be prompted for a Speakers "_s,
        u"Name each time you press the stop button.  The Speakers Name and "_s,
        u"current "_s,
        u"time will be added to the Timer Report. Press the T-Report button to view "_s,
        u"the complete Timer Report and to Print or Save it.  Target times are shown "_s,
        u"after the actual time as  [min/max].  The Time Report window is 'active' so "_s,
        u"text can be added or edited before printing/saving."_s,
        u""_s,
        u""_s,
        u"Hints: "_s,
        u""_s,
        u"[F1] - Starts & Stops Timer"_s,
        u""_s,
        u"[F2] - Reset Timer to Zero if it is stopped"_s,
        u""_s,
        u"[F3] - Starts 10 second count down timer, if timer is stopped"_s,
        u""_s,
        u"[F4] - Moves Timer Steps"_s,
        u""_s,
        u"The Spacebar may be used to restart timer."_s,
        u""_s,
        u"If Sound is enabled, applause will sound when the clock reaches maximum "_s,
        u"time + PMA (PMA is in seconds)."_s,
        u""_s,
        u"When the timer is stopped you can RIGHT click on a light to light it and "_s,
        u"play the sound for that light."_s,
        u""_s,
        u""_s,
        u" "_s,
        u"Email and Suggestions (and/or any positive comments) are welcomed. "_s,
        u""_s,
        makerWebAddress(),
        u""_s,
        dedication(),
    };
}
