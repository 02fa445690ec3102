<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation>Gewidmet den Mitgliedern des Lantern Hill Speakers Club</translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation>Podiumcrafts International befürwortet, lizenziert oder genehmigt diese Software nicht und steht in keinerlei sonstiger Verbindung zu ihr. Auch wenn diese Software das Podiumcrafts-Logo tragen kann, dient es nur der grafischen Gestaltung und bedeutet keine Verbindung.</translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation>Lecternlamp ist zum Üben gedacht oder zum Einsatz bei Podiumcraft-Clubtreffen. Die Software ist klein und kommt ohne weitere Programme aus. Sie bietet vorgegebene Zeiten für die üblichen Programmpunkte von Podiumcrafts, erlaubt eine eigene Zeitvorgabe und spielt Signaltöne und Applaus ab.</translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation>Die Bedienung ist ganz einfach: Zeitrahmen wählen und [Start] drücken. Ein Druck auf [Start] setzt die Uhr zurück.</translation>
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
        <translation>Jeder Zeitrahmen nennt die Mindest- und die Höchstzeit der Rede. So haben die Stegreifreden den Zeitrahmen „01 - 02 Minuten“: Der Redner soll mindestens eine und höchstens zwei Minuten sprechen. Erreicht die Uhr 1 Minute, leuchtet die grüne Lampe, und bei eingeschaltetem Ton erklingt ein Ton von 1 kHz. In der Mitte zwischen Mindest- und Höchstzeit (hier nach 1 Minute 30 Sekunden) leuchtet die gelbe Lampe, und bei eingeschaltetem Ton erklingt ein Ton von 2 kHz. Ist die Höchstzeit erreicht (hier 2 Minuten), leuchtet die rote Lampe, und bei eingeschaltetem Ton erklingt ein Schlusston. Ebenfalls bei eingeschaltetem Ton setzt Applaus ein, sobald die Uhr die Höchstzeit plus die unter PMA (Post-Maximum-Applaus) eingetragenen Sekunden erreicht. Voreingestellt sind 15 Sekunden.</translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation>Zeit notieren: Ist dieses Kästchen angekreuzt, werden Sie bei jedem Druck auf Stopp nach dem Namen des Redners gefragt. Name und aktuelle Zeit kommen in den Zeitnehmerbericht. Die Schaltfläche Bericht zeigt den vollständigen Zeitnehmerbericht, den Sie dort drucken oder speichern können. Die Zielzeiten stehen hinter der gemessenen Zeit als [min/max]. Der Bericht lässt sich bearbeiten: Vor dem Drucken oder Speichern können Sie Text ergänzen oder ändern.</translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation>Tipps:</translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation>[F1] - Startet und stoppt die Uhr</translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation>[F2] - Setzt die Uhr auf null zurück, wenn sie steht</translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation>[F3] - Startet einen Countdown von 10 Sekunden, wenn die Uhr steht</translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation>[F4] - Wechselt zum nächsten Zeitrahmen</translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation>Mit der Leertaste lässt sich die Uhr neu starten.</translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation>Bei eingeschaltetem Ton setzt Applaus ein, wenn die Uhr die Höchstzeit + PMA erreicht (PMA in Sekunden).</translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation>Steht die Uhr, lässt ein RECHTSKLICK auf eine Lampe sie aufleuchten und ihren Ton erklingen.</translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation>E-Mails und Vorschläge (und gern auch Lob) sind willkommen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation> Besuchen Sie mich online </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>ein Feld in Anführungszeichen ist am Dateiende nicht geschlossen</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation>der Zeitrahmen „%1“ ist keine Minutenangabe wie „5 - 7“</translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation>die Sekunden „%1“ sind keine ganze Zahl von Sekunden</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation>die Zeit „%1“ ist keine Zeitangabe wie „05:42“</translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation>das Signal „%1“ ist weder none noch green, yellow oder red</translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation>die Korrektur „%1“ ist keine Sekundenzahl wie „+10“ oder „-5“</translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation>der Beginn „%1“ ist kein Datum mit Uhrzeit wie „2024-05-17 19:30:00“</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>dies ist keine Textdatei</translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation>der geplante Beginn „%1“ ist keine Uhrzeit wie „19:30“</translation>
    </message>
</context>
<context>
    <name>AgendaModel</name>
    <message>
        <source>%1 (%2 s)</source>
        <comment>a time and the corrections made to the clock</comment>
        <translation>%1 (%2 s)</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zeitrahmen</translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation>Min. ohne Toleranz</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation>Qualifiziert</translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation>Öffnen der Agenda</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation>aufgezeichnete Zeit</translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation>Name aus dem Namensdialog</translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation>Änderung von „Ohne Toleranz unter Min.“</translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation>Bearbeitung des Namens</translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation>Bearbeitung der Rolle</translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation>Bearbeitung des Zeitrahmens</translation>
    </message>
    <message>
        <source>new row</source>
        <translation>neue Zeile</translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation>Entfernen der Zeile</translation>
    </message>
    <message>
        <source>move of row</source>
        <translation>Verschieben der Zeile</translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation>Änderung des geplanten Beginns</translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message>
        <source>&amp;Next speaker</source>
        <translation>&amp;Nächster Redner</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation>&amp;Wettbewerbsregeln</translation>
    </message>
    <message>
        <source>−5 s</source>
        <translation>−5 s</translation>
    </message>
    <message>
        <source>+5 s</source>
        <translation>+5 s</translation>
    </message>
    <message>
        <source>Lecternlamp agenda</source>
        <translation>Lecternlamp – Agenda</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation>Stegreifreden</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation>Macht die nächste Zeile zum aktuellen Redner und wählt ihren Zeitrahmen (F8)</translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation>Fügt aus einer Tabellenkalkulation kopierte Zeilen nach der ausgewählten Zeile ein (Strg+V)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation>&amp;Toleranz:</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Uhr:</translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation>Uhr korrigiert: %1 s seit dem Start.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation>„%1“ ist kein Zeitrahmen: Geben Sie eine Vorgabe wie „05 - 07 minutes“ ein, Minuten wie „3 - 4“ (ein Minimum bis 60, ein Maximum bis 120) oder nichts für den Zeitrahmen des Hauptfensters.</translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation>Der Zeitrahmen von %1 konnte im Hauptfenster nicht gewählt werden.</translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation>Als Nächstes: %1, %2.</translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation>Als Nächstes: %1, im Zeitrahmen des Hauptfensters.</translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation>Zeile %1 nicht gelesen: %2.</translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation>Agenden (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation>Die Zeiten dieses Treffens wurden weder gespeichert noch exportiert. Agenda ersetzen und die Zeiten verwerfen?</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Agenda öffnen</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>„%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation>„%1“ ist größer als %2 MB: Das ist keine Agenda</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation>„%1“ kann nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation>agenda.csv</translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation>Agenda speichern</translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation>Agenda in „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation>treffen.csv</translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation>Treffen exportieren</translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation>Treffen nach „%1“ exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>%n Zeile eingefügt.</numerusform>
            <numerusform>%n Zeilen eingefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n Zeile aus „%1“ gelesen.</numerusform>
            <numerusform>%n Zeilen aus „%1“ gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… und %n weitere Zeile.</numerusform>
            <numerusform>… und %n weitere Zeilen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>%n Zeile von „%1“ konnte nicht gelesen werden; die Agenda enthält die Zeilen der übrigen.</numerusform>
            <numerusform>%n Zeilen von „%1“ konnten nicht gelesen werden; die Agenda enthält die Zeilen der übrigen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation>Stellt die laufende Uhr um 5 Sekunden zurück (Strg+Runter)</translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation>Stellt die laufende Uhr um 5 Sekunden vor (Strg+Hoch)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>what is redone, such as &quot;edit of name&quot;</comment>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>opening of &quot;%1&quot;</source>
        <translation>Öffnen von „%1“</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation>„%1“ ist keine Uhrzeit: Geben Sie einen geplanten Beginn wie „19:30“ ein, oder nichts.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 behind plan.</source>
        <translation>%1 hinter dem Plan.</translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation>%1 vor dem Plan.</translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation>Im Plan.</translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation>Geplantes Ende %1, erwartetes Ende %2.</translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation>&amp;Rednersicht</translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation>&amp;Pultseite auf Handys…</translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation>&amp;Agenda des Treffens…</translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation>Uhr 5 s &amp;vor</translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation>Uhr 5 s &amp;zurück</translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation>Rednersicht sch&amp;warz</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation>Rechtsklick oder Umschalt+F10: Rednersicht, Pultseite, Agenda, Uhrkorrektur, Nachricht an den Redner</translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation>&amp;Nächster Redner</translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation>Signalnamen und -formen in der Rednersicht</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>Nachricht &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation>&amp;Nachricht an den Redner…</translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation>Signale laut ansagen</translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation>Die Stimme des Computers sagt jedes Signal an, sobald seine Lampe aufleuchtet: Grün, Gelb, Rot (F9)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation>Der Drucker kann den Druckauftrag nicht beginnen</translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation>Der Drucker hat den Druckauftrag nicht angenommen</translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation>Der Druckserver hat den Bericht für den Drucker „%1“ nicht angenommen: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Das ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Das ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Derzeit ist kein Standarddrucker ausgewählt</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error box ends a message with where the message has no end mark of its own: the language&apos;s full stop (&quot;。&quot; in Chinese and Japanese).</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>LecternPage</name>
    <message>
        <source>The lectern page is not installed with this copy of Lecternlamp (%1 was not found in %2).</source>
        <translation>Die Pultseite ist mit dieser Kopie von Lecternlamp nicht installiert (%1 wurde in %2 nicht gefunden).</translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation>Die Pultseite konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation>Ein Fenster des Timers wartet auf eine Antwort</translation>
    </message>
</context>
<context>
    <name>LecternPageWeb</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>The page on a phone has lost its link to the timer.</extracomment>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation>Wenn der Laptop das Netzwerk gewechselt hat, scannen Sie den neuen Code</translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation>Diese Adresse ist abgelaufen: Scannen Sie den neuen Code</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation>Zu viele Berührungen: Bitte kurz warten</translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation>Diese Adresse kann den Timer nur anzeigen</translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation>Farbnamen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The control page&apos;s buttons: F1, F2, F3 and F4 on the main window.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Nächster Zeitrahmen</translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation>%1–%2 Min.</translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation>Lecternlamp-Steuerung</translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation>Lecternlamp-Einblendung</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation>Mit diesem Timer sind zu viele Geräte verbunden</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation>Nachricht an den Redner</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Nachricht löschen</translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation>Die Nachricht wurde nicht gezeigt</translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message>
        <source>Stop sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation>Lecternlamp – Pultseite</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>&amp;Netzwerk:</translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation>Rednersicht</translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation>Auf dem Handy oder Tablet am Rednerpult öffnen; ein Tippen schaltet auf Vollbild.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation>Bedient die Uhr: Geben Sie sie nur dem Zeitnehmer des Treffens.</translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation>Einblendung für ein Streaming-Programm auf diesem Computer:</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden, daher erreicht kein Handy die Seiten: Verbinden Sie ihn mit dem Netzwerk des Raums (oder dem Hotspot eines Handys). Bis dahin öffnen sich die Seiten nur auf diesem Computer.</translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation>Die Uhr wird im Netzwerk dieses Computers freigegeben, auf Port %1. Geräte im selben Netzwerk öffnen die Seiten unten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>QR-Code von %1</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n Gerät verbunden</numerusform>
            <numerusform>%n Geräte verbunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the sharing and closes the window (Esc)</source>
        <translation>Beendet die Freigabe und schließt das Fenster (Esc)</translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation>Die Pultseite kann nicht auf Port %1 lauschen: %2</translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation>Die Pultseite kann auf keinem Port von %1 bis %2 lauschen: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Speeches</source>
        <extracomment>The main window&apos;s controls keep their size in every language: keep each caption about as short as the English. This heading is over the ranges of the prepared speeches.</extracomment>
        <translation>Reden</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The one-letter button that changes the window&apos;s colours: the first letter of &quot;colour&quot;.</extracomment>
        <translation>F</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation>Stegreif</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>Above the field of the manual range&apos;s minimum, in minutes.</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>Above the field of the manual range&apos;s maximum, in minutes.</extracomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Rule</source>
        <extracomment>What a screen reader calls the line that divides the range panel from the settings below it.</extracomment>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation>PMA</translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation>Zeit notieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>CntDown</source>
        <extracomment>Count down: starts a count-down of ten seconds.</extracomment>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>15 - 20 minutes</source>
        <translation>15 - 20 Minuten</translation>
    </message>
    <message>
        <source>12 - 15 minutes</source>
        <translation>12 - 15 Minuten</translation>
    </message>
    <message>
        <source>10 - 12 minutes</source>
        <translation>10 - 12 Minuten</translation>
    </message>
    <message>
        <source>08 - 10 minutes</source>
        <translation>08 - 10 Minuten</translation>
    </message>
    <message>
        <source>06 - 08 minutes</source>
        <translation>06 - 08 Minuten</translation>
    </message>
    <message>
        <source>05 - 07 minutes</source>
        <translation>05 - 07 Minuten</translation>
    </message>
    <message>
        <source>04 - 06 minutes</source>
        <translation>04 - 06 Minuten</translation>
    </message>
    <message>
        <source>02 - 03 minutes</source>
        <translation>02 - 03 Minuten</translation>
    </message>
    <message>
        <source>01 - 02 minutes</source>
        <translation>01 - 02 Minuten</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>Grüne Lampe</translation>
    </message>
    <message>
        <source>Yellow lamp</source>
        <translation>Gelbe Lampe</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>Rote Lampe</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation>aus</translation>
    </message>
    <message>
        <source>armed</source>
        <extracomment>What a screen reader says of a signal lamp that is hatched: it will light at the next signal.</extracomment>
        <translation>bereit</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of a signal lamp that is lit.</extracomment>
        <translation>leuchtet</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Record Time</source>
        <extracomment>The prompt&apos;s title, then its question; the English question keeps a slip that earlier versions showed: translate it as &quot;Enter the speaker&apos;s name&quot;.</extracomment>
        <translation>Zeit notieren</translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation>Geben Sie den Namen des Redners ein</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>Timer Report</source>
        <translation>Zeitnehmerbericht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The type of file the report is saved as: plain text.</extracomment>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>SpeakerMessage</name>
    <message>
        <source>Wrap up</source>
        <extracomment>A ready message shown large to the speaker: time to come to the end.</extracomment>
        <translation>Zum Schluss kommen</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation>Zeit ist um</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation>Die Nachricht ist leer: Geben Sie ein paar Wörter ein</translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation>Die Nachricht ist zu lang: höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation>Die Nachricht darf keinen Zeilenumbruch, keinen Tabulator und kein anderes Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation>Diese vorbereitete Nachricht gibt es nicht</translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Nachricht an den Redner</translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation>&amp;Eigene Nachricht (höchstens %1 Zeichen):</translation>
    </message>
    <message>
        <source>Own message</source>
        <translation>Eigene Nachricht</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Zeigen</translation>
    </message>
</context>
<context>
    <name>SpeakerView</name>
    <message>
        <source>Lecternlamp speaker view</source>
        <translation>Lecternlamp – Rednersicht</translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation>Rednersicht</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation>Signal&amp;namen und -formen</translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation>Über anderen Fenstern &amp;halten</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation>Nachricht an den Redner</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation>&amp;Nachricht an den Redner</translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation>&amp;Eigene Nachricht…</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>Nachricht &amp;löschen</translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation>Der Sprachdienst antwortet nicht: speech-dispatcher und eine Stimme dafür (espeak-ng) werden benötigt.</translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation>Das Sprach-Plugin von Qt ist nicht installiert (qt6-speech-speechd-plugin).</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation>Die Windows-Version von Lecternlamp hat keine Stimme.</translation>
    </message>
</context>
</TS>
