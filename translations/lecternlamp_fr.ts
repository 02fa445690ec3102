<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Dedicated to the members of the Lantern Hill Speakers Club</source>
        <extracomment>The club&apos;s name stays as it is.</extracomment>
        <translation>Dédié aux membres du Lantern Hill Speakers Club</translation>
    </message>
    <message>
        <source>Podiumcrafts International does not endorse, license, approve or have any 
other association with this software.  While this software may carry the 
Podiumcrafts logo, it is for graphical use only and implies no association.  </source>
        <extracomment>A paragraph of the help. Its line breaks and the blanks at their ends may be left out: the window wraps the lines.</extracomment>
        <translation>Podiumcrafts International ne cautionne pas ce logiciel, n&apos;en concède aucune licence, ne l&apos;approuve pas et n&apos;a aucun autre lien avec lui. Si ce logiciel porte le logo Podiumcrafts, c&apos;est à titre purement graphique, sans que cela implique aucun lien.</translation>
    </message>
    <message>
        <source>Lecternlamp is for practicing or for use in Podiumcraft meetings.  The 
software if small and fully self contained.  It offers preset times for the 
standard steps of the Podiumcrafts program, allows manual entry, 
supports sounds and applause.</source>
        <translation>Lecternlamp sert à s&apos;entraîner ou à chronométrer les réunions Podiumcraft. Le logiciel est léger et entièrement autonome. Il propose les durées prédéfinies des étapes habituelles du programme Podiumcrafts, permet la saisie manuelle d&apos;une durée et sait jouer des signaux sonores et des applaudissements.</translation>
    </message>
    <message>
        <source>Usage is very simple - simply select a time step and press [Start].  
Pressing [Start] resets the timer.</source>
        <translation>L&apos;utilisation est très simple&#xa0;: choisissez une plage de temps et appuyez sur [Démarrer]. Appuyer sur [Démarrer] remet le chronomètre à zéro.</translation>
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
        <translation>Chaque plage indique la durée minimale et la durée maximale de l&apos;intervention. Par exemple, les Sujets improvisés ont la plage «&#xa0;01 - 02 minutes&#xa0;»&#xa0;: l&apos;orateur doit parler au moins une minute et au plus deux minutes. Quand le chronomètre atteint 1 minute, le voyant vert s&apos;allume et, si le son est activé, un bip de 1 kHz retentit. À mi-chemin entre la durée minimale et la durée maximale (ici 1 minute 30 secondes), le voyant jaune s&apos;allume et, si le son est activé, un bip de 2 kHz retentit. Quand la durée maximale est atteinte (ici 2 minutes), le voyant rouge s&apos;allume et, si le son est activé, un signal de fin retentit. Toujours si le son est activé, des applaudissements retentissent quand le chronomètre atteint la durée maximale plus les secondes indiquées dans APM (Applaudissements Post-Maximum). Par défaut, APM vaut 15 secondes.</translation>
    </message>
    <message>
        <source>Record Times: If this is checked you will be prompted for a Speakers 
Name each time you press the stop button.  The Speakers Name and 
current 
time will be added to the Timer Report. Press the T-Report button to view 
the complete Timer Report and to Print or Save it.  Target times are shown 
after the actual time as  [min/max].  The Time Report window is &apos;active&apos; so 
text can be added or edited before printing/saving.</source>
        <translation>Noter temps&#xa0;: si cette case est cochée, le nom de l&apos;orateur vous est demandé chaque fois que vous appuyez sur Arrêter. Le nom de l&apos;orateur et le temps affiché sont ajoutés au rapport du chronométreur. Le bouton Rapport affiche le rapport complet, pour l&apos;imprimer ou l&apos;enregistrer. Les durées visées suivent le temps réalisé sous la forme [min/max]. Le texte du rapport est modifiable&#xa0;: vous pouvez y ajouter ou y corriger du texte avant de l&apos;imprimer ou de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Hints: </source>
        <translation>Astuces&#xa0;:</translation>
    </message>
    <message>
        <source>[F1] - Starts &amp; Stops Timer</source>
        <translation>[F1] - Démarre et arrête le chronomètre</translation>
    </message>
    <message>
        <source>[F2] - Reset Timer to Zero if it is stopped</source>
        <translation>[F2] - Remet le chronomètre à zéro s&apos;il est arrêté</translation>
    </message>
    <message>
        <source>[F3] - Starts 10 second count down timer, if timer is stopped</source>
        <translation>[F3] - Lance un décompte de 10 secondes si le chronomètre est arrêté</translation>
    </message>
    <message>
        <source>[F4] - Moves Timer Steps</source>
        <translation>[F4] - Passe à la plage de temps suivante</translation>
    </message>
    <message>
        <source>The Spacebar may be used to restart timer.</source>
        <translation>La barre d&apos;espace relance le chronomètre.</translation>
    </message>
    <message>
        <source>If Sound is enabled, applause will sound when the clock reaches maximum 
time + PMA (PMA is in seconds).</source>
        <translation>Si le son est activé, des applaudissements retentissent quand le chronomètre atteint la durée maximale + APM (APM est en secondes).</translation>
    </message>
    <message>
        <source>When the timer is stopped you can RIGHT click on a light to light it and 
play the sound for that light.</source>
        <translation>Quand le chronomètre est arrêté, un clic DROIT sur un voyant l&apos;allume et joue le son qui lui correspond.</translation>
    </message>
    <message>
        <source>Email and Suggestions (and/or any positive comments) are welcomed. </source>
        <translation>Vos courriels et suggestions (et vos compliments&#x202f;!) sont les bienvenus.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source> Visit Me Online </source>
        <extracomment>The link to the author&apos;s web site; keep a blank at each end, they pad the underline.</extracomment>
        <translation> Visitez mon site </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AgendaFile</name>
    <message>
        <source>a quoted field is not closed before the end of the file</source>
        <translation>un champ entre guillemets n&apos;est pas refermé avant la fin du fichier</translation>
    </message>
    <message>
        <source>the range &quot;%1&quot; is not a range of minutes such as &quot;5 - 7&quot;</source>
        <translation>la plage «&#xa0;%1&#xa0;» n&apos;est pas une plage de minutes comme «&#xa0;5 - 7&#xa0;»</translation>
    </message>
    <message>
        <source>the seconds &quot;%1&quot; are not a whole number of seconds</source>
        <translation>les secondes «&#xa0;%1&#xa0;» ne sont pas un nombre entier de secondes</translation>
    </message>
    <message>
        <source>the time &quot;%1&quot; is not a time such as &quot;05:42&quot;</source>
        <translation>le temps «&#xa0;%1&#xa0;» n&apos;est pas un temps comme «&#xa0;05:42&#xa0;»</translation>
    </message>
    <message>
        <source>the signal &quot;%1&quot; is not one of none, green, yellow or red</source>
        <translation>le signal «&#xa0;%1&#xa0;» n&apos;est ni none, ni green, ni yellow, ni red</translation>
    </message>
    <message>
        <source>the correction &quot;%1&quot; is not a number of seconds such as &quot;+10&quot; or &quot;-5&quot;</source>
        <translation>la correction «&#xa0;%1&#xa0;» n&apos;est pas un nombre de secondes comme «&#xa0;+10&#xa0;» ou «&#xa0;-5&#xa0;»</translation>
    </message>
    <message>
        <source>the start &quot;%1&quot; is not a date and time such as &quot;2024-05-17 19:30:00&quot;</source>
        <translation>le début «&#xa0;%1&#xa0;» n&apos;est pas une date et une heure comme «&#xa0;2024-05-17 19:30:00&#xa0;»</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>the planned start &quot;%1&quot; is not a time of day such as &quot;19:30&quot;</source>
        <translation>le début prévu «&#xa0;%1&#xa0;» n&apos;est pas une heure comme «&#xa0;19:30&#xa0;»</translation>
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
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>No grace below</source>
        <translation>Sans marge sous le min.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Qualified</source>
        <translation>Qualifié</translation>
    </message>
    <message>
        <source>opening of the agenda</source>
        <translation>ouverture de l’ordre du jour</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>collage</translation>
    </message>
    <message>
        <source>recorded time</source>
        <translation>temps enregistré</translation>
    </message>
    <message>
        <source>name given at the prompt</source>
        <translation>nom saisi dans la fenêtre du nom</translation>
    </message>
    <message>
        <source>change of &quot;no grace below&quot;</source>
        <translation>changement de «&#xa0;Sans marge sous le min.&#xa0;»</translation>
    </message>
    <message>
        <source>edit of name</source>
        <translation>modification du nom</translation>
    </message>
    <message>
        <source>edit of role</source>
        <translation>modification du rôle</translation>
    </message>
    <message>
        <source>edit of range</source>
        <translation>modification de la plage</translation>
    </message>
    <message>
        <source>new row</source>
        <translation>nouvelle ligne</translation>
    </message>
    <message>
        <source>removal of row</source>
        <translation>suppression de ligne</translation>
    </message>
    <message>
        <source>move of row</source>
        <translation>déplacement de ligne</translation>
    </message>
    <message>
        <source>Planned</source>
        <comment>the planned start of a speech, a time of day</comment>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>edit of planned start</source>
        <translation>modification du début prévu</translation>
    </message>
</context>
<context>
    <name>AgendaWindow</name>
    <message>
        <source>&amp;Next speaker</source>
        <translation>Orateur &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Contest rules</source>
        <translation>Règles de &amp;concours</translation>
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
        <translation>Lecternlamp&#xa0;: ordre du jour</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <translation>Sujets improvisés</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Ordre du jour</translation>
    </message>
    <message>
        <source>Makes the next row the speaker&apos;s and selects its range (F8)</source>
        <translation>Donne la parole à l&apos;orateur de la ligne suivante et choisit sa plage (F8)</translation>
    </message>
    <message>
        <source>Inserts rows copied from a spreadsheet after the selected row (Ctrl+V)</source>
        <translation>Insère après la ligne choisie des lignes copiées depuis un tableur (Ctrl+V)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Grace</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>&amp;Grace:</source>
        <translation>&amp;Tolérance&#xa0;:</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Chronomètre&#xa0;:</translation>
    </message>
    <message>
        <source>Clock corrected: %1 s since Start.</source>
        <translation>Chronomètre corrigé&#xa0;: %1 s depuis le départ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: type a preset such as &quot;05 - 07 minutes&quot;, minutes such as &quot;3 - 4&quot; (a minimum up to 60, a maximum up to 120), or nothing for the main window&apos;s range.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une plage&#xa0;: saisissez une plage prédéfinie comme «&#xa0;05 - 07 minutes&#xa0;», des minutes comme «&#xa0;3 - 4&#xa0;» (un minimum jusqu&apos;à 60, un maximum jusqu&apos;à 120), ou rien pour garder la plage de la fenêtre principale.</translation>
    </message>
    <message>
        <source>The range of %1 could not be selected on the main window.</source>
        <translation>La plage de %1 n&apos;a pas pu être choisie dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Next: %1, %2.</source>
        <translation>Suivant&#xa0;: %1, %2.</translation>
    </message>
    <message>
        <source>Next: %1, on the range the main window shows.</source>
        <translation>Suivant&#xa0;: %1, sur la plage affichée dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Line %1 not read: %2.</source>
        <translation>Ligne %1 non lue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Agendas (*.csv *.txt)</source>
        <translation>Ordres du jour (*.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The times of this meeting have not been saved or exported. Replace the agenda and lose them?</source>
        <translation>Les temps de cette réunion n&apos;ont été ni enregistrés ni exportés. Remplacer l&apos;ordre du jour et les perdre&#x202f;?</translation>
    </message>
    <message>
        <source>Open agenda</source>
        <translation>Ouvrir un ordre du jour</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 MB: it is no agenda</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 Mo&#xa0;: ce n&apos;est pas un ordre du jour</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>agenda.csv</source>
        <translation>ordre-du-jour.csv</translation>
    </message>
    <message>
        <source>Save agenda</source>
        <translation>Enregistrer l&apos;ordre du jour</translation>
    </message>
    <message>
        <source>Agenda saved to &quot;%1&quot;.</source>
        <translation>Ordre du jour enregistré dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>meeting.csv</source>
        <translation>reunion.csv</translation>
    </message>
    <message>
        <source>Export the meeting</source>
        <translation>Exporter la réunion</translation>
    </message>
    <message>
        <source>Meeting exported to &quot;%1&quot;.</source>
        <translation>Réunion exportée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) pasted.</source>
        <translation>
            <numerusform>%n ligne collée.</numerusform>
            <numerusform>%n lignes collées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from &quot;%1&quot;.</source>
        <translation>
            <numerusform>%n ligne lue dans «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n lignes lues dans «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more line(s).</source>
        <translation>
            <numerusform>… et %n autre ligne.</numerusform>
            <numerusform>… et %n autres lignes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of &quot;%1&quot; could not be read; the agenda has the rows of the others.</source>
        <translation>
            <numerusform>%n ligne de «&#xa0;%1&#xa0;» n&apos;a pas pu être lue&#x202f;; l&apos;ordre du jour garde les autres.</numerusform>
            <numerusform>%n lignes de «&#xa0;%1&#xa0;» n&apos;ont pas pu être lues&#x202f;; l&apos;ordre du jour garde les autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves the running clock back by 5 seconds (Ctrl+Down)</source>
        <translation>Recule de 5 secondes le chronomètre en marche (Ctrl+Bas)</translation>
    </message>
    <message>
        <source>Moves the running clock forward by 5 seconds (Ctrl+Up)</source>
        <translation>Avance de 5 secondes le chronomètre en marche (Ctrl+Haut)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <comment>what is undone, such as &quot;edit of name&quot;</comment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <comment>what is redone, such as &quot;edit of name&quot;</comment>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>opening of &quot;%1&quot;</source>
        <translation>ouverture de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time of day: type a planned start such as &quot;19:30&quot;, or nothing.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure&#xa0;: saisissez un début prévu comme «&#xa0;19:30&#xa0;», ou rien.</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 behind plan.</source>
        <translation>%1 de retard sur le prévu.</translation>
    </message>
    <message>
        <source>%1 ahead of plan.</source>
        <translation>%1 d&apos;avance sur le prévu.</translation>
    </message>
    <message>
        <source>On plan.</source>
        <translation>Dans les temps prévus.</translation>
    </message>
    <message>
        <source>Planned end %1, expected end %2.</source>
        <translation>Fin prévue %1, fin estimée %2.</translation>
    </message>
</context>
<context>
    <name>ClockPanelMenu</name>
    <message>
        <source>&amp;Speaker view</source>
        <translation>&amp;Vue de l&apos;orateur</translation>
    </message>
    <message>
        <source>&amp;Lectern page on phones…</source>
        <translation>Page du &amp;pupitre sur téléphone…</translation>
    </message>
    <message>
        <source>Meeting &amp;agenda…</source>
        <translation>&amp;Ordre du jour de la réunion…</translation>
    </message>
    <message>
        <source>Clock &amp;forward 5 s</source>
        <translation>&amp;Avancer le chronomètre de 5 s</translation>
    </message>
    <message>
        <source>Clock &amp;back 5 s</source>
        <translation>&amp;Reculer le chronomètre de 5 s</translation>
    </message>
    <message>
        <source>&amp;Blank speaker view</source>
        <translation>&amp;Noircir la vue de l&apos;orateur</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: speaker view, lectern page, agenda, clock correction, message to the speaker</source>
        <translation>Clic droit ou Maj+F10&#xa0;: vue de l&apos;orateur, page du pupitre, ordre du jour, correction du chronomètre, message à l&apos;orateur</translation>
    </message>
    <message>
        <source>&amp;Next speaker</source>
        <translation>Orateur &amp;suivant</translation>
    </message>
    <message>
        <source>Signal names and shapes on the speaker view</source>
        <translation>Noms et formes des signaux sur la vue de l&apos;orateur</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>&amp;Effacer le message</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker…</source>
        <translation>&amp;Message à l&apos;orateur…</translation>
    </message>
    <message>
        <source>Signals spoken aloud</source>
        <translation>Signaux annoncés à voix haute</translation>
    </message>
    <message>
        <source>The computer&apos;s voice says each signal as its lamp lights: green, yellow, red (F9)</source>
        <translation>La voix de l&apos;ordinateur annonce chaque signal quand sa lampe s&apos;allume&#xa0;: vert, jaune, rouge (F9)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>The printer cannot begin the print job</source>
        <translation>L&apos;imprimante ne peut pas commencer l&apos;impression</translation>
    </message>
    <message>
        <source>The printer did not accept the print job</source>
        <translation>L&apos;imprimante n&apos;a pas accepté l&apos;impression</translation>
    </message>
    <message>
        <source>The print server did not take the report for printer &quot;%1&quot;: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 what the print server answered.</extracomment>
        <translation>Le serveur d&apos;impression n&apos;a pas accepté le rapport pour l&apos;imprimante «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason the system gives.</extracomment>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>C&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>C&apos;est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Aucune imprimante par défaut n&apos;est sélectionnée</translation>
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
        <translation>La page du pupitre n&apos;est pas installée avec cet exemplaire de Lecternlamp (%1 est introuvable dans %2).</translation>
    </message>
    <message>
        <source>The lectern page could not be loaded: %1</source>
        <translation>La page du pupitre n&apos;a pas pu être chargée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LecternPageSwitch</name>
    <message>
        <source>The timer&apos;s window is waiting for an answer</source>
        <translation>Une fenêtre du chronomètre attend une réponse</translation>
    </message>
</context>
<context>
    <name>LecternPageWeb</name>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>No connection</source>
        <extracomment>The page on a phone has lost its link to the timer.</extracomment>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>If the laptop changed networks, scan the new code</source>
        <extracomment>Added under &quot;No connection&quot; when it lasts: the computer running the timer may have moved to another network, and its window then shows a new code for the phone to scan.</extracomment>
        <translation>Si l&apos;ordinateur portable a changé de réseau, scannez le nouveau code</translation>
    </message>
    <message>
        <source>This address has expired: scan the new code</source>
        <translation>Cette adresse a expiré&#xa0;: scannez le nouveau code</translation>
    </message>
    <message>
        <source>No signal</source>
        <extracomment>Said by the page to a screen reader while no lamp is lit.</extracomment>
        <translation>Aucun signal</translation>
    </message>
    <message>
        <source>Too many taps: wait a moment</source>
        <translation>Trop d&apos;appuis&#xa0;: patientez un instant</translation>
    </message>
    <message>
        <source>This address can only show the timer</source>
        <translation>Cette adresse permet seulement d&apos;afficher le chronomètre</translation>
    </message>
    <message>
        <source>Colour names</source>
        <extracomment>The view page&apos;s button that writes the lit lamp&apos;s colour under the clock.</extracomment>
        <translation>Noms des couleurs</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The control page&apos;s buttons: F1, F2, F3 and F4 on the main window.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Count-down</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Plage suivante</translation>
    </message>
    <message>
        <source>%1–%2 min</source>
        <extracomment>The control page&apos;s range: %1 and %2 are its minimum and maximum in minutes.</extracomment>
        <translation>%1–%2 min</translation>
    </message>
    <message>
        <source>Lecternlamp control</source>
        <translation>Lecternlamp – commande</translation>
    </message>
    <message>
        <source>Lecternlamp overlay</source>
        <translation>Lecternlamp – incrustation</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of this translation&apos;s language as web pages name it: de, ja, pt-BR, zh-Hans…</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Too many devices are connected to this timer</source>
        <translation>Trop d&apos;appareils sont connectés à ce chronomètre</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <extracomment>The view page&apos;s button that makes the phone vibrate at each new signal.</extracomment>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>The control page&apos;s part that sends a message shown large to the speaker.</extracomment>
        <translation>Message à l&apos;orateur</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The control page&apos;s button that shows the text typed beside it to the speaker.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Clear message</source>
        <translation>Effacer le message</translation>
    </message>
    <message>
        <source>The message was not shown</source>
        <translation>Le message n&apos;a pas été affiché</translation>
    </message>
</context>
<context>
    <name>LecternPageWindow</name>
    <message>
        <source>Stop sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Lecternlamp lectern page</source>
        <translation>Lecternlamp&#xa0;: page du pupitre</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>&amp;Network:</source>
        <translation>&amp;Réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Speaker&apos;s view</source>
        <translation>Vue de l&apos;orateur</translation>
    </message>
    <message>
        <source>Open it on the phone or tablet at the lectern; a tap makes it full-screen.</source>
        <translation>À ouvrir sur le téléphone ou la tablette du pupitre&#x202f;; un appui la met en plein écran.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Runs the timer: give it only to the one who times the meeting.</source>
        <translation>Pilote le chronomètre&#xa0;: ne la confiez qu&apos;au chronométreur de la réunion.</translation>
    </message>
    <message>
        <source>Overlay for a streaming tool on this computer:</source>
        <translation>Incrustation pour un logiciel de diffusion sur cet ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>No device connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message>
        <source>This computer is on no network, so no phone can reach the pages: join the room&apos;s network (or a phone&apos;s hotspot). Until then the pages open only on this computer.</source>
        <translation>Cet ordinateur n&apos;est relié à aucun réseau, aucun téléphone ne peut donc atteindre les pages&#xa0;: rejoignez le réseau de la salle (ou le point d&apos;accès d&apos;un téléphone). D&apos;ici là, les pages ne s&apos;ouvrent que sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The timer is shared on this computer&apos;s network, on port %1. Devices on the same network open the pages below.</source>
        <translation>Le chronomètre est partagé sur le réseau de cet ordinateur, sur le port %1. Les appareils du même réseau ouvrent les pages ci-dessous.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>QR code of %1</source>
        <translation>Code QR de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) connected</source>
        <translation>
            <numerusform>%n appareil connecté</numerusform>
            <numerusform>%n appareils connectés</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the sharing and closes the window (Esc)</source>
        <translation>Arrête le partage et ferme la fenêtre (Échap)</translation>
    </message>
</context>
<context>
    <name>LecternServer</name>
    <message>
        <source>The lectern page cannot listen on port %1: %2</source>
        <translation>La page du pupitre ne peut pas écouter sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The lectern page cannot listen on any port from %1 to %2: %3</source>
        <translation>La page du pupitre ne peut écouter sur aucun port de %1 à %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Speeches</source>
        <extracomment>The main window&apos;s controls keep their size in every language: keep each caption about as short as the English. This heading is over the ranges of the prepared speeches.</extracomment>
        <translation>Discours</translation>
    </message>
    <message>
        <source>c</source>
        <extracomment>The one-letter button that changes the window&apos;s colours: the first letter of &quot;colour&quot;.</extracomment>
        <translation>c</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Table Topics</source>
        <extracomment>The heading of the range for the short improvised speeches on a topic given at the meeting.</extracomment>
        <translation>Improvisés</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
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
        <translation>Ligne de séparation</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <extracomment>May take two lines.</extracomment>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>PMA</source>
        <extracomment>Post Maximum Applause: the seconds after the maximum at which the applause sounds.</extracomment>
        <translation>APM</translation>
    </message>
    <message>
        <source>T-Report</source>
        <extracomment>Opens the timer report.</extracomment>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Record Times</source>
        <extracomment>When checked, Stop asks for the speaker&apos;s name and adds the time to the report.</extracomment>
        <translation>Noter temps</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>CntDown</source>
        <extracomment>Count down: starts a count-down of ten seconds.</extracomment>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>15 - 20 minutes</source>
        <translation>15 - 20 minutes</translation>
    </message>
    <message>
        <source>12 - 15 minutes</source>
        <translation>12 - 15 minutes</translation>
    </message>
    <message>
        <source>10 - 12 minutes</source>
        <translation>10 - 12 minutes</translation>
    </message>
    <message>
        <source>08 - 10 minutes</source>
        <translation>08 - 10 minutes</translation>
    </message>
    <message>
        <source>06 - 08 minutes</source>
        <translation>06 - 08 minutes</translation>
    </message>
    <message>
        <source>05 - 07 minutes</source>
        <translation>05 - 07 minutes</translation>
    </message>
    <message>
        <source>04 - 06 minutes</source>
        <translation>04 - 06 minutes</translation>
    </message>
    <message>
        <source>02 - 03 minutes</source>
        <translation>02 - 03 minutes</translation>
    </message>
    <message>
        <source>01 - 02 minutes</source>
        <translation>01 - 02 minutes</translation>
    </message>
    <message>
        <source>Green lamp</source>
        <translation>Voyant vert</translation>
    </message>
    <message>
        <source>Yellow lamp</source>
        <translation>Voyant jaune</translation>
    </message>
    <message>
        <source>Red lamp</source>
        <translation>Voyant rouge</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>What a screen reader says of a signal lamp that is dark.</extracomment>
        <translation>éteint</translation>
    </message>
    <message>
        <source>armed</source>
        <extracomment>What a screen reader says of a signal lamp that is hatched: it will light at the next signal.</extracomment>
        <translation>en attente</translation>
    </message>
    <message>
        <source>lit</source>
        <extracomment>What a screen reader says of a signal lamp that is lit.</extracomment>
        <translation>allumé</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Record Time</source>
        <extracomment>The prompt&apos;s title, then its question; the English question keeps a slip that earlier versions showed: translate it as &quot;Enter the speaker&apos;s name&quot;.</extracomment>
        <translation>Noter le temps</translation>
    </message>
    <message>
        <source>Enter Spearker&apos;s Name</source>
        <translation>Saisissez le nom de l&apos;orateur</translation>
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
        <translation>Rapport du chronométreur</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>The type of file the report is saved as: plain text.</extracomment>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>SpeakerMessage</name>
    <message>
        <source>Wrap up</source>
        <extracomment>A ready message shown large to the speaker: time to come to the end.</extracomment>
        <translation>Concluez</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>A ready message shown large to the speaker: the time is up.</extracomment>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Louder</source>
        <extracomment>A ready message shown large to the speaker: the room cannot hear well.</extracomment>
        <translation>Plus fort</translation>
    </message>
    <message>
        <source>Slow down</source>
        <extracomment>A ready message shown large to the speaker: speak more slowly.</extracomment>
        <translation>Ralentissez</translation>
    </message>
    <message>
        <source>The message is empty: type a few words</source>
        <translation>Le message est vide&#xa0;: tapez quelques mots</translation>
    </message>
    <message>
        <source>The message is too long: at most %1 characters</source>
        <extracomment>%1 is the most characters a message may have (80).</extracomment>
        <translation>Le message est trop long&#xa0;: %1 caractères au plus</translation>
    </message>
    <message>
        <source>The message cannot hold a line break, a tab or another control character</source>
        <translation>Le message ne peut contenir ni saut de ligne, ni tabulation, ni autre caractère de contrôle</translation>
    </message>
    <message>
        <source>There is no such ready message</source>
        <translation>Ce message tout prêt n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>SpeakerMessageDialog</name>
    <message>
        <source>Message to the speaker</source>
        <translation>Message à l&apos;orateur</translation>
    </message>
    <message>
        <source>&amp;Own message (at most %1 characters):</source>
        <translation>Message &amp;personnel (%1 caractères au plus)&#xa0;:</translation>
    </message>
    <message>
        <source>Own message</source>
        <translation>Message personnel</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
</context>
<context>
    <name>SpeakerView</name>
    <message>
        <source>Lecternlamp speaker view</source>
        <translation>Lecternlamp&#xa0;: vue de l&apos;orateur</translation>
    </message>
    <message>
        <source>Speaker view</source>
        <translation>Vue de l&apos;orateur</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>What a screen reader says of the view&apos;s colour.</extracomment>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Written beside a circle above the speaker view&apos;s clock when it is green.</extracomment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Written beside a triangle above the speaker view&apos;s clock when it is yellow.</extracomment>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Written beside a square above the speaker view&apos;s clock when it is red.</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Signal &amp;names and shapes</source>
        <translation>&amp;Noms et formes des signaux</translation>
    </message>
    <message>
        <source>Keep &amp;above other windows</source>
        <translation>Garder &amp;au-dessus des autres fenêtres</translation>
    </message>
    <message>
        <source>Message to the speaker</source>
        <extracomment>What a screen reader says the speaker view&apos;s message is; its name is the message itself.</extracomment>
        <translation>Message à l&apos;orateur</translation>
    </message>
    <message>
        <source>&amp;Message to the speaker</source>
        <translation>&amp;Message à l&apos;orateur</translation>
    </message>
    <message>
        <source>&amp;Own message…</source>
        <translation>Message &amp;personnel…</translation>
    </message>
    <message>
        <source>&amp;Clear message</source>
        <translation>&amp;Effacer le message</translation>
    </message>
</context>
<context>
    <name>SpokenSignal</name>
    <message>
        <source>The speech service does not answer: speech-dispatcher and a voice for it (espeak-ng) are needed.</source>
        <translation>Le service vocal ne répond pas&#xa0;: speech-dispatcher et une voix pour lui (espeak-ng) sont nécessaires.</translation>
    </message>
    <message>
        <source>Qt&apos;s speech plugin is not installed (qt6-speech-speechd-plugin).</source>
        <translation>Le module vocal de Qt n&apos;est pas installé (qt6-speech-speechd-plugin).</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the green lamp lights.</extracomment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the yellow lamp lights.</extracomment>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Spoken aloud by the computer&apos;s voice when the red lamp lights.</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a locale names it (de, fr, pt_BR, zh_CN…): the computer&apos;s voice that speaks the signals is chosen by it.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>The Windows version of Lecternlamp has no voice.</source>
        <translation>La version Windows de Lecternlamp n&apos;a pas de voix.</translation>
    </message>
</context>
</TS>
