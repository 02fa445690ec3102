<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each time step shows the minimum and maximum times for that range. 
For example Table Topics has an entry labeled 01-02 Minutes.
This means the desired time to talk would be a minimum one minute and a 
maximum of two minutes.  When the clock reaches 1 minute the Green 
light will light and if sound is enabled a 1 KHz tone will sound.  At half way 
between the minimum and maximum time (in this case 1 minute 30 
seconds) the Yellow light will light and if sound is enabled a 2 KHz tone will 
sound. When the maximum time is reached (in this case 2 minutes) the 
red light will light and if sound is enabled an end tone will sound.  Also if 
sound is enabled, applause will sound when the counter reaches the 
maximum time plus the seconds entered in PMA (Post Maximum 
Applause).  By default this is set to 15 seconds. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>%1 (%2 s)</source>
        <comment>a time and the corrections made to the clock</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move of row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>%n row pasted.</numerusform>
            <numerusform>%n rows pasted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n row read from &quot;%1&quot;.</numerusform>
            <numerusform>%n rows read from &quot;%1&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… and %n more line.</numerusform>
            <numerusform>… and %n more lines.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>%n line of &quot;%1&quot; could not be read; the agenda has the rows of the others.</numerusform>
            <numerusform>%n lines of &quot;%1&quot; could not be read; the agenda has the rows of the others.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecternlamp agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>what is redone, such as &quot;edit of name&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening of &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 behind plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation></translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error box ends a message with where the message has no end mark of its own: the language&apos;s full stop (&quot;。&quot; in Chinese and Japanese).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LecternPage</name>
    <message>
        <source>The lectern page is not installed with this copy of Lecternlamp (%1 was not found in %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LecternPageWeb</name>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>The page on a phone has lost its link to the timer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The control page&apos;s buttons: F1, F2, F3 and F4 on the main window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n device connected</numerusform>
            <numerusform>%n devices connected</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the sharing and closes the window (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Speeches</source>
        <extracomment>The main window&apos;s controls keep their size in every language: keep each caption about as short as the English. This heading is over the ranges of the prepared speeches.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The one-letter button that changes the window&apos;s colours: the first letter of &quot;colour&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Above the field of the manual range&apos;s minimum, in minutes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Above the field of the manual range&apos;s maximum, in minutes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line that divides the range panel from the settings below it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CntDown</source>
        <extracomment>Count down: starts a count-down of ten seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 - 20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 - 15 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 - 12 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>08 - 10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>06 - 08 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05 - 07 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04 - 06 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02 - 03 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01 - 02 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>armed</source>
        <extracomment>What a screen reader says of a signal lamp that is hatched: it will light at the next signal.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of a signal lamp that is lit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Record Time</source>
        <extracomment>The prompt&apos;s title, then its question; the English question keeps a slip that earlier versions showed: translate it as &quot;Enter the speaker&apos;s name&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Timer Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The type of file the report is saved as: plain text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeakerMessage</name>
    <message>
        <source>Wrap up</source>
        <extracomment>A ready message shown large to the speaker: time to come to the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeakerView</name>
    <message>
        <source>Lecternlamp speaker view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
